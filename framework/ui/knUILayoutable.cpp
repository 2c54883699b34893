/*
 * Picks the layout in force for the screen's orientation and brings the node there at once, by a
 * tween, or part of the way between two layouts. Each of these routes finds its layouts, turns
 * them into position, scale and opacity with _ComputeLayout, and then either sets those values or
 * animates towards them. _ApplyLayout does nothing until the node is running, so layouts can be
 * registered before it enters the scene. The two alignment methods use no layouts and only move
 * the node's children.
 */
#include "framework/ui/knUILayoutable.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "framework/core/knMath.h"
#include "framework/ui/knGraphics.h"

#include <optional>

using namespace engine;

namespace {

constexpr const char* KEY_OF_UNNAMED_LAYOUT = "-";

// The size in the parent's coordinates, before any rotation.
Size ScaledSize(const Node& node) {
    return {node.getContentSize().width * node.getScaleX(), node.getContentSize().height * node.getScaleY()};
}

/// How far the named part of something lies below its top edge, as a fraction of its height.
std::optional<float> FractionBelowTop(knUIPosition part) {
    switch (part) {
    case knUIPosition::Top:
        return 0.0f;
    case knUIPosition::Middle:
        return 0.5f;
    case knUIPosition::Bottom:
        return 1.0f;
    default:
        return std::nullopt;
    }
}

/// The width that the children take side by side, and the height that they take stacked.
Size ExtentOfChildren(const Node& parent, float spacing) {
    // Starting one spacing short makes up for the one added after the last child: heights 10 and
    // 20 with spacing 5 give -5 + 15 + 25 = 35.
    Size extent{-spacing, -spacing};
    for (const Node* child : parent.getChildren()) {
        extent.width += ScaledSize(*child).width + spacing;
        extent.height += ScaledSize(*child).height + spacing;
    }
    return extent;
}

} // namespace

void knUILayoutable::Layouts::Add(knUILayout* layout) {
    const std::string key = layout->name.empty() ? KEY_OF_UNNAMED_LAYOUT : layout->name;
    if (!current || current->name == key)
        current = layout;
    by_name[key] = layout;
}

void knUILayoutable::AddLayout(knUILayout* layout, knOrientation orientation) {
    if (orientation != knOrientation::Portrait)
        _landscape.Add(layout);
    if (orientation != knOrientation::Landscape)
        _portrait.Add(layout);
    // Applies whichever layout is current, which need not be the one just added.
    _ApplyLayout();
}

void knUILayoutable::AddLayouts(knUILayout* landscape, knUILayout* portrait) {
    // The error does not stop the call: both orientations then share one object, and a change made
    // for one of them, as by InvertSizesXY, shows in the other.
    if (landscape == portrait)
        knLog::Error("both layouts are identical, did you forget a ->Clone?");
    AddLayout(landscape, knOrientation::Landscape);
    AddLayout(portrait, knOrientation::Portrait);
}

void knUILayoutable::RemoveLayouts() {
    _landscape = {};
    _portrait = {};
}

void knUILayoutable::SetLayout(knUILayout* layout, knOrientation orientation) {
    if (orientation != knOrientation::Portrait)
        _landscape.current = layout;
    if (orientation != knOrientation::Landscape)
        _portrait.current = layout;
    _ApplyLayout();
}

knUILayout* knUILayoutable::SetLayout(const std::string& name) {
    // An orientation that lacks the name is left with no current layout, and _ApplyLayout then
    // leaves the node as it is.
    _landscape.current = _FindLayoutByName(name, knOrientation::Landscape);
    _portrait.current = _FindLayoutByName(name, knOrientation::Portrait);
    return _GetCurrentLayout();
}

knUILayout* knUILayoutable::_FindLayoutByName(const std::string& name, knOrientation orientation) const {
    const auto& layouts = (orientation == knOrientation::Landscape ? _landscape : _portrait).by_name;
    const auto found = layouts.find(name);
    return found != layouts.end() ? found->second.get() : nullptr;
}

knUILayout* knUILayoutable::_GetCurrentLayout() const {
    return (knGraphics::Get->IsLandscape() ? _landscape : _portrait).current;
}

void knUILayoutable::ReLayout(bool remeasure) {
    // _ComputeLayout measures by itself only while _aspect is 0, so a node whose content has
    // changed since then needs this.
    if (remeasure)
        _InitNode();
    _ApplyLayout();
}

