#include "engine/input/EventDispatcher.h"
#include "engine/system/View.h"
#include "framework/core/knTest.h"
#include "framework/debug/knDebug.h"
#include "framework/save/knSave.h"
#include "framework/save/knSaveRWWrapperVector.h"
#include "framework/save/knSerializer.h"
#include "framework/services/knBase64.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUIPopup.h"
#include "game/debug/TestknUIPopup.h"
#include "game/menus/GMMainMenu.h"
#include "game/model/GameModeId.h"
#include "game/model/Level.h"
#include "game/model/SaveData.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"
#include "tests/journeys/Monkey.h"

using namespace engine;

namespace {

constexpr Size SCREENS[] = {{500, 720}, {240, 320}, {360, 800}, {1080, 2400}, {1536, 2048},
                            {600, 600}, {720, 500}, {480, 240}, {1280, 720},  {2400, 1080}};

constexpr int SECONDS_PER_DAY = 24 * 60 * 60;
constexpr const char* PLAY_GAMES = "knGPG";

bool IsPlaying() {
    return GMGame::Get && GMGame::Get->GetLevel() && GMGame::Get->GetState() == GameState::Playing;
}

std::string EncodeForCloud(const SaveData& save) {
    Bytes block;
    knSaveRWWrapperVector transport(block);
    knSave::Save(transport, save);
    return knBase64::Encode(block);
}

} // namespace

const std::vector<Monkey::Act> Monkey::ACTS = {
    {"tap a button", 900, &Monkey::_TapButton},
    {"tap two buttons at once", 90, &Monkey::_TapTwoButtonsAtOnce},
    {"tap anything", 300, &Monkey::_TapAnything},
    {"drag", 240, &Monkey::_Drag},
    {"drag two fingers", 90, &Monkey::_DragTwoFingers},
    {"hold or lift a finger", 120, &Monkey::_HoldOrLiftFinger},
    {"solve", 240, &Monkey::_Solve},
    {"leave the level", 40, &Monkey::_LeaveLevel},
    {"press back", 120, &Monkey::_PressBack},
    {"wait", 450, &Monkey::_Wait},
    {"stall", 150, &Monkey::_Stall},
    {"resize", 45, &Monkey::_Resize},
    {"visit the background", 30, &Monkey::_VisitBackground},
    {"change the date", 9, &Monkey::_ChangeDate},
    {"toggle the overlay", 30, &Monkey::_ToggleOverlay},
    {"use the overlay", 300, &Monkey::_UseOverlay},
    {"toggle the popup test screen", 20, &Monkey::_TogglePopupTestScreen},
    {"bring a newer cloud save", 15, &Monkey::_BringNewerCloudSave},
    {"kill", 1, &Monkey::_Kill},
};

void Monkey::_TapButton() {
    _Tap({_AnyButton()});
}

void Monkey::_TapTwoButtonsAtOnce() {
    _Tap({_AnyButton(), _AnyButton()});
}

void Monkey::_TapAnything() {
    _Tap({_AnyTarget()});
}

void Monkey::_Drag() {
    _Slide(1);
}

void Monkey::_DragTwoFingers() {
    _Slide(2);
}

void Monkey::_Tap(const std::vector<Vec2>& points) {
    std::vector<int> fingers;
    for (const Vec2 point : points)
        fingers.push_back(_game->Press(point));
    _Advance(1);
    for (const int finger : fingers)
        _game->Release(finger);
    // With no frame between, the lift and the next act reach the game together.
    _Advance(_Below(3));
}

void Monkey::_Slide(int nbFingers) {
    struct Track {
        int finger;
        Vec2 from;
        Vec2 to;
    };
    std::vector<Track> tracks;
    for (int index = 0; index < nbFingers; ++index) {
        const Vec2 from = _AnyTarget();
        tracks.push_back({_game->Press(from), from, _AnyTarget()});
        _Advance(_Below(3));
    }

    const int nbSteps = 1 + _Below(8);
    for (int step = 1; step <= nbSteps; ++step) {
        const float progress = static_cast<float>(step) / static_cast<float>(nbSteps);
        for (const Track& track : tracks)
            _game->Move(track.finger, track.from + (track.to - track.from) * progress);
        _Advance(1);
    }

    for (const Track& track : tracks) {
        _game->Release(track.finger);
        _Advance(_Below(3));
    }
}

