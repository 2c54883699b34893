/*
 * Wraps the word and the number in a node each and places both around one point below the bar, the
 * word above it and the number beneath. They come in from opposite sides. `_shown` remembers
 * whether they are out, so that `Layout` can run at any time after `Install` without changing
 * that.
 */
#include "game/play/LevelNumber.h"

#include "framework/core/knGameMode.h"
#include "framework/core/knLoc.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUILayoutableNode.h"
#include "game/menus/GMMainMenu.h"
#include "game/play/InGameMenu.h"
#include "game/play/OnOffLayouts.h"
#include "game/play/UI.h"

using namespace engine;

namespace {

constexpr float BAR_HEIGHTS_FROM_TOP = 1.5f;

/// As fractions of the screen's width.
struct Column {
    float x;
    float width;
};

constexpr Column PORTRAIT{0.5f, 0.12f};
// On a wide screen the board reaches up to the bar, so the number goes beside it, under the sub-menu's button.
constexpr Column LANDSCAPE{0.078f, 0.08f};

// The number hangs from the shared point, with a tenth of its height reaching above it.
constexpr Vec2 NUMBER_PIVOT{0.5f, 0.9f};
constexpr std::uint8_t NUMBER_OPACITY = 200;
constexpr float SLIDE_DISTANCE = 0.1f;
constexpr float SLIDE_TIME = 1;

// The layouts drive the wrapping node, so the label keeps the opacity it was given.
knUILayoutableNode* AddWrapped(Node* parent, const char* name, knLabel* label, const char* labelName) {
    knUILayoutableNode* node = knUILayoutableNode::create(name);
    label->setName(labelName);
    node->addChild(label);
    parent->addChild(node);
    return node;
}

} // namespace

void LevelNumber::Install() {
    knManager::Install();
    Node* root = knScenix::Node("level number");
    GetParent()->addChild(root);

    knLabel* word = knLabel::create(knLoc::Get->GetText("level"));
    word->setColor(UI::LIGHT_BLUE);
    _word = AddWrapped(root, "ln level", word, "level label");

    // A layout needs something to measure before the first level is set.
    _number_label = knLabel::create("00");
    _number_label->setOpacity(NUMBER_OPACITY);
    _number = AddWrapped(root, "ln number", _number_label, "number label");
    Layout();
}

void LevelNumber::SetLevel(int number) {
    // Pads to two digits: 7 becomes "07", while 123 stays as it is. The new text may differ in
    // width, hence the new layout.
    _number_label->setString(knFormat("%02d", number));
    Layout();
}

void LevelNumber::Layout() {
    // Taken from the top of the frame, so it includes any strip above the safe area. The menu must
    // have been laid out first. In a frame 1280 high with the board ending at 1200 this is 80, and
    // the shared point lies 120 from the top.
    const float barHeight = knGraphics::Get->GetFrameSize().height - _menu->GetBoardArea().maxY();
    const Column column = knGraphics::Get->IsLandscape() ? LANDSCAPE : PORTRAIT;
    const Vec2 position{column.x, BAR_HEIGHTS_FROM_TOP * barHeight};
    const auto place = [&](knUILayoutableNode* node, Vec2 pivot, float slide) {
        knUILayout* onscreen = knUILayout::create(ONSCREEN, position, pivot, {column.width, -1}, knUILayout::NO_MAXIMUM,
                                                  knUIPositionType::YInPixelsFromTop);
        AddOnOffLayouts(node, onscreen, [slide](knUILayout& away) {
            away.position.x += slide;
            away.alpha = 0;
        });
        if (_shown)
            GMMainMenu::ShowNode(node, true, 0, 0);
        else
            GMMainMenu::HideNode(node, true, 0);
    };
    place(_word, BOTTOM_CENTER, SLIDE_DISTANCE);
    place(_number, NUMBER_PIVOT, -SLIDE_DISTANCE);
}

void LevelNumber::Show(float delay) {
    // Puts both back at their starting places, so the slide runs in full even if they were out. It
    // clears `_shown`, which is why the flag is set after it.
    Hide();
    _shown = true;
    GMMainMenu::ShowNode(_word, false, delay, SLIDE_TIME);
    GMMainMenu::ShowNode(_number, false, delay, SLIDE_TIME);
}

void LevelNumber::Hide() {
    _shown = false;
    GMMainMenu::HideNode(_word, true, 0);
    GMMainMenu::HideNode(_number, true, 0);
}
