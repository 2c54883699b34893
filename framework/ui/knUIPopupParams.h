#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "framework/ui/knTween.h"
#include "framework/ui/knUIPopupButtons.h"
#include "framework/ui/knUIPosition.h"

#include <functional>

/// A node that is a child of one slice of a bordered popup, and so does not scroll.
struct knUIPopupFixedNode {
    engine::Ref<engine::Node> node;
    knUIPosition position = knUIPosition::Top;
    /// Runs after every layout, when the slice has its size.
    std::function<void()> on_layout;
};

/// What a popup shows and how it behaves. From the top down it holds the text, the additional node and the buttons.
struct knUIPopupParams {
    /// Heads the messages of its buttons.
    std::string name;
    std::string text;
    knUIPopupButtons::List buttons;
    knUIPosition position = knUIPosition::Middle;
    /// For MiddleShifted and TopLowered; only y counts.
    engine::Vec2 offset;
    engine::TextAlignment text_alignment = engine::TextAlignment::Center;
    /// Tints the whole screen.
    bool fullscreen_bg = true;

    /// Widths of the content (inner) and the background (outer), as fractions of the safe area's. A positive wide one
    /// takes over on screens wider than 1.7 to 1.
    float vp_inner_width_landscape = 0.9f;
    float vp_inner_width_portrait = 0.9f;
    float vp_inner_width_wide = -1;
    float vp_outer_width_landscape = 0.96f;
    float vp_outer_width_portrait = 0.96f;
    float vp_outer_width_wide = -1;

    knTweenType open_tween = knTweenType::BackOut;
    knTweenType close_tween = knTweenType::QuarticIn;
    /// The input layer that it holds while open. A negative one is not held, and its buttons never react.
    int layer = 1;

    engine::Ref<engine::Node> additional_node;
    /// In lines of the text. With 0 the node is as large as the content's width and the screen allow.
    float additional_node_height = 0;
    float font_scale = 1;
    /// Any UI message that names the popup closes it.
    bool close_on_button = true;
    /// The most that buttons lie apart, in widths of the widest; 0 for no limit.
    float max_button_spacing = 0;
    bool back_closes = false;
    /// Needs show_top_and_bottom_above_inner.
    bool scrollable_inner = false;
    /// Cuts the background in three, with the top and bottom borders drawn over the content.
    bool show_top_and_bottom_above_inner = false;
    bool tap_outside_closes = false;
    /// Hides the popups of lower layers while it is open.
    bool hide_lower_popups = false;

    std::string bg_image = "popup_bg.png";
    /// The stretchable centre of the picture, as if that had the reference size.
    engine::Rect bg_stretch_corners = engine::Rect::fromCorners({50, 50}, {150, 150});
    engine::Size bg_reference_size{200, 200};
    /// Need show_top_and_bottom_above_inner.
    std::vector<knUIPopupFixedNode> additional_fixed_nodes;

    /// Runs once, as the closing begins.
    std::function<void()> on_close;
    std::function<void()> on_open;
    /// Runs before the popup lays itself out for the new screen.
    std::function<void()> on_resolution_change;
    /// In pixels.
    float extra_bg_height = 0;
};