void knUILayoutable::OnResolutionChange() {
    // Only this path heeds the flag; adding a layout, setting one for an orientation and ReLayout
    // apply regardless.
    if (_layout_enabled)
        _ApplyLayout();
}

bool knUILayoutable::_ApplyLayout() {
    if (!GetNode()->isRunning())
        return false;
    const knUILayout* layout = _GetCurrentLayout();
    if (!layout)
        return false;
    _ApplyLayoutedPositionScaleAlpha(_ComputeLayout(*layout));
    return true;
}

TimedAction* knUILayoutable::TweenAction(const std::string& name, float duration, knTweenType type, float delay) {
    const knUILayout* layout = SetLayout(name);
    if (!layout) {
        knLog::Error("No layout for tween %s", name.c_str());
        return nullptr;
    }
    // The goal is fixed now, not when the delay ends, so a kept axis uses the node's present
    // position.
    const Placement goal = _ComputeLayout(*layout);
    TimedAction* action = knTween::Tween(
        actions::spawn({actions::moveTo(duration, goal.position),
                        actions::scaleTo(duration, goal.scale.x, goal.scale.y), actions::fadeTo(duration, goal.alpha)}),
        type);
    if (!action)
        return nullptr;
    return actions::tagged(delay > 0 ? actions::sequence({actions::delay(delay), action}) : action, TWEEN_TAG);
}

void knUILayoutable::Tween(const std::string& name, float duration, knTweenType type, float delay, TweenParam param) {
    // This comes before the lookup, so an unknown name still stops the running tween.
    GetNode()->stopActionsByTag(TWEEN_TAG);
    TimedAction* action = TweenAction(name, duration, type, delay);
    if (!action)
        return;

    if (param == TweenParam::ShowBefore)
        action = actions::sequence({actions::show(), action});
    else if (param == TweenParam::HideAfter)
        action = actions::sequence({action, actions::hide()});
    else if (param == TweenParam::RemoveAfter)
        action = actions::sequence({action, actions::removeSelf()});
    // The sequences above are new actions around the tagged one, so the outermost gets the tag
    // too; stopActionsByTag then finds the whole tween.
    GetNode()->runAction(actions::tagged(action, TWEEN_TAG));
}

void knUILayoutable::ApplyInterpolatedLayout(float t, const std::string& nameA, const std::string& nameB) {
    // Neither layout becomes current, so the next _ApplyLayout takes the node back to the one that
    // is.
    const knUILayout* layoutA = _FindLayoutByName(nameA, knGraphics::Get->GetOrientation());
    const knUILayout* layoutB = _FindLayoutByName(nameB, knGraphics::Get->GetOrientation());
    if (!layoutA || !layoutB)
        return;
    const Placement a = _ComputeLayout(*layoutA);
    const Placement b = _ComputeLayout(*layoutB);
    _ApplyLayoutedPositionScaleAlpha({knMath::Interp(t, a.position, b.position), knMath::Interp(t, a.scale, b.scale),
                                      knMath::InterpC(t, a.alpha, b.alpha)});
}

void knUILayoutable::AlignVertically(float spacing, knUIPosition groupPosition, knUIPosition itemPosition) {
    const std::optional<float> itemFraction = FractionBelowTop(itemPosition);
    // Top of the stack above the node's origin. For heights 10 and 20, spacing 5 and Middle for
    // both parts, it is 35 * 0.5 = 17.5, and the children land at 12.5 and -7.5. A group position
    // other than Top, Middle or Bottom counts as Top.
    float top = ExtentOfChildren(*GetNode(), spacing).height * FractionBelowTop(groupPosition).value_or(0);
    for (Node* child : GetNode()->getChildren()) {
        const float height = ScaledSize(*child).height;
        // An item position without a vertical meaning puts each child at y 0, unstacked.
        child->setPosition({0, itemFraction ? top - height * *itemFraction : 0});
        top -= height + spacing;
    }
}

void knUILayoutable::AlignHorizontally(float spacing) {
    float left = -ExtentOfChildren(*GetNode(), spacing).width / 2;
    for (Node* child : GetNode()->getChildren()) {
        const float width = ScaledSize(*child).width;
        // Widths 10 and 20 with spacing 5 start at -17.5 and give centres at -12.5 and 7.5. The y
        // coordinate stays as it was.
        child->setPositionX(left + width / 2);
        left += width + spacing;
    }
}
