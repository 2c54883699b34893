#pragma once

#include "engine/input/Key.h"
#include "tests/support/AppDriver.h"

/// Works the developer overlay of a running application through the engine's events, as a mouse and a keyboard do.
/// Points are the world's, like those of TestEngine. Every gesture steps the frames that the toolkit needs to see it.
class OverlayDriver {
public:
    /// The title of the window with the list of pages.
    static constexpr const char* MAIN_WINDOW = "Debug##Default";

    explicit OverlayDriver(AppDriver& app) : _app(app) {}

    /// Presses F12.
    void Toggle() { PressKey(engine::Key::F12); }
    /// Clicks the page's checkbox.
    void TogglePage(const std::string& page) { Click(MAIN_WINDOW, page); }

    /// Brings a window to the front and finds the box of the widget with that label. A child window is named as
    /// "window/child"; `component` picks one field of a widget that has several. The test fails if there is none.
    engine::Rect Locate(const std::string& window, const std::string& label, std::optional<int> component = {});
    engine::Rect GetWindowBox(const std::string& window);

    void Hover(engine::Vec2 point);
    void Click(engine::Vec2 point);
    void Click(const std::string& window, const std::string& label) { Click(Locate(window, label).center()); }
    void Drag(engine::Vec2 from, engine::Vec2 by);
    void TurnWheel(float notches);

    void SetKey(engine::Key key, bool down);
    void PressKey(engine::Key key);
    void Type(const std::string& text);

    /// Runs `draw` for one frame in a window of its own, and returns all the text that it showed.
    std::string Read(const std::function<void()>& draw);
    std::string ReadPage(const std::string& page);

private:
    AppDriver& _app;
};
