#include "platform/desktop/DesktopHost.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/FrameClock.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdlib>
#include <iostream>

using namespace engine;

namespace {

constexpr const char* USAGE = R"(Usage: brox [switches]

  -rWIDTHxHEIGHT  the size of the window, as in -r600x900 or -r 600x900; a landscape size plays in landscape
  -instant        run as a phone's instant app does
  --version       print the version and exit
  --help          print this text and exit

The left mouse button is a finger, and Escape goes back. On the board the wheel zooms and a drag with the
right button pans; in the menus the wheel scrolls. F12 opens the developer overlay.
Progress is saved in $XDG_DATA_HOME/brox, as a rule ~/.local/share/brox.
)";

// As command-line programs answer a command line that they cannot follow.
constexpr int USAGE_ERROR = 2;

// A signal does not wake the wait for events, so a minimised game looks for one this often.
constexpr int BACKGROUND_WAIT_MS = 250;

constexpr float LOADING_FRAME_INTERVAL = 0.001f;
constexpr float LOADING_SHOW_INTERVAL = 0.1f;

// The GNU allocator would sit for good on the memory in which the pictures were decoded. It can be told to let go, but
// does so fully only for its first arena.
void UseOneArena() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool Fail(const std::string& reason) {
    log::error(reason);
    return false;
}

} // namespace

int DesktopHost::Main(const std::vector<std::string>& arguments, DesktopProgram program) {
    const CommandLine command = CommandLine::Read(arguments);
    switch (command.action) {
    case CommandLine::Action::PrintHelp:
        std::cout << USAGE;
        return EXIT_SUCCESS;
    case CommandLine::Action::PrintVersion:
        std::cout << program.title << ' ' << program.version << '\n';
        return EXIT_SUCCESS;
    case CommandLine::Action::Refuse:
        std::cerr << command.problem << '\n';
        return USAGE_ERROR;
    case CommandLine::Action::Run:
        break;
    }

    // A log that goes to a closed pipe must not end the game unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    UseOneArena();
    DesktopHost host(std::move(program));
    if (!host.Start(command.switches, Folders::Find()))
        return EXIT_FAILURE;
    host.Run();
    return host.Finish();
}

DesktopHost::~DesktopHost() {
    _SayGoodbye();
    _director.stopScene();
    if (_display_watch.IsLost())
        _director.getView()->abandonDisplay();
}

bool DesktopHost::Start(const std::string& switches, const Folders& folders) {
    if (!_TakeFolders(folders))
        return false;
    _application = _program.create(switches, folders);
    if (!_window.Open(_program.title, _program.window_size()))
        return false;
    _display_watch.Watch(_director.getView()->getWindow(), [this] { std::_Exit(Finish()); });
    _in_foreground = _application->onLaunch();
    return _in_foreground || Fail(_program.title + " could not start");
}

bool DesktopHost::_TakeFolders(const Folders& folders) {
    if (folders.data.empty())
        return Fail("there is no data folder beside the program, nor in ../share/brox");
    // The XDG rules count a relative path as none, so a variable may be set and still name no place.
    if (folders.save.empty())
        return Fail("there is nowhere to save: neither XDG_DATA_HOME nor HOME is set to an absolute path");

    // The game can do without its cache, but not without its saves.
    if (folders.cache.empty())
        log::write(
            "Warning: there is no cache folder, so shared pictures are left out: neither XDG_CACHE_HOME nor HOME "
            "is set to an absolute path");
    else if (const std::optional<std::string> why = HeldSaveFolder::Make(folders.cache))
        log::write("Warning: the cache folder " + folders.cache +
                   " cannot be made, so shared pictures are left out: " + *why);
    if (const std::optional<std::string> why = _save_folder.emplace(folders.save, _program.title).Take())
        return Fail("cannot use the save folder " + folders.save + ": " + *why);

    files::setSearchPaths({folders.data});
    files::setWritablePath(folders.save);
    _save_folder->GuardSaves();
    return true;
}

void DesktopHost::Run() {
    FrameClock clock;
    while (!WantsToQuit()) {
        if (!_in_foreground) {
            _director.getAudio().releaseIdleDevice();
            SDL_WaitEventTimeout(nullptr, BACKGROUND_WAIT_MS);
            clock.Restart();
            RunFrame(_director.getFrameInterval());
        } else if (_program.is_loading && _program.is_loading()) {
            _RunLoadingFrame(clock.WaitForFrame(LOADING_FRAME_INTERVAL));
        } else {
            RunFrame(clock.WaitForFrame(_director.getFrameInterval()));
        }
    }
}

// Showing a frame waits for the display, and without a graphics card takes the processor from the loading as well.
void DesktopHost::_RunLoadingFrame(float dt) {
    _unshown_time += dt;
    const bool shown = _unshown_time >= LOADING_SHOW_INTERVAL;
    if (shown)
        _unshown_time = 0;
    _director.getRenderer().setRasterizing(shown);
    RunFrame(dt);
    _director.getRenderer().setRasterizing(true);
    if (!_program.is_loading())
        ReturnFreeMemory();
}

void DesktopHost::RunFrame(float dt) {
    const PointerMode mode = _program.pointer_mode();
    for (SDL_Event event; SDL_PollEvent(&event);)
        _Handle(event, mode);
    if (!_in_foreground || WantsToQuit())
        return;

    if (_window.FitFrame()) {
        const Size frame = _director.getView()->getFrameSize();
        _application->onScreenSizeChanged(static_cast<int>(frame.width), static_cast<int>(frame.height));
    }
    _pump.BeginFrame(dt, mode);
    _director.step(dt);
    _pump.EndFrame();
}

bool DesktopHost::HasFailed() const {
    return _director.hasFailed();
}

int DesktopHost::Finish() {
    _SayGoodbye();
    const bool lost = _application && _program.lost_progress && _program.lost_progress();
    return HasFailed() || lost ? EXIT_FAILURE : EXIT_SUCCESS;
}

bool DesktopHost::WantsToQuit() const {
    return _close_requested || _signals.HasArrived() || _director.hasEnded() || _display_watch.IsLost();
}

void DesktopHost::_Handle(const SDL_Event& event, PointerMode mode) {
    if (event.type == SDL_QUIT)
        _close_requested = true;
    else if (event.type == SDL_WINDOWEVENT)
        _HandleWindow(event);
    else if (event.type == SDL_SYSWMEVENT)
        _display_watch.Handle(event);
    else if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT)
        SDL_free(event.drop.file); // Nothing is played from a dropped file, but its name is ours to free.
    else if (_in_foreground || event.type == SDL_KEYUP)
        _pump.Handle(event, mode);
}

void DesktopHost::_HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return _SetInForeground(false);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        _SetInForeground(true);
        [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return _director.getRenderer().invalidate();
    default:
        return;
    }
}

void DesktopHost::_SayGoodbye() {
    if (std::exchange(_said_goodbye, true))
        return;
    if (!HasFailed())
        _SetInForeground(false);
    if (_application && _program.before_shutdown)
        _program.before_shutdown();
}

void DesktopHost::_SetInForeground(bool inForeground) {
    if (std::exchange(_in_foreground, inForeground) == inForeground)
        return;
    if (inForeground) {
        _application->enterForeground();
    } else {
        _pump.CancelTouches();
        _application->enterBackground();
    }
}
