#pragma once

#include "engine/assets/SpriteFrame.h"
#include "framework/ui/knUILayoutableNode.h"

#include <optional>

class knSwipeStepped;

/// A row of dots, one for each page of a pager, with the current page's lit. The pager must live for as long as the
/// row is in the scene.
class knSwipeDotsNode : public knUILayoutableNode {
public:
    knSwipeDotsNode(const knSwipeStepped& scroller, const std::string& activeFrame, const std::string& inactiveFrame);

    static knSwipeDotsNode* create(const knSwipeStepped& scroller, const std::string& activeFrame,
                                   const std::string& inactiveFrame) {
        return engine::make<knSwipeDotsNode>(scroller, activeFrame, inactiveFrame);
    }

protected:
    void onEnter() override;
    void onFrame(float dt) override;

private:
    const knSwipeStepped& _scroller;
    std::optional<int> _page_shown;
    engine::Ref<engine::SpriteFrame> _active_frame;
    engine::Ref<engine::SpriteFrame> _inactive_frame;
};
