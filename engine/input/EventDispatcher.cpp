/*
 * Takes input from the host and passes it on to listeners, keyboard captures and nodes. A touch
 * lives in _touches from touchBegan() until it ends or is cancelled, together with the node that
 * claimed it, and later events go to the listeners first and then to that node alone. Handlers may
 * call back into the dispatcher, so notifications work on copies of a touch and look it up again
 * by its id afterwards.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/scene/Node.h"
#include "engine/system/Director.h"
#include "engine/system/View.h"

namespace engine {
namespace {

void placeTouch(Touch& touch, Vec2 framePoint) {
    const View& view = *Director::get().getView();
    touch.location_in_view = view.frameToDesign(framePoint);
    // In a design 640 high, a point 100 below the top gets a y of 540.
    touch.location = {touch.location_in_view.x, view.getDesignSize().height - touch.location_in_view.y};
}

template <class Visit>
void forEachInDrawingOrder(Node& node, const Visit& visit) {
    // A hidden node hides its whole subtree from touches as well.
    if (!node.isVisible())
        return;
    const auto& children = node.getChildren();
    auto child = children.begin();
    // This relies on children sorted by z-order: with -1, 0 and 2, the first is visited before the
    // node itself and the other two after it.
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child)
        forEachInDrawingOrder(**child, visit);
    visit(node);
    for (; child != children.end(); ++child)
        forEachInDrawingOrder(**child, visit);
}

} // namespace

Subscription EventDispatcher::addTouchListener(TouchListener listener, int priority) {
    return _touch_listeners.add(std::move(listener), priority);
}

Subscription EventDispatcher::addKeyListener(KeyListener listener, int priority) {
    return _key_listeners.add(std::move(listener), priority);
}

Subscription EventDispatcher::addTextListener(TextListener listener) {
    return _text_listeners.add(std::move(listener));
}

Subscription EventDispatcher::addKeyboardCapture(KeyboardCapture capture) {
    return _keyboard_captures.add(std::move(capture));
}

Subscription EventDispatcher::addMouseMoveListener(MouseMoveListener listener, int priority) {
    return _mouse_move_listeners.add(std::move(listener), priority);
}

Subscription EventDispatcher::addWheelListener(WheelListener listener) {
    return _wheel_listeners.add(std::move(listener));
}

Subscription EventDispatcher::addCustomListener(const std::string& event, CustomListener listener) {
    return _custom_listeners[event].add(std::move(listener));
}

std::vector<Touch> EventDispatcher::getTouches() const {
    std::vector<Touch> touches;
    for (const ActiveTouch& active : _touches) {
        if (!active.touch.captured)
            touches.push_back(active.touch);
    }
    return touches;
}

void EventDispatcher::touchBegan(int id, Vec2 point, TouchKind kind) {
    // An id that is already down keeps its first touch and claimant.
    if (findTouch(id))
        return;
    ActiveTouch active{{id}};
    placeTouch(active.touch, point);
    // The touch is listed before anyone is told, so a listener that asks for the touches finds it
    // among them.
    _touches.push_back(active);
    notify(active, &TouchListener::began, nullptr);
    if (kind == TouchKind::Finger)
        offerToNodes(active.touch);
}

void EventDispatcher::touchMoved(int id, Vec2 point) {
    if (ActiveTouch* active = findTouch(id)) {
        placeTouch(active->touch, point);
        // The copy keeps the touch and its claimant alive if a listener changes _touches, which
        // would leave the pointer dangling.
        notify(ActiveTouch(*active), &TouchListener::moved, &Node::onTouchMoved);
    }
}

void EventDispatcher::touchEnded(int id, Vec2 point) {
    if (ActiveTouch* active = findTouch(id)) {
        ActiveTouch lifted = *active;
        // The touch leaves the list before the handlers run, so they no longer see it as down. The
        // copy above has to come first, as erasing invalidates the pointer.
        std::erase_if(_touches, [id](const ActiveTouch& other) { return other.touch.id == id; });
        placeTouch(lifted.touch, point);
        notify(lifted, &TouchListener::ended, &Node::onTouchEnded);
    }
}

void EventDispatcher::cancelTouches() {
    // The list is emptied first, so handlers find no touches left and may begin new ones without
    // disturbing this loop.
    for (const ActiveTouch& active : std::exchange(_touches, {}))
        notify(active, &TouchListener::cancelled, &Node::onTouchCancelled);
}

void EventDispatcher::keyChanged(Key key, bool pressed) {
    if (!offerToCapture([&](const KeyboardCapture& capture) { capture.keys(key, pressed); }))
        _key_listeners.call(key, pressed);
}

void EventDispatcher::textTyped(const std::string& text) {
    if (!offerToCapture([&](const KeyboardCapture& capture) { capture.text(text); }))
        _text_listeners.call(text);
}

bool EventDispatcher::offerToCapture(const std::function<void(const KeyboardCapture&)>& deliver) {
    bool taken = false;
    _keyboard_captures.forEach([&](const KeyboardCapture& capture) {
        // The loop runs on after a match, so this check keeps later captures from being asked or
        // served.
        if (taken || !capture.wants())
            return;
        taken = true;
        if (deliver)
            deliver(capture);
    });
    return taken;
}

void EventDispatcher::mouseMoved(Vec2 point) {
    _mouse_move_listeners.call(Director::get().getView()->frameToDesign(point));
}

void EventDispatcher::wheelTurned(Vec2 notches) {
    _wheel_listeners.call(notches);
}

void EventDispatcher::dispatchCustom(const std::string& event) {
    _custom_listeners[event].call();
}

EventDispatcher::ActiveTouch* EventDispatcher::findTouch(int id) {
    const auto found = std::ranges::find(_touches, id, [](const ActiveTouch& active) { return active.touch.id; });
    return found != _touches.end() ? &*found : nullptr;
}

void EventDispatcher::offerToNodes(const Touch& touch) {
    // The nodes are collected before any is asked, and held by reference, so that a handler may
    // change the tree or drop a node during the offers.
    std::vector<Ref<Node>> candidates;
    if (Node* scene = Director::get().getScene()) {
        forEachInDrawingOrder(*scene, [&](Node& node) {
            if (node._touch_enabled)
                candidates.emplace_back(&node);
        });
    }

    for (auto node = candidates.rbegin(); node != candidates.rend(); ++node) {
        // A node that an earlier handler has stopped is passed over.
        const TouchClaim claim = (*node)->isRunning() ? (*node)->onTouchBegan(touch) : TouchClaim::None;
        if (claim == TouchClaim::None)
            continue;
        // The handler may have ended or cancelled the touch, and then there is nowhere to record
        // the claim. The offer stops all the same.
        if (ActiveTouch* active = findTouch(touch.id)) {
            active->claimant = *node;
            active->touch.captured = claim == TouchClaim::Exclusive;
        }
        return;
    }
}

// The member pointers choose the phase, so one function serves all four. A null nodeHandler, as
// for a touch that has just begun, tells the listeners only.
void EventDispatcher::notify(const ActiveTouch& active, TouchListener::Handler TouchListener::*handler,
                             void (Node::*nodeHandler)(const Touch&)) {
    _touch_listeners.forEach([&](const TouchListener& listener) {
        if (listener.*handler)
            (listener.*handler)(active.touch);
    });
    // This is checked after the listeners have run, as one of them may have stopped the claimant.
    if (nodeHandler && active.claimant && active.claimant->isRunning())
        (*active.claimant.*nodeHandler)(active.touch);
}

} // namespace engine
