#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
class ProgressTimer;
class SpriteFrame;
} // namespace engine
class knLabel;
class knUIPopup;
class Pack;
class PackNode;
struct LevelStats;

/// Builds the end-of-level popup: the total of completed levels, the level's statistics, the tile of its pack, and the
/// ways on. After a first completion the counts and bars start one level lower and rise to what has been saved.
class EOL {
public:
    static constexpr int INPUT_LAYER = 2;

    static constexpr float TEXT_INITIAL_DELAY = 0.5f;
    static constexpr float TEXT_LETTER_DELAY = 0.1f;
    static constexpr float LETTER_ANIM_DURATION = 0.2f;
    static constexpr float TEXT_SECONDARY_DELAY = 1.5f;
    static constexpr float SECONDARY_TEXT_LETTER_DELAY = 0.03f;
    static constexpr float SECONDARY_LETTER_ANIM_DURATION = 0.15f;
    static constexpr float TEXT_THIRD_DELAY = 0.2f;

    /// Not opened.
    static knUIPopup* Popup(Pack* pack, int subPack, bool alreadyCompleted, const LevelStats& stats);

    /// Puts the banner, whose letters drop in one by one, on top of the opened popup.
    static void AttachHeader(knUIPopup* popup);

    /// The part of the screen's width that the popup and its banner lay themselves out in. That is all of it but in
    /// landscape, where a popup so wide would be too tall to leave room for the banner.
    static float GetWidthShare();

private:
    /// Returns the height of its icon.
    static float _AddCounter(engine::Node* content, bool alreadyCompleted);
    static void _ShowProgressBeingMade(PackNode* tile, const Pack* pack, int subPack);
    static void _AddButtons(engine::Node* content, float y);

    static void _AnimateLabel(float delay, knLabel* label, const std::string& newText, float factor);
    static void _AnimateProgressTimer(float delay, engine::ProgressTimer* bar, float to);
    static void _AnimateLetter(engine::Node* letter, int index);
    static std::vector<engine::SpriteFrame*> _GetTextSpriteFrames(const std::string& languageCode);
};
