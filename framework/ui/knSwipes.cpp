/*
 * Hands the finger to one scroller at a time by updating in two passes: first those that are
 * dragging, then the waiting ones in order of creation until one begins a drag. ImGui lists the
 * scrollers with their state and lets the limits of a knSwipe be edited in place.
 */
#include "framework/ui/knSwipes.h"

#include "framework/ui/knSwipe.h"

#include <imgui.h>

#include <array>

using namespace engine;

namespace {

void EditPoint(const char* label, Vec2& point) {
    std::array values{point.x, point.y};
    if (ImGui::InputFloat2(label, values.data(), "%.3f"))
        point = {values[0], values[1]};
}

} // namespace

void knSwipes::Update(float dt) {
    std::vector<knSwipeBase*> waiting;
    bool fingerTaken = false;
    // An Update called in this loop must not create or destroy a scroller, as Add and Remove would
    // change the vector under it.
    for (knSwipeBase* scroller : _scrollers) {
        if (scroller->IsDragging()) {
            scroller->Update(dt);
            // Asked again after the update, which may have ended the drag and so lets a waiting
            // scroller try in this same frame.
            fingerTaken |= scroller->IsDragging();
        } else if (scroller->GetState() != knSwipeState::Disabled) {
            waiting.push_back(scroller);
        }
    }

    for (auto scroller = waiting.begin(); scroller != waiting.end() && !fingerTaken; ++scroller) {
        (*scroller)->Update(dt);
        fingerTaken = (*scroller)->IsDragging();
    }
}

void knSwipes::ImGui() {
    ImGui::TextUnformatted("Swipes");
    for (int index = 0; knSwipeBase * scroller : _scrollers) {
        const Node* node = scroller->GetSwipable();
        const knSwipeState state = scroller->GetState();
        const Vec2 position = scroller->GetSwipablePosition();
        // The pointer as ID keeps the equal labels Min and Max of different scrollers apart.
        ImGui::PushID(scroller);
        ImGui::Text("%2d: node:%s stt:%s(%d) active:%d running:%d pos(%.1f,%.1f)", index++,
                    node ? node->getName().c_str() : "(none)", knSwipeBase::_StateToStr(state), static_cast<int>(state),
                    scroller->IsDragging(), scroller->IsAnySwipeActionRunning(), position.x, position.y);
        if (auto* freeScroller = dynamic_cast<knSwipe*>(scroller)) {
            EditPoint("Min", freeScroller->_min);
            EditPoint("Max", freeScroller->_max);
        }
        scroller->ImGui();
        ImGui::PopID();
    }
}
