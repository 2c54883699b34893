/*
 * Turns `params` and the present screen into sizes, positions and the end points of the tweens.
 * The content is first stacked in its own units, upwards from the buttons, and then scaled to
 * pixels. The background's height and the paths are measured from that scaled content, so the
 * steps of _SetPopupLayout depend on their order. Scrolling comes after the paths, since it may
 * replace that of the content. All of it can run again at any time, for example after a change of
 * resolution.
 */
#include "engine/scene/Sprite.h"
#include "framework/core/knLoc.h"
#include "framework/core/knMath.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knMenuItemSprite.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knSwipe.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "framework/ui/knUIPopup.h"

using namespace engine;

namespace {

constexpr float WIDE_ASPECT_RATIO = 1.7f;

/// How many reference letters fill the width of the screen, between two aspect ratios.
constexpr char32_t REFERENCE_LETTER = 0x80;
constexpr float NARROWEST_ASPECT_RATIO = 0.5f;
constexpr float WIDEST_ASPECT_RATIO = 2;
constexpr float FEWEST_LETTERS = 13.9f;
constexpr float MOST_LETTERS = 27.8f;

// In heights of the safe area.
constexpr float CONTENT_BASE = 0.01f;
constexpr float SCREEN_MARGIN = 0.02f;
constexpr float BACKGROUND_PADDING = 0.03f;

constexpr float GAP_IN_LINES = 0.4f;
constexpr float LINE_HEIGHT_WITHOUT_TEXT = 50;
constexpr float MIN_PITCH_IN_BUTTON_WIDTHS = 1.05f;

float ChooseWidth(float landscape, float portrait, float wide) {
    // The wide value is asked first and so beats the landscape one; zero or less switches it off.
    if (wide > 0 && knGraphics::Get->GetAspectRatio() > WIDE_ASPECT_RATIO)
        return wide;
    return knGraphics::Get->IsLandscape() ? landscape : portrait;
}

/// The box that holds the face of any one of the buttons: its label, or else its plain picture.
Size LargestFace(const Node& menu) {
    Size largest;
    for (const Node* button : menu.getChildren()) {
        const Node* label = button->getChildByTag(knUIPopup::BUTTON_LABEL_TAG);
        if (const Node* face = label ? label : button->getChildByTag(knUIPopup::BUTTON_IMAGE_TAG)) {
            // Width and height may come from different buttons: faces of 100 by 30 and 60 by 40
            // give 100 by 40, and all the buttons are then sized for that.
            largest.width = std::max(largest.width, face->getContentSize().width);
            largest.height = std::max(largest.height, face->getContentSize().height);
        }
    }
    return largest;
}

} // namespace

/// What the screen makes of the parameters.
struct knUIPopup::Metrics {
    Rect screen;       ///< The safe area.
    float scale;       ///< From the units of the content to pixels.
    Size content_area; ///< In units of the content.
    float outer_width; ///< In pixels.
};

float knUIPopup::GetLetterWidthOnScreen() {
    // At an aspect ratio of 2 the width holds 27.8 letters, so a safe area 1390 pixels wide gives
    // letters of 50 pixels.
    const float letters = knMath::ChangeInterval(knGraphics::Get->GetAspectRatio(), NARROWEST_ASPECT_RATIO,
                                                 WIDEST_ASPECT_RATIO, FEWEST_LETTERS, MOST_LETTERS);
    return knGraphics::Get->GetSafeSize().width / letters;
}

float knUIPopup::ScaleDependingOnFontAndAspectRatio(float fontScale) {
    // If a letter should be 50 pixels wide and the font's is 25 units, the scale is 2 at a font
    // scale of 1.
    return fontScale * GetLetterWidthOnScreen() / knLoc::Get->GetLetterWidth(REFERENCE_LETTER);
}

