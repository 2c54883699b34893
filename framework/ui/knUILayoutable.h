#pragma once

#include "framework/core/knResolutionChangeListener.h"
#include "framework/ui/knOrientation.h"
#include "framework/ui/knTween.h"
#include "framework/ui/knUILayout.h"
#include "framework/ui/knUIPosition.h"

#include <map>

namespace engine {
class Node;
}

/// Mix-in that keeps a node placed on any screen. For each orientation it has named layouts, one of them current, and
/// it gives the node that one's position, scale and opacity. The position is on screen only while the node's parent
/// lies at the origin with scale 1. The node is measured once, when it is first placed, and then only on request.
class knUILayoutable : public knResolutionChangeListener {
public:
    enum class TweenParam { None = 0, ShowBefore = 1, HideAfter = 2, RemoveAfter = 3 };

    static constexpr int TWEEN_TAG = 104;

    virtual engine::Node* GetNode() = 0;

    /// The first layout of an orientation becomes current, and so does one with the current one's name. Applies.
    void AddLayout(knUILayout* layout, knOrientation orientation = knOrientation::Both);
    void AddLayouts(knUILayout* landscape, knUILayout* portrait);
    void RemoveLayouts();
    /// Makes the layout, or none, current without registering it. Applies.
    void SetLayout(knUILayout* layout, knOrientation orientation);
    /// Makes the layouts of that name current and returns the screen's, if any. Does not apply.
    knUILayout* SetLayout(const std::string& name);
    knUILayout* _FindLayoutByName(const std::string& name, knOrientation orientation) const;
    /// The one in force for the way the screen is turned now, or null.
    knUILayout* _GetCurrentLayout() const;

    /// Applies the current layout, which stops every action of the node.
    void ReLayout(bool remeasure);
    /// Measures the node again on the chosen axes.
    void UpdateBounds(bool width, bool height);
    engine::Size GetMeasuredSize() const { return _measured; }

    /// Makes the named layout current and returns the action that takes the node there; null when there is no such
    /// layout.
    engine::TimedAction* TweenAction(const std::string& name, float duration, knTweenType type, float delay = 0);
    /// Runs that action in place of any earlier one.
    void Tween(const std::string& name, float duration, knTweenType type, float delay = 0,
               TweenParam param = TweenParam::None);
    /// Places the node between two layouts: at the first for 0, at the second for 1.
    void ApplyInterpolatedLayout(float t, const std::string& nameA, const std::string& nameB);

    /// Stacks the children from top to bottom. `groupPosition` is the part of the stack that lies on the node's
    /// origin, `itemPosition` the part of a child that its position stands for.
    void AlignVertically(float spacing, knUIPosition groupPosition, knUIPosition itemPosition);
    /// Lines the children's centres up from left to right, the row centred on the node's origin.
    void AlignHorizontally(float spacing);

    /// Whether a change of resolution applies the layout again; it does to begin with.
    void SetLayoutEnabled(bool enabled) { _layout_enabled = enabled; }
    void OnResolutionChange() override;

protected:
    /// False when there is no current layout or the node is not running.
    virtual bool _ApplyLayout();

private:
    struct Placement {
        engine::Vec2 position;
        engine::Vec2 scale;
        std::uint8_t alpha;
    };

    struct Layouts {
        engine::Ref<knUILayout> current;
        std::map<std::string, engine::Ref<knUILayout>> by_name;

        void Add(knUILayout* layout);
    };

    void _InitNode();
    Placement _ComputeLayout(const knUILayout& layout);
    engine::Vec2 _ComputeScale(const knUILayout& layout);
    void _ApplyLayoutedPositionScaleAlpha(const Placement& placement);

    Layouts _landscape;
    Layouts _portrait;
    engine::Size _measured;
    float _aspect = 0;          ///< 0 until the node has been measured.
    engine::Vec2 _center_ratio; ///< From the node's position to the centre of its box, in sizes of the box.
    bool _layout_enabled = true;
};
