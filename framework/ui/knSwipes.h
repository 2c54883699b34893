#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

#include <vector>

class knSwipeBase;

/// Updates all scrollers so that only one at a time has the finger; the oldest gets the first try.
class knSwipes : public knManager, public knSingleton<knSwipes> {
public:
    knSwipes() : knSingleton(this, "already existing knSwipes singleton") {}

    /// Scrollers add and remove themselves.
    void Add(knSwipeBase* scroller) { _scrollers.push_back(scroller); }
    void Remove(knSwipeBase* scroller) { std::erase(_scrollers, scroller); }

    void Update(float dt) override;
    void ImGui();

private:
    std::vector<knSwipeBase*> _scrollers;
};
