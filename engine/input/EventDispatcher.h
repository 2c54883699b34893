#pragma once

#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/system/Ref.h"
#include "engine/system/Subscription.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Node;

/// The one way in for input. A new touch is shown to every listener, then offered to the nodes from the topmost drawn
/// downwards until one claims it. Listeners are told the lowest priority first.
class EventDispatcher {
public:
    /// Sees every touch, captured ones too, and claims none. Any of the four may be empty.
    struct TouchListener {
        using Handler = std::function<void(const Touch&)>;
        Handler began;
        Handler moved;
        Handler ended;
        Handler cancelled;
    };
    using KeyListener = std::function<void(Key key, bool pressed)>;
    using TextListener = std::function<void(const std::string& text)>;
    using MouseMoveListener = std::function<void(Vec2 locationInView)>;
    using WheelListener = std::function<void(Vec2 notches)>;
    using CustomListener = std::function<void()>;
    /// Takes the whole keyboard while `wants` answers true: keys and text then reach these two alone.
    struct KeyboardCapture {
        std::function<bool()> wants;
        KeyListener keys;
        TextListener text;
    };

    [[nodiscard]] Subscription addTouchListener(TouchListener listener, int priority);
    [[nodiscard]] Subscription addKeyListener(KeyListener listener, int priority = 0);
    [[nodiscard]] Subscription addTextListener(TextListener listener);
    [[nodiscard]] Subscription addMouseMoveListener(MouseMoveListener listener, int priority = 0);
    [[nodiscard]] Subscription addWheelListener(WheelListener listener);
    [[nodiscard]] Subscription addCustomListener(const std::string& event, CustomListener listener);
    [[nodiscard]] Subscription addKeyboardCapture(KeyboardCapture capture);

    /// Whether keys typed now would go to a capture rather than to the listeners.
    bool isKeyboardCaptured() { return offerToCapture(nullptr); }

    /// The fingers that are down and not captured, the oldest first.
    std::vector<Touch> getTouches() const;

    // For the host. Points are pixels of the frame, measured from its top-left corner.
    void touchBegan(int id, Vec2 point, TouchKind kind = TouchKind::Finger);
    void touchMoved(int id, Vec2 point);
    void touchEnded(int id, Vec2 point);
    void cancelTouches();
    void keyChanged(Key key, bool pressed);
    void textTyped(const std::string& text);
    void mouseMoved(Vec2 point);
    void wheelTurned(Vec2 notches);

    void dispatchCustom(const std::string& event);

private:
    struct ActiveTouch {
        Touch touch;
        Ref<Node> claimant;
    };

    ActiveTouch* findTouch(int id);
    /// Hands the first capture that wants the keyboard to `deliver`, if given; false when none wants it.
    bool offerToCapture(const std::function<void(const KeyboardCapture&)>& deliver);
    void offerToNodes(const Touch& touch);
    void notify(const ActiveTouch& active, TouchListener::Handler TouchListener::*handler,
                void (Node::*nodeHandler)(const Touch&));

    std::vector<ActiveTouch> _touches;
    CallbackList<TouchListener> _touch_listeners;
    CallbackList<KeyListener> _key_listeners;
    CallbackList<TextListener> _text_listeners;
    CallbackList<KeyboardCapture> _keyboard_captures;
    CallbackList<MouseMoveListener> _mouse_move_listeners;
    CallbackList<WheelListener> _wheel_listeners;
    std::map<std::string, CallbackList<CustomListener>> _custom_listeners;
};

} // namespace engine
