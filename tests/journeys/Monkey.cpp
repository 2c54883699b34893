/*
 * Plays weighted random acts on a running game and checks after each one that the game still
 * works. Play draws an act and runs it, and the act moves the game on through _Advance, which
 * steps one frame at a time and notes visits, completed levels and the input layer. The frame
 * count is the clock they share: the checks compare it with the frame where things were last in
 * order. A failed check marks the test as failed, which ends the loop in Play.
 */
#include "tests/journeys/Monkey.h"

#include "engine/scene/Menu.h"
#include "engine/system/View.h"
#include "framework/debug/knDebug.h"
#include "framework/ui/knButtonLayerSelector.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knUIPopup.h"
#include "game/debug/TestknUIPopup.h"
#include "game/menus/GMMainMenu.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "game/play/GMGame.h"
#include "game/play/SubMenu.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr std::size_t NB_ACTS_REMEMBERED = 25;

/// What the cloud popup rightly says of a second press that comes one frame after the first.
constexpr std::string_view CONNECT_PRESSED_TWICE = "CloudAchUI invalid state transition: CONNECTING -> CONNECTING";

// In frames, and longer than any animation or load that may explain the wait.
constexpr int PATIENCE_WITH_LAYER = 60;
constexpr int PATIENCE_WITHOUT_BUTTON = 1800;

// Goes through the tree depth first and adds one group for each menu that has a button to press. A
// hidden node hides its whole subtree, while a disabled menu loses only its own items and its
// children are still searched.
void CollectButtons(const Node& node, const Rect& frame, std::vector<std::vector<Vec2>>& menus) {
    std::vector<Vec2> buttons;
    const auto* menu = dynamic_cast<const Menu*>(&node);
    for (const Node* child : node.getChildren()) {
        if (!child->isVisible())
            continue;
        const auto* item = menu && menu->isEnabled() ? dynamic_cast<const MenuItem*>(child) : nullptr;
        if (item && item->isEnabled() && frame.contains(TestEngine::CenterOf(*item)))
            buttons.push_back(TestEngine::CenterOf(*item));
        CollectButtons(*child, frame, menus);
    }
    if (!buttons.empty())
        menus.push_back(std::move(buttons));
}

int GetLayerOfWhatIsOnTop() {
    const knUIPopup* popup = knUIPopup::FindTopMostPopup();
    const bool subMenuOpen = GMGame::Get && GMGame::Get->GetInGameMenu().IsSubMenuOpen();
    return std::max(popup ? popup->params.layer : knButtonLayerSelector::BASE_LAYER,
                    subMenuOpen ? SubMenu::INPUT_LAYER : knButtonLayerSelector::BASE_LAYER);
}

// MonkeyTest.cpp looks these names up in its list of places, so a name changed here alone would
// leave its place unvisited.
const char* NameMenuScreen(const GMMainMenu& menu) {
    switch (menu.GetScreen()) {
    case Screen::PackSelection:
        return menu.IsDaily() ? "daily packs" : "classic packs";
    case Screen::LevelSelection:
        return "levels";
    case Screen::Settings:
        return "settings";
    default:
        return "home";
    }
}

const char* NameLevelKind() {
    const Pack* pack = Packs::Get->GetPack(GMGame::_s_pack_id);
    if (pack->IsDaily())
        return "daily level";
    return pack->IsHard(Pack::GetSubPackId(GMGame::_s_level_id)) ? "hard level" : "classic level";
}

} // namespace

Monkey::Monkey(GameDriver& game, std::uint32_t seed) : _game(game), _random(seed) {
    // The game's shared generator is seeded too, so that what draws on it repeats with the seed.
    knRandom::Global->_InitSeed(seed);
}

void Monkey::Play(int frames) {
    // An act is never cut short at the end: a wait of 30 frames begun at 7999 of 8000 stops at
    // 8029.
    for (const int end = _nb_frames + frames; _nb_frames < end && !testing::Test::HasFailure();) {
        const Act& act = _ChooseAct();
        // Noted before the act runs, so that a failure during it lists it last.
        _latest_acts.push_back(knFormat("%d: %s", _nb_frames, act.name));
        if (_latest_acts.size() > NB_ACTS_REMEMBERED)
            _latest_acts.pop_front();

        (this->*act.perform)();
        if (_game->GetDirector().hasEnded()) {
            ++_visits["quit"];
            _Relaunch();
        }
        _CheckResponsiveness();
        _CheckLog();
        _ThinkBetterOfQuitting();
    }
}