knUIPopup::Metrics knUIPopup::_ComputeMetrics() const {
    const Rect screen = knGraphics::Get->GetSafeArea();
    const float scale = ScaleDependingOnFontAndAspectRatio(params.font_scale);
    const float inner =
        ChooseWidth(params.vp_inner_width_landscape, params.vp_inner_width_portrait, params.vp_inner_width_wide);
    const float outer =
        ChooseWidth(params.vp_outer_width_landscape, params.vp_outer_width_portrait, params.vp_outer_width_wide);
    // The inner fraction applies to the height as well as the width. A safe area of 2000 by 1000
    // pixels, a fraction of 0.9 and a scale of 2 give a content area of 900 by 450 units.
    return {screen, scale, screen.size * inner / scale, screen.size.width * outer};
}

void knUIPopup::_SetPopupLayout() {
    // There is nothing to lay out before _Build or after _DiscardNodes.
    if (!_inner)
        return;
    if (params.scrollable_inner && !params.show_top_and_bottom_above_inner)
        knLog::Error("combination of scroll and above inner invalid");

    const Metrics metrics = _ComputeMetrics();
    _StackContent(metrics);
    // Has to precede the measuring below, which takes the content's box in pixels.
    _inner->setScale(metrics.scale);

    const float screenHeight = metrics.screen.size.height;
    const float wantedHeight =
        knScenix::ComputeWorldBox(_inner).size.height + 2 * BACKGROUND_PADDING * screenHeight + params.extra_bg_height;
    // Content of 400 pixels on a screen of 1000 gets a background of 400 + 2 * 30 = 460, plus any
    // extra height. Taller content may outgrow the background, which stops at the height of the
    // safe area.
    const Size background{metrics.outer_width, std::min(wantedHeight, screenHeight)};
    _SizeBackground(background, metrics.scale);

    _ComputePaths(metrics, background.height);
    // Needs the paths from the line above, and comes before _SetUpScrolling, which measures the
    // content where this has put it.
    _SkipTweens();
    if (_scroller)
        _SetUpScrolling(metrics);
    _CoverScreen(metrics);
}

void knUIPopup::_StackContent(const Metrics& metrics) {
    // Without a label the line height is 0, and so are the gaps between the parts.
    const float lineHeight = _label ? _WrapText(metrics) : 0;
    const float gap = GAP_IN_LINES * lineHeight;

    float y = CONTENT_BASE * metrics.screen.size.height;
    if (_buttons_menu) {
        _buttons_menu->setPositionY(y);
        _SpreadButtons(metrics);
        // The menu lies around `y`, so only its upper half counts. With a base of 10, a menu 80
        // high and a gap of 20, the next part stands on 10 + 40 + 20 = 70. That the lower half
        // reaches below zero does no harm, as _ComputePaths centres the content by its box.
        y += knScenix::ComputeBoxInParent(_buttons_menu).size.height / 2 + gap;
    }
    // _BuildContent leaves a node with another parent where it was, and such a node must not be
    // moved or scaled here.
    if (params.additional_node && params.additional_node->getParent() == _inner)
        y += _FitAdditionalNode(metrics, y, lineHeight) + gap;
    if (_label)
        _label->setPosition({0, y});
}

/// Returns the height of one line.
float knUIPopup::_WrapText(const Metrics& metrics) {
    // The first line is not set on its own, as that could part a colour tag from its end.
    _label->setMaxLineWidth(0);
    // Set without a wrapping width, so that only the text's own breaks count: three lines with a
    // height of 120 give 40 a line.
    _label->setString(params.text);
    // An empty first line yields 0, which drops the gaps and makes _FitAdditionalNode use its
    // fallback line height.
    const bool firstLineEmpty = _label->getString().empty() || _label->getString().starts_with('\n');
    const float lineHeight =
        firstLineEmpty ? 0 : _label->getContentSize().height / static_cast<float>(_label->getLineCount());
    _label->setMaxLineWidth(metrics.content_area.width);
    return lineHeight;
}

