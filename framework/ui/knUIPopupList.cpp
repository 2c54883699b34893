/*
 * Keeps the list of opened popups, answers queries on it and decides which of them are visible.
 * Each change of the list recomputes the visibility of all that remain, so popups that were hidden
 * come back when the one that hid them leaves.
 */
#include "framework/core/knGame.h"
#include "framework/ui/knButtonLayerSelector.h"
#include "framework/ui/knUIPopup.h"

using namespace engine;

void knUIPopup::ForceCloseAllPopups() {
    while (!_opened_popups.empty()) {
        // The reference keeps the popup alive through both calls below, which may take it out of
        // the scene.
        const Ref<knUIPopup> popup = _opened_popups.front();
        popup->Close(true);
        // When its own on_close brought us here, it has ignored that and is still listed.
        popup->_Withdraw();
    }

    // Those that are fading out hold callbacks into the screen that is going.
    const Node* scene = knGame::Get ? knGame::Get->GetScene() : nullptr;
    if (!scene)
        return;
    // Iterates over a copy, because removing a child changes the scene's own list.
    for (Node* child : std::vector(scene->getChildren())) {
        if (dynamic_cast<knUIPopup*>(child))
            child->removeFromParent();
    }
}

knUIPopup* knUIPopup::FindOpenedPopupByName(std::string_view name) {
    const auto found = std::ranges::find(_opened_popups, name,
                                         [](const knUIPopup* popup) -> std::string_view { return popup->params.name; });
    return found != _opened_popups.end() ? *found : nullptr;
}

knUIPopup* knUIPopup::FindTopMostPopup() {
    knUIPopup* topMost = nullptr;
    for (knUIPopup* popup : _opened_popups) {
        if (!topMost || popup->params.layer >= topMost->params.layer)
            topMost = popup;
    }
    return topMost;
}

void knUIPopup::_AddToPopupList(knUIPopup* popup) {
    _opened_popups.push_back(popup);
    _UpdatePopupsVisibility();
}

void knUIPopup::_RemoveFromPopupList(knUIPopup* popup) {
    // Removing a popup that is not listed changes nothing, so this may be called more than once.
    if (std::erase(_opened_popups, popup) > 0)
        _UpdatePopupsVisibility();
}

void knUIPopup::_UpdatePopupsVisibility() {
    int lowestShown = knButtonLayerSelector::NO_LAYER;
    for (const knUIPopup* popup : _opened_popups) {
        // With popups on layers 1, 2 and 3, of which the second hides lower ones, the bound is 2
        // and only the first disappears.
        if (popup->params.hide_lower_popups)
            lowestShown = std::max(lowestShown, popup->params.layer);
    }
    for (knUIPopup* popup : _opened_popups)
        popup->SetVisible(popup->params.layer >= lowestShown);
}
