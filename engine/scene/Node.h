#pragma once

#include "engine/input/Touch.h"
#include "engine/system/Color.h"
#include "engine/system/Geometry.h"
#include "engine/system/Ref.h"
#include "engine/system/Subscription.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Renderer;

/// What becomes of the actions and per-frame callbacks of a subtree that is removed.
enum class Cleanup { Pause, Stop };

/// How a node is shown once its ancestors have had their say.
struct DrawState {
    Transform transform;
    Color3B color = WHITE;
    std::uint8_t opacity = OPAQUE;

    Color4B vertexColor() const { return withAlpha(color, opacity).premultiplied(); }
};

/// An element of the scene tree. Its position is where its anchor point lies, counted rightwards and upwards from the
/// lower left of the parent's content box. A parent holds its children, in drawing order: ascending z-order, then the
/// order of adding, with the node itself drawn after the children of negative z.
class Node : public RefCounted {
public:
    static constexpr int NO_TAG = -1;

    Node();
    ~Node() override;

    static Node* create() { return make<Node>(); }

    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    // The tree

    Node* getParent() const { return _parent; }
    const std::vector<Ref<Node>>& getChildren() const { return _children; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;

    /// A null child, or one that has a parent, is logged and not added.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);

    /// Removing may destroy the node. Null, or a node that is not a child, changes nothing.
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Stop);
    void removeFromParent(Cleanup cleanup = Cleanup::Stop);
    void removeAllChildren();

    int getZOrder() const { return _z_order; }
    void setZOrder(int zOrder);

    /// Whether the node is in the running scene.
    bool isRunning() const { return _running; }

    // Placement

    Vec2 getPosition() const { return _position; }
    void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, _position.y}); }
    void setPositionY(float y) { setPosition({_position.x, y}); }

    /// As fractions of the content size.
    Vec2 getAnchorPoint() const { return _anchor; }
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPointInPoints() const { return _content_size.at(_anchor); }

    Size getContentSize() const { return _content_size; }
    void setContentSize(Size size);

    float getScale() const { return _scale.x; }
    float getScaleX() const { return _scale.x; }
    float getScaleY() const { return _scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, _scale.y); }
    void setScaleY(float y) { setScale(_scale.x, y); }

    /// Degrees, clockwise, applied after the scale.
    float getRotation() const { return _rotation; }
    void setRotation(float degrees);

    const Transform& getTransformToParent() const;
    Transform getTransformToWorld() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getTransformToWorld().apply(point); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return getTransformToWorld().inverse().apply(worldPoint); }

    /// The content box in the parent's space.
    Rect getBoundingBox() const { return getTransformToParent().apply(Rect{{}, _content_size}); }

    // Appearance

    /// A hidden node hides its subtree.
    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    bool isVisibleWithAncestors() const;

    Color3B getColor() const { return _color; }
    virtual void setColor(Color3B color) { _color = color; }
    std::uint8_t getOpacity() const { return _opacity; }
    void setOpacity(std::uint8_t opacity) { _opacity = opacity; }

    /// Opacity is passed on to the children unless switched off, colour only when switched on.
    bool isCascadingOpacity() const { return _cascade_opacity; }
    void setCascadeOpacity(bool cascade) { _cascade_opacity = cascade; }
    bool isCascadingColor() const { return _cascade_color; }
    void setCascadeColor(bool cascade) { _cascade_color = cascade; }

    /// Hands the node and its subtree to the renderer; `inherited` is what the parent passes on.
    virtual void visit(Renderer& renderer, const DrawState& inherited);

    // Actions. They advance only while the node is running.

    /// Starts the action on this node; null is ignored.
    void runAction(Action* action);
    void stopAction(Action* action);
    void stopActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    bool hasActions() const { return !_actions.empty(); }

    /// Whether onFrame() is called in every frame in which the node is running.
    void setFrameCallbackEnabled(bool enabled);

    /// Whether new touches are offered to onTouchBegan().
    void setTouchEnabled(bool enabled) { _touch_enabled = enabled; }

protected:
    /// An override calls these of its base: first when entering, so that the node is running and its children have
    /// entered, and last when leaving.
    virtual void onEnter();
    virtual void onExit();

    virtual void onFrame(float /*dt*/) {}

    /// A node that claims a touch hears of its moves, and then of its end or its cancellation.
    virtual TouchClaim onTouchBegan(const Touch&) { return TouchClaim::None; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    /// Draws the node itself, in its own space.
    virtual void draw(Renderer&, const DrawState&) {}

    /// Makes the position place the bottom-left corner, so that the anchor is only what the node scales and turns
    /// about.
    void ignoreAnchorForPosition();

private:
    friend class ActionRunner;
    friend class Director;
    friend class EventDispatcher;

    void insertChild(Node* child);
    void leave();
    void cleanUp();
    void stepActions(float dt);
    void updateRegistrations();

    template <class Predicate>
    void stopActionsIf(Predicate matches);

    std::string _name;
    int _tag = NO_TAG;
    int _z_order = 0;
    Node* _parent = nullptr;
    std::vector<Ref<Node>> _children;

    Vec2 _position;
    Vec2 _anchor;
    Vec2 _scale{1, 1};
    float _rotation = 0;
    Size _content_size;
    mutable Transform _transform;
    mutable bool _transform_stale = false;
    bool _ignores_anchor = false;

    Color3B _color = WHITE;
    std::uint8_t _opacity = OPAQUE;
    bool _cascade_opacity = true;
    bool _cascade_color = false;
    bool _visible = true;

    bool _running = false;
    bool _leaving = false;
    bool _touch_enabled = false;
    bool _wants_frames = false;
    SafeList<Ref<Action>> _actions;
    Subscription _action_steps;
    Subscription _frame_callback;
};

} // namespace engine
