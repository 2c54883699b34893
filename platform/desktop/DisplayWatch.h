#pragma once

struct SDL_Window;
union SDL_Event;

/// Notices that the display has gone: its server ended, our connection to it was cut, or our window was destroyed
/// from outside. The window system's library would otherwise end the process on the spot, unsaved, or leave it
/// running with nothing to show.
class DisplayWatch {
public:
    DisplayWatch() = default;
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

    /// Starts watching the connection of this window. A window of another window system is not watched.
    void Watch(SDL_Window* window);

    /// Takes note of a window system event that SDL passes on as it stands.
    void Handle(const SDL_Event& event);

    bool IsLost() const;

private:
    SDL_Window* _window = nullptr;
    unsigned long _window_id = 0;
};