const Monkey::Act& Monkey::_ChooseAct() {
    int total = 0;
    for (const Act& act : ACTS)
        total += act.weight;
    int lot = _Below(total);
    // The lot runs from 0 to total - 1, so some act always takes it below zero. With weights 900,
    // 90 and 300, a lot of 950 drops to 50, then to -40, and picks the second.
    return *std::ranges::find_if(ACTS, [&lot](const Act& act) { return (lot -= act.weight) < 0; });
}

void Monkey::_Advance(int frames, float dt) {
    for (int frame = 0; frame < frames && !_game->GetDirector().hasEnded(); ++frame) {
        _game->Step(dt);
        ++_nb_frames;
        _NoteVisits();
        _CheckProgress();
        if (knButtonLayerSelector::Get->GetCurrentLayer() == GetLayerOfWhatIsOnTop())
            _last_frame_on_right_layer = _nb_frames;
        _AnswerPlayGames();
    }
}

// One frame can count for several places, such as a level and the popup over it.
void Monkey::_NoteVisits() {
    if (GMMainMenu::Get)
        ++_visits[NameMenuScreen(*GMMainMenu::Get)];
    if (GMGame::Get && GMGame::Get->GetLevel()) {
        const bool solved = GMGame::Get->GetState() == GameState::EndOfLevel;
        ++_visits[std::string(solved ? "solved " : "") + NameLevelKind()];
    }
    if (GMGame::Get && GMGame::Get->GetInGameMenu().IsSubMenuOpen())
        ++_visits["sub-menu"];
    if (knDebug::IsOverlayOpen())
        ++_visits["overlay"];
    if (knGraphics::Get->IsLandscape())
        ++_visits["landscape"];

    // Popups on the test screen don't count by name, or they would pass for visits to the real
    // ones.
    if (dynamic_cast<TestknUIPopup*>(knGame::Get->GetGameMode()))
        ++_visits["popup test screen"];
    else if (const knUIPopup* popup = knUIPopup::FindTopMostPopup())
        ++_visits["popup " + popup->params.name];
}

void Monkey::_CheckProgress() {
    // Until the save has loaded, there is nothing to count.
    if (_game.Save().nb_runs == 0)
        return;
    // The count outlives a relaunch, so progress lost by a kill shows once the save has loaded
    // again.
    const int before = std::exchange(_nb_completed, _game.Save().GetNbCompletedLevels());
    if (_nb_completed < before)
        _Fail(knFormat("the completed levels fell from %d to %d", before, _nb_completed));
}

void Monkey::_CheckResponsiveness() {
    if (_nb_frames - _last_frame_on_right_layer > PATIENCE_WITH_LAYER)
        _Fail(knFormat("input is stuck on layer %d, not %d", knButtonLayerSelector::Get->GetCurrentLayer(),
                       GetLayerOfWhatIsOnTop()));

    if (_overlay_used || !_FindButtons().empty())
        _last_frame_with_button = _nb_frames;
    if (_nb_frames - _last_frame_with_button > PATIENCE_WITHOUT_BUTTON)
        _Fail("there is no button left to press");
}

void Monkey::_CheckLog() {
    std::vector<std::string> errors = _game.Log().TakeErrors();
    // Only this exact text is forgiven, however often it was logged.
    std::erase(errors, CONNECT_PRESSED_TWICE);
    if (!errors.empty())
        _Fail("the game logged \"" + errors.front() + '"');
}

void Monkey::_Fail(const std::string& fault) {
    std::string acts;
    for (const std::string& act : _latest_acts)
        acts += "  " + act + '\n';
    // This records the failure without leaving the function, so the checks that follow in the same
    // round still run and may add their own.
    ADD_FAILURE() << "By frame " << _nb_frames << ", " << fault << ". The latest acts:\n"
                  << acts << "The screen is in " << _game.Screenshot("monkey");
}

std::vector<std::vector<Vec2>> Monkey::_FindButtons() {
    std::vector<std::vector<Vec2>> menus;
    CollectButtons(_game->Scene(), {{}, _game->GetDirector().getView()->getDesignSize()}, menus);
    return menus;
}
