/*
 * Builds the dot sprites on construction and, on each frame, compares the pager's current page
 * with the one last drawn, swapping the sprite frames only when they differ. The number of dots is
 * fixed at construction, so a pager set up again with another page count needs a new row.
 */
#include "framework/ui/knSwipeDotsNode.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/system/Director.h"
#include "framework/ui/knSwipeStepped.h"

using namespace engine;

namespace {

constexpr float GAP_IN_DOT_WIDTHS = 0.8f;

} // namespace

knSwipeDotsNode::knSwipeDotsNode(const knSwipeStepped& scroller, const std::string& activeFrame,
                                 const std::string& inactiveFrame)
    : knUILayoutableNode("knSwipeDotsNode"), _scroller(scroller),
      _active_frame(Director::get().getSpriteFrames().require(activeFrame)),
      _inactive_frame(Director::get().getSpriteFrames().require(inactiveFrame)) {
    // At least one dot is made even for a pager without pages, because the gap below is measured
    // on the first child.
    for (int page = 0; page < std::max(1, scroller.GetPageCount()); ++page)
        addChild(Sprite::createWithSpriteFrame(_inactive_frame));
    AlignHorizontally(GAP_IN_DOT_WIDTHS * getChildren().front()->getContentSize().width);
}

void knSwipeDotsNode::onEnter() {
    knUILayoutableNode::onEnter();
    // An empty value equals no page, so the first frame after entering the scene draws the dots.
    _page_shown.reset();
    setFrameCallbackEnabled(true);
}

void knSwipeDotsNode::onFrame(float) {
    const int current = _scroller.GetCurrentPage();
    if (std::exchange(_page_shown, current) == current)
        return;
    int page = 0;
    for (Node* child : getChildren()) {
        if (auto* dot = dynamic_cast<Sprite*>(child))
            dot->setSpriteFrame(page++ == current ? _active_frame : _inactive_frame);
    }
}