void knUIPopup::_SpreadButtons(const Metrics& metrics) {
    const auto& buttons = _buttons_menu->getChildren();
    const Size face = LargestFace(*_buttons_menu);
    float widest = 0;
    for (Node* child : buttons) {
        if (auto* button = dynamic_cast<MenuItemSprite*>(child))
            AutoLayoutButton(button, face.width, face.height);
        // Other children keep their size but still count towards the widest.
        widest = std::max(widest, child->getContentSize().width);
    }

    const auto count = static_cast<float>(buttons.size());
    // The pitch runs from centre to centre. Two buttons in 960 pixels at a scale of 2 get 480 / 3
    // = 160 units, but if the widest is 200 the minimum raises that to 210.
    float pitch = std::max(metrics.outer_width / metrics.scale / (count + 1), MIN_PITCH_IN_BUTTON_WIDTHS * widest);
    // Applied last, so the limit wins over the minimum: a value of 1 brings the 210 down to 200.
    if (params.max_button_spacing != 0)
        pitch = std::min(pitch, params.max_button_spacing * widest);
    // The places are symmetric about the centre: -0.5 and 0.5 for two buttons, -1, 0 and 1 for
    // three.
    for (float place = -(count - 1) / 2; Node * button : buttons)
        button->setPositionX(place++ * pitch);
}

/// Stands the node on `y` and returns its height.
float knUIPopup::_FitAdditionalNode(const Metrics& metrics, float y, float lineHeight) {
    Node* node = params.additional_node;
    const Rect box = knGraphics::ComputeIdentityBoundingBox(node, true);

    Size room = metrics.content_area;
    // A height of 3 lines at 40 units makes room for 120, or for 150 when there is no line height
    // to go by.
    if (params.additional_node_height > 0)
        room.height = params.additional_node_height * (lineHeight != 0 ? lineHeight : LINE_HEIGHT_WITHOUT_TEXT);
    // An empty box offers nothing to fit, so the node keeps a scale of 1.
    const float scale = box.size == Size{} ? 1 : knMath::MaxScaleKeepingAspectRatio(box.size, room);
    node->setScale(scale);
    // Puts the lower edge of the box, not the node's origin, on `y`. With `y` at 70, a lower edge
    // at -20 and a scale of 2 the origin goes to 110.
    node->setPosition({0, y - box.minY() * scale});
    return box.size.height * scale;
}

void knUIPopup::_SizeBackground(Size size, float scale) {
    // The node itself is scaled, so its size is given in units of the content; the picture's
    // corners thus grow along with the text.
    const Size unscaled = size / scale;
    _background->setScale(scale);
    if (!_borders) {
        _background->setContentSize(unscaled);
        return;
    }

    const float top = _top_slice->getContentSize().height;
    const float bottom = _bottom_slice->getContentSize().height;
    _borders->setScale(scale);
    _top_slice->setPositionY(unscaled.height / 2);
    _top_slice->setContentSize({unscaled.width, top});
    _bottom_slice->setPositionY(-unscaled.height / 2);
    _bottom_slice->setContentSize({unscaled.width, bottom});
    // The middle fills what the borders leave. With a height of 300, a top of 60 and a bottom of
    // 40 it is 200 high around -10, and so reaches from -110 to 90, where the borders begin.
    _middle_slice->setPositionY((bottom - top) / 2);
    // On a very low panel the borders alone may exceed the height, and a size must not become
    // negative.
    _middle_slice->setContentSize({unscaled.width, std::max(0.0f, unscaled.height - top - bottom)});

    for (const knUIPopupFixedNode& fixed : params.additional_fixed_nodes) {
        if (fixed.on_layout)
            fixed.on_layout();
    }
}

