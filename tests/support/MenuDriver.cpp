/*
 * Works the menu by taps and drags, and after each lets enough time pass for the movement to end
 * before anything is measured. Nodes are looked up by path through _Require, which throws with a
 * description of the scene, so a wrong path shows what was there instead.
 */
#include "tests/support/MenuDriver.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knScenix.h"
#include "game/model/Pack.h"

#include <stdexcept>

using namespace engine;

void MenuDriver::StartAtHome(int nbCompleted, const std::function<void(SaveData&)>& edit) {
    StartAsReturningPlayer(nbCompleted, edit);
    WaitForMenu();
}

void MenuDriver::WaitForMenu() {
    FinishLoading();
    // The counter has a delay of its own before it appears, so that passes first and its tween
    // after it.
    AdvanceSeconds(GMMainMenu::LEVEL_COUNTER_APPEARANCE_DELAY);
    Settle();
}

void MenuDriver::Settle() {
    constexpr float LONGEST_TWEEN = 0.6f;
    AdvanceSeconds(LONGEST_TWEEN);
}

void MenuDriver::Open(std::string_view path) {
    Tap(path);
    Settle();
}

void MenuDriver::ScrollTo(const Pack* pack) {
    constexpr int MOST_DRAGS = 30;
    constexpr int FRAMES = 10;
    const Vec2 middle = knGraphics::Get->GetSafeArea().center();
    // With the middle at y 400, the reach is 200. A tile at y 1000 is 600 away, so this drag is
    // cut to 200 downwards; once a tile is less than 100 away, it is near enough.
    const float reach = middle.y / 2;
    // The place is measured again before each drag, and the bound ends the loop when the list can
    // go no further.
    for (int drag = 0; drag < MOST_DRAGS; ++drag) {
        const float distance = middle.y - PlaceOf("packs_node/pack:" + pack->GetId()).y;
        if (std::abs(distance) < reach / 2)
            return;
        Engine().Drag(middle, middle + Vec2{0, std::clamp(distance, -reach, reach)}, FRAMES, FRAMES);
        Settle();
    }
}

GMMainMenu& MenuDriver::Menu() {
    if (!GMMainMenu::Get)
        throw std::runtime_error("the main menu is not showing");
    return *GMMainMenu::Get;
}

Vec2 MenuDriver::PlaceOf(std::string_view path) {
    return TestEngine::CenterOf(_Require(path));
}

std::string MenuDriver::TextOf(std::string_view path) {
    const Node* label = knScenix::Enumerate(&_Require(path), [](Node* node) { return dynamic_cast<Label*>(node); });
    if (!label)
        throw std::runtime_error("no label in " + std::string(path));
    return static_cast<const Label*>(label)->getString();
}

std::string MenuDriver::PictureOf(std::string_view path) {
    // The casts are to references, so a node that is no button throws std::bad_cast.
    const auto& image = dynamic_cast<Sprite&>(*dynamic_cast<MenuItemSprite&>(_Require(path)).getNormalImage());
    return Director::get().getSpriteFrames().namesOf(image.getSpriteFrame()).at(0);
}

Node& MenuDriver::_Require(std::string_view path) {
    Node* node = Find(path);
    if (!node)
        throw std::runtime_error("no " + std::string(path) + " in\n" + DescribeScene());
    return *node;
}
