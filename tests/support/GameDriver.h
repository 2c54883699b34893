#pragma once

#include "tests/support/LogCapture.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Brox;
class SaveData;
class ScriptedShell;

/// Plays the real game on the baked data: `Brox` on a `TestEngine`, with a scripted shell and a save folder that lasts
/// from one start to the next. Any logged error that the test does not take from `Log()` fails it.
class GameDriver {
public:
    /// The tutorial and the two levels after it.
    static constexpr int NB_OPENING_LEVELS = 6;

    /// How the next start goes.
    struct Options {
        engine::Size size = TestEngine::DEFAULT_SIZE;
        std::string switches;
        std::string config_endpoint;
        /// Data files to do without, such as "levels/daily.packs.knz".
        std::vector<std::string> missing_files;
    };
    Options options;

    GameDriver();
    ~GameDriver();

    // Starting and stopping

    /// Launches and loads up to the first screen, which for a new player is the first level.
    void Start();

    /// Starts on the main menu with the first `nbCompleted` levels of the first pack solved. `edit` may change the
    /// save further; the start that reads it comes after that.
    void StartAsReturningPlayer(int nbCompleted = NB_OPENING_LEVELS, const std::function<void(SaveData&)>& edit = {});

    /// Launches without stepping a frame: the managers are installed and nothing has loaded.
    void Launch();
    /// Launches and loads as far as the packs and the save, for tests that need no screen.
    void LaunchUntilSaveLoaded();

    /// Leaves as the host does, by way of the background, so the save is written.
    void Stop();
    /// Leaves as a crash does, writing nothing.
    void Kill();
    /// `Stop`, then `Start`.
    void Restart();

    // Time

    void Advance(int frames = 1) { Engine().Advance(frames); }
    void AdvanceSeconds(float seconds) { Engine().AdvanceSeconds(seconds); }

    /// Steps until no game-mode switch is under way or asked for. The screen's own animations have yet to play.
    void WaitForScreen();

    // The screen. A path is a node's name, or several joined by '/', each somewhere below the one before.

    /// The topmost shown node of that path, or else the topmost hidden one, or null.
    engine::Node* Find(std::string_view path);
    /// Whether it is visible, with all its ancestors, and has its middle inside the frame.
    bool IsShown(std::string_view path);

    /// Taps the middle of a node. The test fails if it is not shown.
    void Tap(std::string_view path);
    void PressBack() { Engine().PressBack(); }

    /// Changes the frame and lets the game notice.
    void Resize(engine::Size size);

    /// The names and places of everything visible, one node a line, for finding one's way in a failing test.
    std::string DescribeScene();

    /// Writes "screenshots/NAME.png" in the build folder and returns its path.
    std::string Screenshot(const std::string& name);

    // What the game has done

    /// The sounds since the last call, by name: "btn_advance".
    std::vector<std::string> TakeSounds();

    LogCapture& Log() { return _log; }
    const TempFolder& SaveFolder() const { return _save_folder; }

    // Each start makes these anew.

    TestEngine& Engine() { return _engine.value(); }
    Brox& Game();
    SaveData& Save();
    ScriptedShell& Shell() { return *_shell; }
    RecordingAnalytics& Analytics() { return _analytics.value(); }

private:
    std::string _PrepareData();
    bool _IsShown(const engine::Node& node);

    LogCapture _log;
    TempFolder _save_folder;
    std::optional<TempFolder> _partial_data;
    std::unique_ptr<ScriptedShell> _shell;
    std::optional<RecordingAnalytics> _analytics;
    std::optional<TestEngine> _engine;
};
