#pragma once

#include "framework/core/knResolutionChangeListener.h"
#include "framework/ui/knUIPopupParams.h"

#include <memory>
#include <optional>

namespace engine {
class MenuItem;
class MenuItemSprite;
class Sprite;
class SpriteFrame;
} // namespace engine

class knLabel;
class knMenuItemSprite;
class knSwipe;
class knUILayoutableMenu;

/// A modal panel above the screen: Create it, fill in its `params`, Open it.
///
/// A popup is the root node of all that it shows, and is owned like any node: by the scene from Open until it has
/// closed, and before that only until the end of the frame. To remember one, keep an `engine::Ref<knUIPopup>`; a popup
/// that has closed meanwhile answers false to IsOpen and ignores Close. Its own callbacks refer to it by plain pointer,
/// or it would keep itself alive.
class knUIPopup : public engine::Node, public knResolutionChangeListener {
public:
    static constexpr float OPEN_TIME = 0.45f;
    static constexpr float CLOSE_TIME = 0.30f;

    /// Tags of the parts of a popup button.
    static constexpr int BUTTON_LABEL_TAG = 105;
    static constexpr int BUTTON_NINE_SLICE_TAG = 106;
    static constexpr int BUTTON_IMAGE_TAG = 107;

    static constexpr engine::Color4B INITIAL_FULLSCREEN_BG_COLOR{255, 255, 255, 155};
    /// The tint of the popups that are made from now on.
    static inline engine::Color4B DEFAULT_FULLSCREEN_BG_COLOR = INITIAL_FULLSCREEN_BG_COLOR;

    explicit knUIPopup(std::string name);
    ~knUIPopup() override;

    static knUIPopup* Create(std::string name) { return engine::make<knUIPopup>(std::move(name)); }

    /// Returns this popup.
    knUIPopup* Open();
    /// Does nothing unless the popup is open.
    void Close(bool immediate = false);
    /// From Open until the closing begins.
    bool IsOpen() const { return _phase == Phase::Open; }
    void SetVisible(bool visible) { setVisible(visible); }

    /// All null before Open, and the last two also when the popup has no such part.
    engine::Node* GetBackgroundNode() const { return _background; }
    engine::Node* GetInnerNode() const { return _inner; }
    knUILayoutableMenu* GetButtonsMenu() const { return _buttons_menu; }
    knLabel* GetTextLabel() const { return _label; }
    knMenuItemSprite* GetButtonSprite(int index) const;
    /// Merges the panel's box, in world space, into `box`.
    void GetBoundingBox(engine::Rect& box) const;
    /// Whether a finger is dragging the content.
    bool IsSwipeActive() const;
    void DebugDraw();

    void OnResolutionChange() override;
    int GetRCLPriority() const override { return 1; }
    /// Lays the popup out for the present screen and `params`, which ends its opening tween.
    void _SetPopupLayout();
    void _RestoreDefaultParams() { params = {}; }

    /// Removes every popup at once, also those that are fading out.
    static void ForceCloseAllPopups();
    static knUIPopup* FindOpenedPopupByName(std::string_view name);
    /// The open popup of the highest layer, and of those the latest.
    static knUIPopup* FindTopMostPopup();
    static bool IsAnyPopupOpened() { return !_opened_popups.empty(); }

    /// A button in the popups' style, added to `menu`. One with a text has yet to be sized by AutoLayoutButton.
    static knMenuItemSprite* CreateButton(engine::Node* menu, const std::string& text, const std::string& uiMessage,
                                          knUIPopupBtnType bgType, knUIType uiType);
    static knMenuItemSprite* CreateButton(engine::Node* menu, const std::string& text, std::function<void()> callback,
                                          knUIPopupBtnType bgType, float scale = 1);
    /// Sizes the button around a text of that size; a negative side is measured from its own label.
    static void AutoLayoutButton(engine::MenuItemSprite* button, float width = -1, float height = -1);
    /// The scale at which text is as large as a popup's on this screen.
    static float ScaleDependingOnFontAndAspectRatio(float fontScale);
    /// In pixels, of the letter by which that scale is measured, at a font scale of 1.
    static float GetLetterWidthOnScreen();

    knUIPopupParams params;

protected:
    void onExit() override;

private:
    enum class Phase { Created, Open, Closing };

    /// Where a node's opening tween begins, and where it ends.
    struct Path {
        engine::Vec2 start;
        engine::Vec2 placed;
    };

    struct Metrics;

    static constexpr int BACKGROUND_Z = 1;
    static constexpr int INNER_Z = 2;
    static constexpr int BORDERS_Z = 3;
    static constexpr int INNER_ABOVE_BORDERS_Z = 4;

    void _Build();
    void _BuildTint();
    void _BuildOutsideCloser();
    void _BuildBackground();
    void _BuildSlices(const engine::SpriteFrame* frame, const engine::Rect& center);
    void _AddFixedNodes(engine::Node* slice, knUIPosition position);
    void _BuildContent();
    void _DiscardNodes();
    /// Cap insets for the frame, from those for a picture of the reference size.
    static engine::Rect _ScaleInsets(const engine::Rect& insets, engine::Size referenceSize,
                                     const engine::SpriteFrame* frame);

    Metrics _ComputeMetrics() const;
    void _StackContent(const Metrics& metrics);
    float _WrapText(const Metrics& metrics);
    void _SpreadButtons(const Metrics& metrics);
    float _FitAdditionalNode(const Metrics& metrics, float y, float lineHeight);
    void _SizeBackground(engine::Size size, float scale);
    void _ComputePaths(const Metrics& metrics, float backgroundHeight);
    void _SkipTweens();
    void _SetUpScrolling(const Metrics& metrics);
    void _CoverScreen(const Metrics& metrics);

    float _LaunchTweens(bool open);
    void _OnTapOutside();
    bool _BeginClosing();
    void _Withdraw();

    static void _AddToPopupList(knUIPopup* popup);
    static void _RemoveFromPopupList(knUIPopup* popup);
    static void _UpdatePopupsVisibility();

    /// In the order of opening. A popup takes itself off the list, at the latest when it is destroyed.
    static inline std::vector<knUIPopup*> _opened_popups;

    Phase _phase = Phase::Created;
    std::optional<int> _held_layer;
    engine::Color4B _tint_color = DEFAULT_FULLSCREEN_BG_COLOR;
    Path _inner_path;
    Path _background_path;
    std::unique_ptr<knSwipe> _scroller;

    // Descendants of this node.
    engine::Node* _inner = nullptr;
    engine::Node* _background = nullptr;
    engine::Node* _borders = nullptr;
    engine::Node* _top_slice = nullptr;
    engine::Node* _middle_slice = nullptr;
    engine::Node* _bottom_slice = nullptr;
    engine::Sprite* _tint = nullptr;
    engine::MenuItem* _outside_closer = nullptr;
    knUILayoutableMenu* _buttons_menu = nullptr;
    knLabel* _label = nullptr;
};
