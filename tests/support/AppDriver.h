#pragma once

#include "framework/core/knGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/ScriptedShell.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

/// Hosts a real application object as the desktop does, but on a TestEngine, with a scripted shell and a temporary save
/// folder. The log, the shell and the folders last across restarts; an error that nobody takes from the log fails the
/// test. `driver->Advance()`, `driver->Tap(node)` and the like reach the engine.
class AppDriver {
public:
    using Factory = std::function<std::unique_ptr<knGame>()>;

    /// What the application finds at its next launch.
    struct Device {
        engine::Size screen = TestEngine::DEFAULT_SIZE;
        std::string language = "en";
        std::string data_folder = Paths::Data();
    };

    /// Launches nothing yet, so that a test can first prepare the device, the shell and the folders.
    explicit AppDriver(Factory factory) : _factory(std::move(factory)) {}

    /// Also resets knTest's switches.
    virtual ~AppDriver();

    /// Makes the engine and the application and launches it. Steps no frame.
    void Launch();

    /// Steps frames until nothing is loading and the game mode that was asked for is on screen.
    void FinishLoading();

    /// Launch, then FinishLoading.
    void Start();

    /// Destroys the application and the engine without warning, as when the process is killed: nothing is saved.
    void Kill() { _engine.reset(); }

    /// Goes to the background, as on every orderly way out, then kills the application and starts another.
    void Restart();

    bool IsRunning() const { return _engine.has_value(); }

    /// Resizes the screen and steps the frame in which the application notices.
    void Resize(engine::Size size);

    TestEngine& Engine() { return _engine.value(); }
    TestEngine* operator->() { return &Engine(); }
    ScriptedShell& Shell() { return _shell; }
    LogCapture& Log() { return _log; }
    Device& GetDevice() { return _device; }
    const TempFolder& SaveFolder() const { return _save_folder; }

    /// Files written here hide the data folder's from the first frame on.
    const TempFolder& ExtraData() const { return _extra_data; }

private:
    Factory _factory;
    Device _device;
    LogCapture _log;
    TempFolder _save_folder;
    TempFolder _extra_data;
    ScriptedShell _shell;
    std::optional<TestEngine> _engine;
};
