/*
 * Builds the node tree of a popup from `params` and takes it down again. Tint, tap catcher,
 * background and content are children of the popup itself, and z-orders stack them; the members
 * only point into that tree, which owns the nodes. Sizes and positions are left to
 * _SetPopupLayout, which reads the pointers set here and takes a null one to mean that the popup
 * lacks that part. A bordered background is split around the content: the middle slice below it,
 * the top and bottom slices above.
 */
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/system/Director.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knMenuItemSprite.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knSwipe.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "framework/ui/knUIPopup.h"

using namespace engine;

namespace {

constexpr int TOP_SLICE_TAG = 939087237;
constexpr int MIDDLE_SLICE_TAG = 709684165;
constexpr int BOTTOM_SLICE_TAG = 846434342;

template <class T>
T* Attach(Node& parent, T* child, const char* name, Vec2 anchor, int zOrder = 0) {
    child->setName(name);
    child->setAnchorPoint(anchor);
    parent.addChild(child, zOrder);
    return child;
}

} // namespace

void knUIPopup::_Build() {
    setName(knFormat("popup main (%s)", params.name.c_str()));
    if (params.fullscreen_bg)
        _BuildTint();
    if (params.tap_outside_closes)
        _BuildOutsideCloser();
    _BuildBackground();
    _BuildContent();
    // Only created here; _SetPopupLayout sees that it exists and then sets its range and touch
    // area.
    if (params.scrollable_inner)
        _scroller = std::make_unique<knSwipe>();
}

void knUIPopup::_BuildTint() {
    // The bottom left anchor lets _CoverScreen spread the tint from the popup's origin by scale
    // alone.
    _tint = Attach(*this, Sprite::createWithTexture(knGraphics::Get->GetBlankTexture()), "popup fs bg", BOTTOM_LEFT);
    _tint->setColor(_tint_color.rgb());
}

void knUIPopup::_BuildOutsideCloser() {
    Menu* menu = Attach(*this, Menu::create(), "outside_closer", CENTER);
    // _CoverScreen moves the menu to the origin of the safe area and gives the item that area's
    // size, so the item has to grow from its bottom left corner.
    _outside_closer = Attach(*menu, MenuItem::create([this] { _OnTapOutside(); }), "outside_closer mi", BOTTOM_LEFT);
}

void knUIPopup::_BuildBackground() {
    SpriteFrame* frame = Director::get().getSpriteFrames().require(params.bg_image);
    const Rect center = _ScaleInsets(params.bg_stretch_corners, params.bg_reference_size, frame);

    const bool bordered = params.show_top_and_bottom_above_inner;
    // When bordered, `_background` is an empty node that carries the middle slice, so the layout
    // sizes the slices and not the node.
    Node* background = bordered ? Node::create() : NineSliceSprite::createWithSpriteFrame(frame, center);
    _background = Attach(*this, background, "popup small bg", CENTER, BACKGROUND_Z);
    if (bordered)
        _BuildSlices(frame, center);
}

void knUIPopup::_BuildSlices(const SpriteFrame* frame, const Rect& center) {
    // A sibling of the background and not its child, as the content's z-order has to fall between
    // the two.
    _borders = Attach(*this, Node::create(), "popup small bg borders", CENTER, BORDERS_Z);

    const auto addSlice = [&](Node& parent, knUIPosition position, const char* name, int tag, Vec2 anchor) {
        Node* slice = Attach(parent, knScenix::GenSubScale9Sprite(frame, center, position), name, anchor);
        slice->setTag(tag);
        _AddFixedNodes(slice, position);
        return slice;
    };
    // The outer slices are anchored at their outer edges, so that _SizeBackground can place them
    // at plus and minus half the height.
    _top_slice = addSlice(*_borders, knUIPosition::Top, "top", TOP_SLICE_TAG, TOP_CENTER);
    _middle_slice = addSlice(*_background, knUIPosition::Middle, "middle", MIDDLE_SLICE_TAG, CENTER);
    _bottom_slice = addSlice(*_borders, knUIPosition::Bottom, "bottom", BOTTOM_SLICE_TAG, BOTTOM_CENTER);
}

void knUIPopup::_AddFixedNodes(Node* slice, knUIPosition position) {
    for (const knUIPopupFixedNode& fixed : params.additional_fixed_nodes) {
        // A node whose position is none of Top, Middle and Bottom matches no slice and is not
        // added.
        if (fixed.position == position)
            slice->addChild(fixed.node);
    }
}

void knUIPopup::_BuildContent() {
    _inner = Attach(*this, Node::create(), "popup_inner", CENTER, INNER_Z);

    if (!params.buttons.empty()) {
        _buttons_menu = knUI::CreateMenu(_inner, "buttons node");
        _buttons_menu->SetInputLayer(params.layer);
        for (const knUIPopupButtonDef& def : params.buttons) {
            // For a popup "quit", the message "yes" becomes "quit:yes" and an empty one "quit:",
            // whose final colon CreateButton looks for.
            const std::string message = params.name + ":" + def.ui_message;
            CreateButton(_buttons_menu, def.text, message, def.bg_type, def.ui_type)->setScale(def.scale);
        }
    }

    // The label starts empty, because _WrapText sets its string at each layout. Its anchor is at
    // the bottom since _StackContent hands it the height of its lower edge.
    if (knLabel* label = params.text.empty() ? nullptr : knLabel::create("", params.text_alignment))
        _label = Attach(*_inner, label, "popup text", BOTTOM_CENTER);

    if (params.additional_node && params.additional_node->getParent())
        knLog::Error("additional node already has a parent?");
    else if (params.additional_node)
        _inner->addChild(params.additional_node);
}

void knUIPopup::_DiscardNodes() {
    // The caller's nodes are taken out whole, to be built in again.
    const auto takeOut = [this](Node* node) {
        // A node that has meanwhile been moved out of this popup is left where it is.
        if (node && knScenix::IsParentOfChild(this, node))
            node->removeFromParent(Cleanup::Pause);
    };
    takeOut(params.additional_node);
    for (const knUIPopupFixedNode& fixed : params.additional_fixed_nodes)
        takeOut(fixed.node);

    stopAllActions();
    removeAllChildren();
    // These do not own their nodes and would dangle now. A null `_inner` also makes
    // _SetPopupLayout return at once.
    _inner = _background = _borders = _top_slice = _middle_slice = _bottom_slice = nullptr;
    _tint = nullptr;
    _outside_closer = nullptr;
    _buttons_menu = nullptr;
    _label = nullptr;
}

Rect knUIPopup::_ScaleInsets(const Rect& insets, Size referenceSize, const SpriteFrame* frame) {
    // Without a frame the size is zero, and so are the insets. Insets from 50 to 150 both ways,
    // for a reference of 200 by 200, become 100 to 300 across and 25 to 75 up on a picture of 400
    // by 100.
    const Size size = frame ? frame->getUntrimmedSize() : Size{};
    const Transform toPicture{{size.width / referenceSize.width, 0}, {0, size.height / referenceSize.height}};
    return toPicture.apply(insets);
}
