#pragma once

#include "framework/ui/knSwipeBase.h"

/// A horizontal pager: a release snaps the content to the previous, the same or the next page.
/// Pages are stored in ascending order of position. Given a negative step, as pages that read from left to right have,
/// that is the reverse of the caller's order; only Init and GetCurrentPage speak in the caller's order.
class knSwipeStepped : public knSwipeBase {
public:
    using knSwipeBase::Init;
    /// Page p has the content at `start + p * step`.
    void Init(const engine::Rect& rect, engine::Node* node, int pageCount, float start, float step, int currentPage,
              knSwipeDir direction, int inputLayer);
    void ImGui() override;

    int GetPageCount() const { return _page_count; }
    bool IsReversed() const { return _reversed; }
    int GetCurrentPage() const { return _reversed ? _page_count - 1 - _current_step : _current_step; }

    int GetCurrentStep() const { return _current_step; }
    /// Glides to the page, unless it is the current one.
    void SetCurrentStep(int step);
    /// Where the content is now, with a fraction while it is between pages.
    float GetCurrentStepAsFloat() const;

protected:
    bool _LaunchSwipable(const knGesture& gesture) override;
    float _GetMinX() const override { return _start; }
    float _GetMaxX() const override { return _start + _step * static_cast<float>(_page_count - 1); }
    float _GetMinY() const override { return _GetMinX(); }
    float _GetMaxY() const override { return _GetMaxX(); }

private:
    void _Animate(int step);
    engine::Vec2 _ComputePositionFromStep(int step) const;

    bool _reversed = false;
    int _page_count = 0;
    int _current_step = 0;
    float _step = 0;
    float _start = 0;
};