void knUIPopup::_ComputePaths(const Metrics& metrics, float backgroundHeight) {
    const Rect& screen = metrics.screen;
    const Vec2 center = screen.center();
    // Put at the centre only to be measured; _SkipTweens gives the node its real position.
    _inner->setPosition(center);
    const Rect content = knScenix::ComputeWorldBox(_inner);
    // From an edge of the screen to the centre of content that lies just inside it, or just outside.
    const float inset = SCREEN_MARGIN * screen.size.height + content.size.height / 2;

    float placed = center.y;
    float start = center.y;
    switch (params.position) {
    case knUIPosition::Top:
        placed = screen.maxY() - inset;
        start = screen.maxY() + inset;
        break;
    case knUIPosition::Middle:
        start = center.y + content.size.height / 2;
        break;
    case knUIPosition::Bottom:
        placed = screen.minY() + inset;
        start = screen.minY() - inset;
        break;
    case knUIPosition::MiddleShifted:
        // The shift is in heights of the background: 0.25 of 400 lifts a centre of 500 to 600. Its
        // sign decides from which side the popup enters.
        placed = center.y + params.offset.y * backgroundHeight;
        start = params.offset.y >= 0 ? screen.size.height + inset : -placed;
        break;
    case knUIPosition::TopLowered:
        // Here the offset counts in heights of the safe area, not of the background.
        placed = screen.maxY() - inset - params.offset.y * screen.size.height;
        start = screen.maxY() + inset;
        break;
    default:
        // The content then stays at the centre and does not travel, as start and place are equal.
        knLog::Error("Unhandled position");
    }

    // It is the middle of the content that has to land there, not the origin of its node.
    const Vec2 toOrigin{0, center.y - content.center().y};
    // If the content's middle lies at 530 while its node is at 500, the inner path runs 30 below
    // that of the background, and both middles meet.
    _background_path = {{center.x, start}, {center.x, placed}};
    _inner_path = {_background_path.start + toOrigin, _background_path.placed + toOrigin};
}

/// Puts the panel as its running tweens would have left it.
void knUIPopup::_SkipTweens() {
    const auto skip = [this](Node& node, const Path& path) {
        node.stopAllActions();
        // A popup that is not open waits at the start of its path, fully transparent.
        node.setPosition(IsOpen() ? path.placed : path.start);
        node.setOpacity(IsOpen() ? OPAQUE : 0);
    };
    skip(*_inner, _inner_path);
    skip(*_background, _background_path);
    // The borders follow the background's path, or the three slices would come apart.
    if (_borders)
        skip(*_borders, _background_path);
}

void knUIPopup::_SetUpScrolling(const Metrics& metrics) {
    const auto heightOf = [&](const Node* slice) { return slice ? slice->getContentSize().height * metrics.scale : 0; };
    const float windowTop = metrics.screen.maxY() - heightOf(_top_slice);
    const float windowBottom = metrics.screen.minY() + heightOf(_bottom_slice);

    const Rect content = knScenix::ComputeWorldBox(_inner);
    const Vec2 showingTop = _inner_path.placed + Vec2{0, windowTop - content.maxY()};
    const Vec2 showingBottom = _inner_path.placed + Vec2{0, windowBottom - content.minY()};
    // The difference of the two is the window's height less the content's, so this holds when
    // everything fits. Content from 300 to 700 in a window from 100 to 900 could move up 200 or
    // down 200 and needs no scrolling.
    if (showingTop.y >= showingBottom.y) {
        _scroller->Disable();
        _inner->setZOrder(INNER_ABOVE_BORDERS_Z);
        return;
    }

    const Rect touchArea = knGraphics::Get->ScreenToViewport(knScenix::ComputeWorldBox(_background));
    _scroller->Init(touchArea, _inner, showingTop, showingBottom, /*inertia=*/true, params.layer);
    _scroller->SetSwipablePosition(showingTop);
    // Both ends move by the same amount, so the opening tween keeps its length and ends with the
    // top of the content in view.
    _inner_path = {_inner_path.start + showingTop - _inner_path.placed, showingTop};
    // An earlier layout, in which the content fitted, may have raised it above the borders.
    _inner->setZOrder(INNER_Z);
}

void knUIPopup::_CoverScreen(const Metrics& metrics) {
    if (_outside_closer) {
        _outside_closer->getParent()->setPosition(metrics.screen.origin);
        _outside_closer->setContentSize(metrics.screen.size);
    }
    if (_tint && _tint->getTexture()) {
        const Size frame = knGraphics::Get->GetFrameSize();
        const Size picture = _tint->getTexture()->getSize();
        // Unlike the tap catcher, the tint covers the whole frame and not only the safe area: a
        // texture of 4 by 4 is scaled by 480 and 270 for a frame of 1920 by 1080.
        _tint->setScale(frame.width / picture.width, frame.height / picture.height);
    }
}
