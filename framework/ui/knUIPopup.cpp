/*
 * Takes a popup from Open to its removal: it builds the nodes, joins the scene and the popup list,
 * tweens in and claims an input layer, and closing gives these up again. Close and onExit both go
 * through _BeginClosing, which lets only an open popup pass, so on_close runs once per opening
 * whichever comes first. Methods that run callbacks or remove the popup hold a Ref to it
 * meanwhile.
 */
#include "framework/ui/knUIPopup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "framework/core/knGame.h"
#include "framework/ui/knButtonLayerSelector.h"
#include "framework/ui/knInput.h"
#include "framework/ui/knMenuItemSprite.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knSwipe.h"
#include "framework/ui/knUILayoutableMenu.h"

using namespace engine;

namespace {

constexpr int POPUP_Z = 100;

void SilenceMenus(Node& node) {
    // Off its layer as well, or the next popup on that layer would wake the menu up again.
    if (auto* listener = dynamic_cast<knButtonLayerListener*>(&node))
        listener->SetInputLayer(knButtonLayerSelector::NO_LAYER);
    // Reaches menus that are no layer listeners as well.
    if (auto* menu = dynamic_cast<Menu*>(&node))
        menu->setEnabled(false);
    for (Node* child : node.getChildren())
        SilenceMenus(*child);
}

} // namespace

knUIPopup::knUIPopup(std::string name) {
    params.name = std::move(name);
}

knUIPopup::~knUIPopup() {
    _Withdraw();
}

knUIPopup* knUIPopup::Open() {
    const Ref<knUIPopup> self = this;
    // Nodes from an earlier Open are thrown away and built anew, after the list entry and the
    // layer have been given up so that neither is taken twice.
    if (_inner) {
        knLog::Error("already used popup");
        _Withdraw();
        _DiscardNodes();
    }

    _Build();
    if (!getParent())
        knGame::Get->GetScene()->addChild(this, POPUP_Z);
    _phase = Phase::Open;
    _AddToPopupList(this);
    knGame::Get->UICallback("", knUIType::Popup);
    _SetPopupLayout();
    _LaunchTweens(true);

    if (params.layer >= 0) {
        // Remembered apart from params.layer, so that _Withdraw gives back this very layer even if
        // the parameter changes. A negative layer claims none.
        _held_layer = params.layer;
        knButtonLayerSelector::Get->Add(params.layer);
    }
    // Calls a copy, which outlives any change that the callback makes to params.
    if (const auto onOpen = params.on_open)
        onOpen();
    return this;
}

void knUIPopup::Close(bool immediate) {
    const Ref<knUIPopup> self = this;
    if (!_BeginClosing())
        return;
    if (immediate)
        removeFromParent();
    else
        runAction(actions::sequence({actions::delay(_LaunchTweens(false)), actions::removeSelf()}));
}

void knUIPopup::onExit() {
    // The scene is ending, or somebody has removed the popup as a plain node.
    _BeginClosing();
    Node::onExit();
}

bool knUIPopup::_BeginClosing() {
    if (!IsOpen())
        return false;
    // Set before the callback, so that a Close from within on_close finds the popup no longer
    // open.
    _phase = Phase::Closing;
    if (const auto onClose = params.on_close)
        onClose();
    _Withdraw();
    SilenceMenus(*this);
    return true;
}

// Open, _BeginClosing and the destructor all come here, so it must bear repetition: resetting
// _held_layer keeps the layer from being removed twice.
void knUIPopup::_Withdraw() {
    _RemoveFromPopupList(this);
    if (_held_layer && knButtonLayerSelector::Get)
        knButtonLayerSelector::Get->Remove(*_held_layer);
    _held_layer.reset();
    _scroller.reset();
}

float knUIPopup::_LaunchTweens(bool open) {
    const float duration = open ? OPEN_TIME : CLOSE_TIME;
    const knTweenType type = open ? params.open_tween : params.close_tween;

    const auto fade = [&](Node& node, std::uint8_t fullOpacity) {
        node.stopAllActions();
        if (open)
            node.setOpacity(0);
        node.runAction(knTween::Tween(actions::fadeTo(duration, open ? fullOpacity : 0), knTween::NoBack(type)));
    };
    const auto fadeAndSlide = [&](Node& node, const Path& path) {
        // Has to come before the slide, because fade stops every action of the node.
        fade(node, OPAQUE);
        node.setPosition(open ? path.start : path.placed);
        node.runAction(knTween::Tween(actions::moveTo(duration, open ? path.placed : path.start), type));
    };

    // Content that has been scrolled leaves from where it is, alongside the background.
    const Vec2 scrolled = open ? Vec2{} : _inner->getPosition() - _inner_path.placed;
    // With content placed at (0, 0), scrolled to (0, 30) and a start of (0, -500), closing moves
    // it from (0, 30) to (0, -470).
    fadeAndSlide(*_inner, {_inner_path.start + scrolled, _inner_path.placed + scrolled});
    fadeAndSlide(*_background, _background_path);
    if (_borders)
        fadeAndSlide(*_borders, _background_path);
    if (_tint)
        fade(*_tint, _tint_color.a);
    return duration;
}

void knUIPopup::_OnTapOutside() {
    // A popup whose layer is not the current one ignores the tap, and so does one touched by
    // several fingers.
    if (params.layer != knButtonLayerSelector::Get->GetCurrentLayer() || knInput::Get->GetGestureCount() != 1)
        return;
    Rect panel;
    GetBoundingBox(panel);
    if (!panel.contains(knInput::Get->GetGesture(0).GetLastPosition()))
        Close();
}

void knUIPopup::OnResolutionChange() {
    // Not yet opened, or closed and only remembered.
    if (!getParent())
        return;
    const Ref<knUIPopup> self = this;
    // Runs ahead of _SetPopupLayout, so the layout can take in what the callback changes.
    if (const auto onResolutionChange = params.on_resolution_change)
        onResolutionChange();
    _SetPopupLayout();
}

knMenuItemSprite* knUIPopup::GetButtonSprite(int index) const {
    if (!_buttons_menu) {
        knLog::Error("No buttons node?");
        return nullptr;
    }
    const auto& buttons = _buttons_menu->getChildren();
    if (index < 0 || index >= std::ssize(buttons))
        return nullptr;
    return dynamic_cast<knMenuItemSprite*>(buttons[static_cast<std::size_t>(index)].get());
}

void knUIPopup::GetBoundingBox(Rect& box) const {
    // With neither borders nor background the box stays as the caller passed it.
    if (const Node* panel = _borders ? _borders : _background)
        knScenix::ComputeBoundingBoxRecursively(panel, box, true);
}

bool knUIPopup::IsSwipeActive() const {
    return _scroller && _scroller->IsDragging();
}

void knUIPopup::DebugDraw() {
    knScenix::LogHierarchy(this, knScenix::DebugDrawMode::Boxes, /*log=*/true);
}
