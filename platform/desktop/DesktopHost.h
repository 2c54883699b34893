#pragma once

#include "engine/system/Director.h"
#include "platform/desktop/DesktopProgram.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/DisplayWatch.h"
#include "platform/desktop/EventPump.h"
#include "platform/desktop/HeldSaveFolder.h"
#include "platform/desktop/QuitSignals.h"

#include <optional>
#include <vector>

/// Runs a program that was written for a phone in a desktop window. Minimising is going to the background, and so is
/// every way out, which is what has the program save.
class DesktopHost {
public:
    /// All of main(): `arguments` is the command line without the program's path. Returns the exit status.
    static int Main(const std::vector<std::string>& arguments, DesktopProgram program);

    explicit DesktopHost(DesktopProgram program) : _program(std::move(program)) {}
    ~DesktopHost();

    /// Takes the folders, opens the window and launches the application. False, after one logged error, when it cannot.
    bool Start(const std::string& switches, const Folders& folders);

    /// Runs frames at the director's rate, or faster while the program loads, until it is time to quit.
    void Run();

    /// Takes the events that have come, and steps one frame unless the window is minimised or closing.
    void RunFrame(float dt);

    bool WantsToQuit() const;

    /// The program gave up on a fault of its own (engine::Director::fail); it was not sent to the background.
    bool HasFailed() const;

    /// Sends the program to the background for the last time, and answers the exit status: 1 when it gave up or its
    /// progress was not kept.
    int Finish();

private:
    bool _TakeFolders(const Folders& folders);
    void _RunLoadingFrame(float dt);
    void _Handle(const SDL_Event& event, PointerMode mode);
    void _HandleWindow(const SDL_Event& event);
    void _SetInForeground(bool inForeground);
    /// What every way out does once: the background step, unless the program gave up, then the program's last word.
    void _SayGoodbye();

    DesktopProgram _program;
    QuitSignals _signals;
    std::optional<HeldSaveFolder> _save_folder;
    engine::Director _director;
    std::unique_ptr<engine::Application> _application;
    DesktopWindow _window;
    DisplayWatch _display_watch;
    EventPump _pump;
    float _unshown_time = 0;
    bool _in_foreground = false;
    bool _close_requested = false;
    bool _said_goodbye = false;
};
