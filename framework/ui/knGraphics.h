#pragma once

#include "engine/render/Texture.h"
#include "engine/system/Geometry.h"
#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"
#include "framework/ui/knOrientation.h"

namespace engine {
class Node;
}

/// The measures of the screen, and the one place that notices when they change. Screen units are pixels of the frame
/// from its bottom-left corner; viewport units run from 0 to 1 across the safe area.
class knGraphics : public knManager, public knSingleton<knGraphics> {
public:
    knGraphics() : knSingleton(this) {}

    void Install() override;
    /// After a change of the frame or the safe area, has every resolution listener place itself anew.
    void Update(float dt) override;

    engine::Size GetFrameSize() const { return _frame_size; }
    const engine::Rect& GetSafeArea() const { return _safe_area; }
    engine::Size GetSafeSize() const { return _safe_area.size; }
    engine::Vec2 GetSafeOrigin() const { return _safe_area.origin; }
    /// Width over height, of the safe area and of the frame.
    float GetAspectRatio() const { return _aspect_ratio; }
    float GetFrameAspectRatio() const { return _frame_aspect_ratio; }
    knOrientation GetOrientation() const { return _orientation; }
    bool IsLandscape() const { return _orientation == knOrientation::Landscape; }
    /// A plain white picture, to be tinted and stretched.
    engine::Texture* GetBlankTexture() const { return _blank_texture; }

    engine::Size ViewportToScreen(engine::Size size) const;
    engine::Vec2 ViewportToScreen(engine::Vec2 point) const;
    engine::Rect ViewportToScreen(const engine::Rect& rect) const;
    engine::Size ScreenToViewport(engine::Size size) const;
    engine::Vec2 ScreenToViewport(engine::Vec2 point) const;
    engine::Rect ScreenToViewport(const engine::Rect& rect) const;

    static float CentimetersToPixels(float centimeters);
    static float PixelsToCentimeters(float pixels);

    /// The box that the node, with or without its descendants, would have in its parent at (0, 0) and scale 1.
    static engine::Rect ComputeIdentityBoundingBox(engine::Node* node, bool recursive);

    /// Lays everything out for that size, scaled to cover the real frame. A width of 0 ends this.
    void DEBUG_ForceResolution(engine::Size size) { _forced_resolution = size; }
    engine::Size GetForcedResolution() const { return _forced_resolution; }
    void ImGui() const;

private:
    void _ComputeScreenInfos(engine::Size frame, const engine::Rect& safeArea);

    knOrientation _orientation = knOrientation::Landscape;
    float _aspect_ratio = 1;
    float _frame_aspect_ratio = 1;
    engine::Size _frame_size;
    engine::Rect _safe_area;
    engine::Size _forced_resolution;
    engine::Ref<engine::Texture> _blank_texture;
};
