#pragma once

#include <functional>
#include <map>
#include <string>

/// A small value that a page keeps from frame to frame.
struct QXImValue {
    enum class Kind { Integer = 2, Boolean = 5 };

    int value = 0;
    Kind kind = Kind::Integer;
};

/// The overlay's host: the windows that are drawn in each of its frames, and a few services for them. It lasts as long
/// as the process, so what is registered here outlives the closing of the overlay.
class QXIMGUI {
public:
    static QXIMGUI* getInstance();

    void init() {}

    /// Takes the place of a callback of the same name.
    void addImGUI(const std::string& name, std::function<void()> draw) { _callbacks[name] = std::move(draw); }
    void removeImGUI(const std::string& name) { _callbacks.erase(name); }

    /// Calls every callback; they may add and remove callbacks.
    void updateImGUI();

    /// A value keeps the kind that it was first given.
    void setValue(bool value, const std::string& name) { _SetValue(value, QXImValue::Kind::Boolean, name); }
    void setValue(int value, const std::string& name) { _SetValue(value, QXImValue::Kind::Integer, name); }
    /// Null when there is none.
    QXImValue* getValue(const std::string& name);
    void removeValue(const std::string& name) { _values.erase(name); }

    /// `name` is a picture file, or "#" and the name of a sprite frame. The picture has its own size unless both sides
    /// are positive. One that cannot be found is left out.
    void image(const std::string& name, int width = 0, int height = 0);
    bool imageButton(const std::string& name, int width = 0, int height = 0);

    /// While `show_setup_style` is set, draws an editor of a colour scheme with one hue and applies the scheme.
    void displaySetupStyle();

    bool show_setup_style = false;

private:
    QXIMGUI() = default;

    void _SetValue(int value, QXImValue::Kind kind, const std::string& name);
    bool _DrawPicture(const std::string& name, int width, int height, bool button);

    std::map<std::string, std::function<void()>> _callbacks;
    std::map<std::string, QXImValue> _values;
    /// By OpenGL name, how often a texture has been drawn in this frame.
    std::map<unsigned, int> _texture_uses;
};
