/*
 * Implements the scene tree: children kept in drawing order, entry to and exit from the running
 * scene, transforms, drawing and actions. A node counts as running before its children enter and
 * until they have left. Handlers may change the tree during these walks, so the loops that call
 * them go over copies of the child list. Placement setters only mark the transform stale, and the
 * next read rebuilds it. Changes to the running state, the actions or the wish for frames end in
 * updateRegistrations(), which brings the two subscriptions into line.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionRunner.h"
#include "engine/system/Director.h"
#include "engine/system/Log.h"
#include "engine/system/Scheduler.h"

#include <numbers>

namespace engine {

Node::Node() = default;

Node::~Node() {
    // With the flag cleared, updating the registrations can only drop them, not enrol a node that
    // is being destroyed.
    _running = false;
    stopAllActions();
    // A child that is referenced elsewhere outlives its parent and must not keep a dangling
    // pointer to it.
    for (Node* child : _children)
        child->_parent = nullptr;
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(_children, tag, &Node::getTag);
    return found != _children.end() ? found->get() : nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &Node::getName);
    return found != _children.end() ? found->get() : nullptr;
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->_z_order : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->_tag : NO_TAG);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child->_parent) {
        log::error(child ? "node \"" + child->_name + "\" already has a parent" : "cannot add a null node");
        return;
    }
    // Handlers run by onEnter() may remove the child again; this reference keeps it alive until
    // they return.
    const Ref<Node> held = child;
    child->_parent = this;
    child->_z_order = zOrder;
    child->_tag = tag;
    insertChild(child);
    if (_running)
        child->onEnter();
}

void Node::insertChild(Node* child) {
    // The list must already be sorted. Among z-orders 0, 0 and 1, a new 0 goes in after both zeros
    // and before the 1.
    _children.emplace(std::ranges::upper_bound(_children, child->_z_order, {}, &Node::getZOrder), child);
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    const auto found = std::ranges::find(_children, child, &Ref<Node>::get);
    if (found == _children.end())
        return;

    // The child is off the list before it leaves, so that its handlers cannot remove it a second time.
    const Ref<Node> self = this;
    const Ref<Node> held = std::move(*found);
    _children.erase(found);
    child->leave();
    // With Pause, the actions and the wish for frames stay on the node, and onEnter() registers
    // them again if it is added back.
    if (cleanup == Cleanup::Stop)
        child->cleanUp();
    // Cleared last, so that the child's handlers still see their parent and addChild() refuses the
    // child until it has fully left.
    child->_parent = nullptr;
}

void Node::removeFromParent(Cleanup cleanup) {
    if (_parent)
        _parent->removeChild(this, cleanup);
}

void Node::removeAllChildren() {
    for (Node* child : std::vector(_children))
        removeChild(child);
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(_z_order, zOrder) == zOrder || !_parent)
        return;
    // The parent's list may hold the last other reference, which the erase drops before the node
    // is inserted again.
    const Ref<Node> self = this;
    // While a node is being removed it has a parent but is no longer on the list. Nothing is
    // erased then, and it must not be put back.
    if (std::erase(_parent->_children, this) > 0)
        _parent->insertChild(this);
}

void Node::onEnter() {
    _running = true;
    updateRegistrations();
    for (Node* child : std::vector(_children)) {
        // An earlier child's handler may have removed this child, let it enter already, or taken
        // this node out of the scene.
        if (_running && child->_parent == this && !child->_running)
            child->onEnter();
    }
}

void Node::leave() {
    // The second test stops a handler that removes the node while it is leaving from running
    // onExit() again.
    if (!_running || _leaving)
        return;
    _leaving = true;
    onExit();
    _leaving = false;
}

void Node::onExit() {
    // A child's handler may add siblings, which enter at once because this node still counts as running.
    const auto mustLeave = [](const Node* child) { return child->_running && !child->_leaving; };
    while (std::ranges::any_of(_children, mustLeave)) {
        for (Node* child : std::vector(_children)) {
            if (child->_parent == this)
                child->leave();
        }
    }
    _running = false;
    updateRegistrations();
}

void Node::cleanUp() {
    stopAllActions();
    setFrameCallbackEnabled(false);
    for (Node* child : std::vector(_children))
        child->cleanUp();
}

void Node::setPosition(Vec2 position) {
    _position = position;
    _transform_stale = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    _anchor = anchor;
    _transform_stale = true;
}

void Node::setContentSize(Size size) {
    _content_size = size;
    _transform_stale = true;
}

void Node::setScale(float x, float y) {
    _scale = {x, y};
    _transform_stale = true;
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    _transform_stale = true;
}

void Node::ignoreAnchorForPosition() {
    _ignores_anchor = true;
    _transform_stale = true;
}

const Transform& Node::getTransformToParent() const {
    if (!std::exchange(_transform_stale, false))
        return _transform;

    // A clockwise turn by a takes the x axis to (cos a, -sin a) and the y axis to (sin a, cos a). The origin is then
    // wherever it has to be for the anchor point to land on the position.
    const double angle = _rotation * std::numbers::pi / 180;
    const auto cosine = static_cast<float>(std::cos(angle));
    const auto sine = static_cast<float>(std::sin(angle));
    const Vec2 anchor = getAnchorPointInPoints();
    _transform.x_axis = Vec2{cosine, -sine} * _scale.x;
    _transform.y_axis = Vec2{sine, cosine} * _scale.y;
    // For position (100, 50), size 40 by 20, a central anchor, scale 2 and no turn, the anchor
    // (20, 10) becomes (40, 20) and the origin is (60, 30). If the anchor is ignored for the
    // position, the origin is (80, 40).
    _transform.origin = _position + (_ignores_anchor ? anchor : Vec2{}) - _transform.applyToVector(anchor);
    return _transform;
}

Transform Node::getTransformToWorld() const {
    return _parent ? _parent->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

bool Node::isVisibleWithAncestors() const {
    return _visible && (!_parent || _parent->isVisibleWithAncestors());
}

void Node::visit(Renderer& renderer, const DrawState& inherited) {
    if (!_visible)
        return;

    const DrawState own{inherited.transform * getTransformToParent(), inherited.color * _color,
                        modulate(inherited.opacity, _opacity)};
    // Switching a cascade off also drops what the ancestors passed on: the children start again
    // from white or opaque.
    const DrawState passedOn{own.transform, _cascade_color ? own.color : WHITE,
                             _cascade_opacity ? own.opacity : OPAQUE};

    std::size_t next = 0;
    for (; next < _children.size() && _children[next]->_z_order < 0; ++next)
        _children[next]->visit(renderer, passedOn);
    // Zero opacity skips only this node's own drawing. The children are still visited, as they may
    // not inherit it.
    if (own.opacity > 0)
        draw(renderer, own);
    for (; next < _children.size(); ++next)
        _children[next]->visit(renderer, passedOn);
}

void Node::runAction(Action* action) {
    if (!action)
        return;
    _actions.add(action);
    action->start(*this);
    updateRegistrations();
}

template <class Predicate>
void Node::stopActionsIf(Predicate matches) {
    _actions.forEach([&](const Ref<Action>& action) {
        if (!matches(*action))
            return;
        _actions.remove(action.get());
        action->stop();
    });
    updateRegistrations();
}

void Node::stopAction(Action* action) {
    stopActionsIf([&](const Action& other) { return &other == action; });
}

void Node::stopActionsByTag(int tag) {
    stopActionsIf([&](const Action& action) { return action.getTag() == tag; });
}

void Node::stopAllActions() {
    if (hasActions())
        stopActionsIf([](const Action&) { return true; });
}

Action* Node::getActionByTag(int tag) const {
    for (std::size_t index = 0; index < _actions.size(); ++index) {
        if (_actions[index]->getTag() == tag)
            return _actions[index];
    }
    return nullptr;
}

void Node::stepActions(float dt) {
    _actions.forEach([&](const Ref<Action>& action) {
        // An earlier action may have taken the node out of the scene, in which case the remaining
        // ones are not stepped.
        if (!_running)
            return;
        action->step(dt);
        if (action->isDone())
            stopAction(action);
    });
}

void Node::setFrameCallbackEnabled(bool enabled) {
    _wants_frames = enabled;
    updateRegistrations();
}

void Node::updateRegistrations() {
    // An existing subscription is kept, so repeated calls do not enrol the node twice.
    if (!_running || !hasActions())
        _action_steps.reset();
    else if (!_action_steps)
        _action_steps = Director::get().getActionRunner().enrol(*this);

    // The callback holds a reference to the node while onFrame() runs, because that may remove the
    // node from its parent.
    if (!_running || !_wants_frames)
        _frame_callback.reset();
    else if (!_frame_callback)
        _frame_callback = Director::get().getScheduler().everyFrame([this](float dt) { Ref(this)->onFrame(dt); });
}

} // namespace engine
