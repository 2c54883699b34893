#pragma once

#include "game/model/Coords.h"
#include "game/model/LineKind.h"
#include "tests/support/AppDriver.h"
#include "tests/support/RecordingAnalytics.h"

#include <string_view>

class Brox;
class GMGame;
class LevelState;
class PlayGames;
class SaveData;

/// Plays the real game on the baked data. `Start` loads up to the first screen, which for a new player is the first
/// level; the screen's own animations have then yet to play. `game->Drag(...)` and the like reach the engine.
class GameDriver : public AppDriver {
public:
    /// The tutorial and the two levels after it.
    static constexpr int NB_OPENING_LEVELS = 6;

    /// For the next launch.
    std::string switches;
    std::string config_endpoint;
    bool with_play_games = false;

    GameDriver();
    ~GameDriver() override;

    // Starting and stopping

    /// Starts on the main menu with the first `nbCompleted` levels of the first pack solved. `edit` may change the
    /// save further; the start that reads it comes after that.
    void StartAsReturningPlayer(int nbCompleted = NB_OPENING_LEVELS, const std::function<void(SaveData&)>& edit = {});

    /// Launches and loads as far as the packs and the save, for tests that need no screen.
    void LaunchUntilSaveLoaded();

    /// Leaves as the host does, by way of the background, so the save is written.
    void Stop();

    /// Later launches find the baked data without these files, such as "levels/daily.packs.knz".
    void SetMissingFiles(const std::vector<std::string>& files);

    // Time

    void Advance(int frames = 1) { Engine().Advance(frames); }
    void AdvanceSeconds(float seconds) { Engine().AdvanceSeconds(seconds); }

    // The screen. A path is a node's name, or several joined by '/', each somewhere below the one before.

    /// The topmost shown node of that path, or else the topmost hidden one, or null.
    engine::Node* Find(std::string_view path);
    /// Whether it is visible, with all its ancestors, and has its middle inside the frame.
    bool IsShown(std::string_view path);

    /// Taps the middle of a node. The test fails if it is not shown.
    void Tap(std::string_view path);
    void PressBack() { Engine().PressBack(); }

    /// The names and places of everything visible, one node a line, for finding one's way in a failing test.
    std::string DescribeScene();

    /// Writes "screenshots/NAME.png" in the build folder and returns its path.
    std::string Screenshot(const std::string& name);

    // Popups, by name

    bool IsPopupOpen(std::string_view name);
    /// With its tags still in it; empty when the popup is not open.
    std::string PopupText(std::string_view name);

    /// Lets the popup finish opening, taps the button of that index, and lets it finish closing.
    void AnswerPopup(std::string_view name, int button = 0);

    // The play screen

    /// Throws when another screen is showing.
    GMGame& Play();

    /// Switches to the play screen, whose start animation has then just begun.
    void OpenLevel(const std::string& packId, int level);

    /// Waits for the start animation to give way to play and for the bar to come, and dismisses the zoom prompt.
    void WaitUntilPlaying();

    /// StartAsReturningPlayer, OpenLevel and WaitUntilPlaying.
    void StartOnLevel(const std::string& packId, int level, const std::function<void(SaveData&)>& edit = {});

    /// Also of a place beside the grid, such as a number's.
    engine::Vec2 CellCenter(Coords cell);

    void TapCell(Coords cell) { Engine().Tap(CellCenter(cell)); }
    void DragCells(Coords from, Coords to) { Engine().Drag(CellCenter(from), CellCenter(to)); }
    void TapNumber(LineKind kind, int index);

    /// Taps each cell until it holds what `goal` does.
    void Paint(const LevelState& goal);

    /// Taps the solution in. The success animation has then just begun.
    void Solve();

    /// Solves the level and waits until the end-of-level popup has opened.
    void FinishLevel();

    // What the game has done

    /// The sounds since the last call, by name: "btn_advance".
    std::vector<std::string> TakeSounds();

    /// Of the latest launch, as are the two below.
    RecordingAnalytics& Analytics() { return _analytics.value(); }
    Brox& Game();
    SaveData& Save();

private:
    std::unique_ptr<knGame> _MakeGame();
    bool _IsShown(const engine::Node& node);

    std::optional<TempFolder> _partial_data;
    std::optional<RecordingAnalytics> _analytics;
    std::unique_ptr<PlayGames> _play_games;
};
