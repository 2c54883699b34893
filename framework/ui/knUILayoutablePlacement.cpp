#include "engine/scene/Node.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knUILayoutable.h"

using namespace engine;

namespace {

/// Two scales that are closer than this differ by rounding only.
constexpr float SCALE_TOLERANCE = 0.0001f;

float RatioOr(float fallback, float numerator, float denominator) {
    return denominator != 0 ? numerator / denominator : fallback;
}

/// The node's size in viewport units. On screen, w by h of those are w * W by h * H pixels, so a node keeps its
/// proportions when w / h * screenAspect = nodeAspect.
Size ResolveSize(const knUILayout& layout, float nodeAspect, float screenAspect) {
    Size size = layout.ideal_size;
    const Size max = layout.max_size;
    if (size.width > 0 && size.height <= 0) {
        size.height = size.width / nodeAspect * screenAspect;
        if (max.height > 0 && size.height > max.height)
            size = {size.width * max.height / size.height, max.height};
    } else if (size.width <= 0 && size.height > 0) {
        size.width = size.height * nodeAspect / screenAspect;
        if (max.width > 0 && size.width > max.width)
            size = {max.width, size.height * max.width / size.width};
    }
    return size;
}

/// The layout's position, with what it counts in sizes of the node or of the screen turned into viewport units.
Vec2 ResolveRelativeUnits(const knUILayout& layout, Size nodeInViewport, float screenAspect) {
    using enum knUIPositionType;
    Vec2 point = layout.position;
    if (layout.Has(XInNodeWidths))
        point.x *= nodeInViewport.width;
    if (layout.Has(YInNodeHeightsFromTop))
        point.y = 1 + point.y * nodeInViewport.height;
    if (layout.Has(YInNodeHeightsFromBottom))
        point.y *= nodeInViewport.height;
    if (layout.Has(XInScreenHeights))
        point.x /= screenAspect;
    if (layout.Has(YInScreenWidths))
        point.y *= screenAspect;
    return point;
}

/// From the far edges, pixels count from the last column or row.
Vec2 ResolvePixelUnits(const knUILayout& layout, Vec2 point, Size screen) {
    using enum knUIPositionType;
    if (layout.Has(XInPixelsFromLeft))
        point.x /= screen.width;
    else if (layout.Has(XInPixelsFromRight))
        point.x = (screen.width - 1 - point.x) / screen.width;
    if (layout.Has(YInPixelsFromTop))
        point.y = (screen.height - 1 - point.y) / screen.height;
    else if (layout.Has(YInPixelsFromBottom))
        point.y /= screen.height;
    return point;
}

} // namespace

void knUILayoutable::_InitNode() {
    if (!GetNode()->getParent())
        knLog::Error("node needs a parent, you must do addChild before");
    UpdateBounds(true, true);
    if (_aspect == 0)
        knLog::Error("couldn't init node properly");
}

void knUILayoutable::UpdateBounds(bool width, bool height) {
    const Rect box = knGraphics::ComputeIdentityBoundingBox(GetNode(), true);
    if (width) {
        _measured.width = box.size.width;
        _center_ratio.x = RatioOr(0, box.center().x, box.size.width);
    }
    if (height) {
        _measured.height = box.size.height;
        _center_ratio.y = RatioOr(0, box.center().y, box.size.height);
    }
    _aspect = RatioOr(0, _measured.width, _measured.height);
}

Vec2 knUILayoutable::_ComputeScale(const knUILayout& layout) {
    const Vec2 currentScale{GetNode()->getScaleX(), GetNode()->getScaleY()};
    // No scale brings a node without extent to any size.
    if (_aspect == 0)
        return currentScale;
    const Size size = ResolveSize(layout, _aspect, knGraphics::Get->GetAspectRatio());
    if (size.width < 0 || size.height < 0)
        return currentScale;
    const Size target = knGraphics::Get->ViewportToScreen(size);
    return {target.width / _measured.width, target.height / _measured.height};
}

knUILayoutable::Placement knUILayoutable::_ComputeLayout(const knUILayout& layout) {
    if (_aspect == 0)
        _InitNode();
    const knGraphics& screen = *knGraphics::Get;
    const Vec2 scale = _ComputeScale(layout);
    const Size target{scale.x * _measured.width, scale.y * _measured.height};

    const Vec2 point = ResolveRelativeUnits(layout, screen.ScreenToViewport(target), screen.GetAspectRatio());
    if (target == Size{}) {
        knLog::Error("should not happen, we now support layouts without scale");
        return {screen.ViewportToScreen(point), scale, layout.alpha};
    }

    // From the node's position it is _center_ratio to the centre of its box, and the centred pivot from there on.
    const Vec2 pivotOnScreen = screen.ViewportToScreen(ResolvePixelUnits(layout, point, screen.GetSafeSize()));
    Vec2 position = pivotOnScreen - target.at(_center_ratio + layout.CenteredPivot());
    if (layout.Has(knUIPositionType::KeepX))
        position.x = GetNode()->getPosition().x;
    if (layout.Has(knUIPositionType::KeepY))
        position.y = GetNode()->getPosition().y;
    return {position, scale, layout.alpha};
}

void knUILayoutable::_ApplyLayoutedPositionScaleAlpha(const Placement& placement) {
    Node& node = *GetNode();
    const Vec2 scale = placement.scale;
    node.stopAllActions();
    node.setPosition(placement.position);
    node.setScale(scale.x, std::abs(scale.y - scale.x) < SCALE_TOLERANCE ? scale.x : scale.y);
    node.setOpacity(placement.alpha);
}
