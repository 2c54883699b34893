#pragma once

#include "framework/ui/knUILayoutableNode.h"

class knUILayoutableMenu;
class knUIPopup;

/// A button with the number of levels that the player has completed. It opens a popup that breaks the number down.
class LevelCounterNode : public knUILayoutableNode {
public:
    LevelCounterNode();

    static LevelCounterNode* create() { return engine::make<LevelCounterNode>(); }

    /// The completed classic and daily levels, by grid size. Not opened.
    static knUIPopup* Popup();

    /// Sets the input layer of the button.
    void SetBL(int layer);

    float GetButtonWidth() const { return _button->getContentSize().width; }

private:
    knUILayoutableMenu* _menu;
    engine::Node* _button;
};
