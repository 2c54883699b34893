#pragma once

#include <functional>

struct SDL_Window;
union SDL_Event;

/// Notices that the display has gone: its server ended, our connection to it was cut, or our window was destroyed
/// from outside. The window system's library would otherwise end the process on the spot, unsaved, or leave it
/// running with nothing to show.
///
/// A loss that the library finds in the middle of one of its calls can't be returned from: the library and the
/// graphics driver would go on drawing through a connection that is no more, and crash. So the watch then has the host
/// leave on the spot, from within that call.
class DisplayWatch {
public:
    /// Does what the host does on its way out, and ends the process. Called on the main thread only.
    using Leave = std::function<void()>;

    DisplayWatch() = default;
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

    /// Starts watching the connection of this window. A window of another window system is not watched. The handlers
    /// are the process's own, so the last watch to start holds them, and only it gives them back when it ends.
    void Watch(SDL_Window* window, Leave leave);

    /// Takes note of a window system event that SDL passes on as it stands.
    void Handle(const SDL_Event& event);

    bool IsLost() const;

private:
    SDL_Window* _window = nullptr;
    unsigned long _window_id = 0;
};