// A finger that stays down lives through whatever the next acts bring: popups, other screens, another size.
void Monkey::_HoldOrLiftFinger() {
    if (!_held_finger) {
        _held_finger = _game->Press(_AnyTarget());
    } else {
        if (_OneIn(2))
            _game->Move(*_held_finger, _AnyTarget());
        _game->Release(*std::exchange(_held_finger, std::nullopt));
    }
    _Advance(1);
}

// Tapping in a whole solution would take most of the frames, so only one cell is left to the fingers.
void Monkey::_Solve() {
    if (!IsPlaying())
        return;
    const Level& level = *GMGame::Get->GetLevel();
    const Coords last{_Below(level.w), _Below(level.h)};
    LevelState almost;
    level.solution.CloneTo(almost);
    almost.At(last) = CellState::Unset;
    GMGame::Get->_DEBUG_UpdateLevelState(almost);
    _Tap({_game.CellCenter(last)});
}

// Many buttons lead into a level and few out of it, which would leave the menus all but unvisited.
void Monkey::_LeaveLevel() {
    constexpr int SLIDE_FRAMES = 30;
    if (!IsPlaying())
        return;
    GMMainMenu::SetEntryPoint(_OneIn(2) ? Screen::Settings : Screen::Home, nullptr, LevelSave::NO_LEVEL);
    knGame::Get->SetGameModeId(GAME_MODE_MAIN_MENU);
    _Advance(SLIDE_FRAMES);
}

void Monkey::_PressBack() {
    _PressKey(Key::Back);
}

// Most taps on these two popups end in a launch, which costs as much as thousands of frames.
void Monkey::_ThinkBetterOfQuitting() {
    for (const char* name : {knUI::QUIT_POPUP_NAME, "language_selection"}) {
        knUIPopup* popup = knUIPopup::FindTopMostPopup();
        if (popup && popup->params.name == name && !_OneIn(3))
            popup->Close();
    }
}

void Monkey::_PressKey(Key key) {
    for (const bool pressed : {true, false}) {
        _game->GetDirector().getEvents().keyChanged(key, pressed);
        _Advance(1);
    }
}

void Monkey::_Wait() {
    _Advance(1 + _Below(30));
}

void Monkey::_Stall() {
    constexpr float FRAME_TIMES[] = {0, 0.1f, 0.5f, 1, 2, 30};
    _Advance(1, _OneOf(FRAME_TIMES));
}

void Monkey::_Resize() {
    _game.GetDevice().screen = _OneOf(SCREENS);
    _game->Resize(_game.GetDevice().screen);
    _Advance(_Below(2));
}

void Monkey::_VisitBackground() {
    _game->EnterBackground();
    _game->EnterForeground();
    _Advance(_Below(2));
}

void Monkey::_ChangeDate() {
    constexpr int DAYS[] = {1, 1, 2, 20, 400, -1, -30};
    knTest::UTCTime = knTest::UTCTime.value() + _OneOf(DAYS) * SECONDS_PER_DAY;
}

// The overlay takes the taps that land on it, so it is opened less readily than it is closed.
void Monkey::_ToggleOverlay() {
    if (knDebug::IsOverlayOpen() || _OneIn(6))
        _PressKey(Key::F12);
}

void Monkey::_UseOverlay() {
    if (!knDebug::IsOverlayOpen())
        return;
    _overlay_used = true;
    const std::string shown = _OneOf(knDebug::Get->GetPages()).name;
    for (const knDebug::CustomDebug& page : knDebug::Get->GetPages())
        knDebug::Get->PageOpenFlag(page.name) = page.name == shown;

    for (int click = _Below(12); click > 0; --click) {
        const Vec2 point = _AnyPoint();
        // The overlay takes a press only where it has seen the pointer hover.
        const View& view = *_game->GetDirector().getView();
        _game->GetDirector().getEvents().mouseMoved(
            view.designToFrame({point.x, view.getDesignSize().height - point.y}));
        _Advance(1);
        _Tap({point});
    }
}

