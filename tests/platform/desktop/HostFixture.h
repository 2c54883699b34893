#pragma once

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/system/Scheduler.h"
#include "platform/desktop/DesktopHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OffscreenDrivers.h"
#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

/// What a host has done to its application.
struct HostRecord {
    std::vector<std::string> calls;
    std::vector<std::vector<engine::Touch>> frames; ///< The touches that were down in each frame.
    int taps = 0;
};

/// An application that is one big button and writes down what happens to it.
class RecordingApplication : public engine::Application {
public:
    explicit RecordingApplication(HostRecord& record) : _record(record) {}
    ~RecordingApplication() override { _record.calls.emplace_back("destroyed"); }

    bool onLaunch() override {
        engine::Director& director = engine::Director::get();
        engine::MenuItem* button = engine::MenuItem::create([this] { ++_record.taps; });
        button->setContentSize({10000, 10000});
        engine::Menu* menu = engine::Menu::create();
        menu->addChild(button);
        director.runScene(menu);
        _every_frame = director.getScheduler().everyFrame(
            [&](float) { _record.frames.push_back(director.getEvents().getTouches()); });
        return true;
    }

    void onEnterBackground() override { _record.calls.emplace_back("background"); }
    void onEnterForeground() override { _record.calls.emplace_back("foreground"); }
    void onScreenSizeChanged(int width, int height) override {
        _record.calls.push_back(std::to_string(width) + "x" + std::to_string(height));
    }

private:
    HostRecord& _record;
    engine::Subscription _every_frame;
};

/// The real host in an off-screen window, fed through SDL's event queue.
class HostFixture : public testing::Test {
protected:
    using Calls = std::vector<std::string>;

    /// The data holds the window's icon, as an installation's does, so that the window opens without an error.
    HostFixture() { std::filesystem::copy_file(Paths::Data() + "icon.png", temp.Path() + "icon.png"); }
    /// The host's window sets hints of its own, which SDL would keep for the next test.
    ~HostFixture() override {
        host.reset();
        SDL_ResetHints();
    }

    DesktopProgram Program(engine::Size size = TestEngine::DEFAULT_SIZE) {
        return {"Puzzle", "1.2.3",
                [this](const std::string&, const Folders&) { return std::make_unique<RecordingApplication>(record); },
                [size] { return size; }, [this] { return mode; }};
    }

    Folders TempFolders() const { return {temp.Path(), temp.Path() + "save/", temp.Path() + "cache/"}; }

    bool Start(engine::Size size = TestEngine::DEFAULT_SIZE) {
        host.emplace(Program(size));
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        return host->Start("", TempFolders());
    }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame)
            host->RunFrame(TestEngine::FRAME_TIME);
    }

    static engine::View& GetView() { return *engine::Director::get().getView(); }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void PushWindowEvent(Uint8 what) { Push({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
    static void PushMotion(int x, int y) { Push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    static void PushButton(SDL_EventType type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        Push({.button = {.type = type, .button = button, .x = x, .y = y}});
    }

    OffscreenDrivers drivers;
    LogCapture log;
    TempFolder temp;
    HostRecord record;
    PointerMode mode = PointerMode::Scroll;
    std::optional<DesktopHost> host;
};
