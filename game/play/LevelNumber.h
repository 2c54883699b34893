#pragma once

#include "engine/system/Ref.h"
#include "framework/core/knManager.h"

class InGameMenu;
class knLabel;
class knUILayoutableNode;

/// The word "level" and the level's number, which slide together under the in-game menu's bar.
class LevelNumber : public knManager {
public:
    explicit LevelNumber(const InGameMenu* menu) : _menu(menu) {}

    void Install() override;

    /// As the player counts, from 1.
    void SetLevel(int number);
    void Layout();
    void Show(float delay);
    void Hide();

private:
    const InGameMenu* _menu;
    bool _shown = false;
    engine::Ref<knUILayoutableNode> _word;
    engine::Ref<knUILayoutableNode> _number;
    engine::Ref<knLabel> _number_label;
};