// Its button in the overlay is too small a target to be hit by chance.
void Monkey::_TogglePopupTestScreen() {
    if (knGame::Get->IsSwitchingGameMode())
        return;
    if (dynamic_cast<TestknUIPopup*>(knGame::Get->GetGameMode()))
        knGame::Get->SetGameModeId(GAME_MODE_MAIN_MENU);
    else if (_OneIn(12))
        knGame::Get->SetUnnumberedGameMode(make<TestknUIPopup>);
    _Advance(1);
}

void Monkey::_Kill() {
    ++_visits["killed"];
    _Relaunch();
}

// The next acts fall on the loading screen. Most launches are on a small screen, whose pictures load quickly.
void Monkey::_Relaunch() {
    _game.Kill();
    _game.Shell().TakeMessages();
    _held_finger.reset();
    _overlay_used = false;
    if (!_OneIn(4))
        _game.GetDevice().screen = TestEngine::DEFAULT_SIZE;
    _game.switches = _OneIn(8) ? "-instant" : "";
    _game.with_play_games = _OneIn(2);
    _game.Launch();
    _Advance(1);
}

void Monkey::_AnswerPlayGames() {
    if (!_OneIn(20))
        return;
    for (const ScriptedShell::Message& message : _game.Shell().TakeMessages()) {
        if (message.channel != PLAY_GAMES)
            continue;
        const std::string& command = message.texts.at(0);
        const std::string error = _OneIn(3) ? "No network" : "";
        if (command == "Install" || command == "Connect")
            knGame::CallFromPlatform(PLAY_GAMES, {"connected", error.empty() ? "true" : "false"});
        else if (command == "SaveGame")
            knGame::CallFromPlatform(PLAY_GAMES, {"Saved", error});
        else if (command == "LoadGame" && !error.empty())
            knGame::CallFromPlatform(PLAY_GAMES, {"Loaded", error, ""});
        else if (command == "knAchievements_FetchAll")
            knGame::CallFromPlatform(PLAY_GAMES, {"AchievementsFetched"});
    }
}

// The late answer to the request made at start-up, from a device with the same progress but other settings and no
// level under way.
void Monkey::_BringNewerCloudSave() {
    if (!knGame::Get->GetGameMode())
        return;
    SaveData other;
    knSerializer::Unserialize(knSerializer::Serialize(_game.Save()), other);
    other.play_time += 1000;
    other.left_handed = _OneIn(2);
    other.high_contrast = _OneIn(2);
    other.level_saves.clear();
    knGame::CallFromPlatform(PLAY_GAMES, {"Loaded", "", EncodeForCloud(other)});
    _Advance(1);
}

// A little beyond the frame too, as a captured mouse goes.
Vec2 Monkey::_AnyPoint() {
    const auto fraction = [this] { return static_cast<float>(_Below(1040) - 20) / 1000; };
    return _game->GetDirector().getView()->getDesignSize().at({fraction(), fraction()});
}

// The menu is chosen first, or a grid of levels would get nearly all the taps.
Vec2 Monkey::_AnyButton() {
    const std::vector<std::vector<Vec2>> menus = _FindButtons();
    return menus.empty() ? _AnyPoint() : _OneOf(_OneOf(menus));
}

// The numbers beside the grid count as cells.
Vec2 Monkey::_AnyCell() {
    const Level* level = GMGame::Get ? GMGame::Get->GetLevel() : nullptr;
    return level ? _game.CellCenter({_Below(level->w + 2) - 1, _Below(level->h + 1) - 1}) : _AnyPoint();
}

Vec2 Monkey::_AnyTarget() {
    if (_OneIn(2))
        return _AnyCell();
    return _OneIn(2) ? _AnyButton() : _AnyPoint();
}
