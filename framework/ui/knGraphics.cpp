/*
 * Holds the size of the frame, the safe area and the ratios that follow from them, and converts
 * between screen, viewport and physical lengths. Install takes the first measures from the view;
 * Update compares them again each time and goes on only when something differs. The viewport
 * conversions read the stored safe area and so depend on Install, while the centimetre ones ask
 * the view for its density at each call.
 */
#include "framework/ui/knGraphics.h"

#include "engine/assets/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/system/Director.h"
#include "engine/system/View.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUI.h"

#include <imgui.h>

using namespace engine;

namespace {

constexpr float FALLBACK_DPI = 240;
constexpr float CENTIMETERS_PER_INCH = 2.54f;

float PixelsPerCentimeter() {
    const float dpi = Director::get().getView()->getDpi();
    // A view that reports no density gets the fallback, which makes 240 / 2.54, or about 94.5
    // pixels per centimetre.
    return (dpi > 0 ? dpi : FALLBACK_DPI) / CENTIMETERS_PER_INCH;
}

} // namespace

void knGraphics::Install() {
    knManager::Install();
    const View& view = *Director::get().getView();
    _ComputeScreenInfos(view.getFrameSize(), view.getSafeArea());
    _blank_texture = Director::get().getTextures().load("blank.png");
    if (!_blank_texture)
        knLog::Error("could not load blank.png");
}

void knGraphics::Update(float) {
    View& view = *Director::get().getView();
    // Only the width decides. A forced frame has no insets, so its safe area is the whole of it;
    // once the force ends, the comparison below sees the real frame as a change.
    const bool forced = _forced_resolution.width > 0;
    const Size frame = forced ? _forced_resolution : view.getFrameSize();
    const Rect safeArea = forced ? Rect{{}, frame} : view.getSafeArea();
    if (frame == _frame_size && safeArea == _safe_area)
        return;

    view.setDesignSize(frame);
    // The new measures must be stored before knUI passes the change on, or listeners would place
    // themselves by the old ones.
    _ComputeScreenInfos(frame, safeArea);
    knUI::OnResolutionChanged();
}

void knGraphics::_ComputeScreenInfos(Size frame, const Rect& safeArea) {
    _frame_size = frame;
    _safe_area = safeArea;
    _frame_aspect_ratio = frame.width / frame.height;
    _aspect_ratio = safeArea.size.width / safeArea.size.height;
    _orientation = safeArea.size.width > safeArea.size.height ? knOrientation::Landscape : knOrientation::Portrait;
}

Size knGraphics::ViewportToScreen(Size size) const {
    return {size.width * _safe_area.size.width, size.height * _safe_area.size.height};
}

Vec2 knGraphics::ViewportToScreen(Vec2 point) const {
    // With a safe area of 1800x1000 at (100, 0), the viewport point (0.5, 0.5) is (1000, 500) on
    // the screen. A size of (0.5, 0.5) is 900x500, as the origin plays no part in it.
    return _safe_area.origin + _safe_area.size.at(point);
}

Rect knGraphics::ViewportToScreen(const Rect& rect) const {
    return {ViewportToScreen(rect.origin), ViewportToScreen(rect.size)};
}

Size knGraphics::ScreenToViewport(Size size) const {
    return {size.width / _safe_area.size.width, size.height / _safe_area.size.height};
}

Vec2 knGraphics::ScreenToViewport(Vec2 point) const {
    // Points outside the safe area are not clamped: they come out below 0 or above 1.
    const Vec2 inside = point - _safe_area.origin;
    return {inside.x / _safe_area.size.width, inside.y / _safe_area.size.height};
}

Rect knGraphics::ScreenToViewport(const Rect& rect) const {
    return {ScreenToViewport(rect.origin), ScreenToViewport(rect.size)};
}

float knGraphics::CentimetersToPixels(float centimeters) {
    return centimeters * PixelsPerCentimeter();
}

float knGraphics::PixelsToCentimeters(float pixels) {
    return pixels / PixelsPerCentimeter();
}

Rect knGraphics::ComputeIdentityBoundingBox(Node* node, bool recursive) {
    const Vec2 position = node->getPosition();
    const Vec2 scale{node->getScaleX(), node->getScaleY()};
    // The node itself is altered for the measurement, so its position and both scales are saved
    // before this and put back once the box is taken.
    knScenix::SetIdentity(node);
    const Rect box = recursive ? knScenix::ComputeBoxInParent(node) : node->getBoundingBox();
    node->setPosition(position);
    node->setScale(scale.x, scale.y);
    return box;
}

void knGraphics::ImGui() const {
    ImGui::Text("Resolution: %dx%d (AR: %.2f)", static_cast<int>(_safe_area.size.width),
                static_cast<int>(_safe_area.size.height), _aspect_ratio);
    ImGui::Text("FullResolution: Origin: %dx%d   Size: %dx%d", static_cast<int>(_safe_area.origin.x),
                static_cast<int>(_safe_area.origin.y), static_cast<int>(_frame_size.width),
                static_cast<int>(_frame_size.height));
    ImGui::Separator();
}
