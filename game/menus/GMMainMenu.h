#pragma once

#include "framework/core/knGameMode.h"
#include "framework/core/knSingleton.h"
#include "framework/ui/knSwipe.h"
#include "framework/ui/knSwipeStepped.h"
#include "framework/ui/knTween.h"
#include "game/menus/CloudAchUI.h"
#include "game/menus/NavBar.h"
#include "game/menus/Screen.h"

#include <optional>
#include <string>
#include <vector>

class knUILayout;
class knUILayoutable;
class Pack;
class SaveData;
class Settings;

/// Everything that the player sees outside a level: home, the pack lists, a pack's level grid and the settings. Each
/// screen is a list of nodes that slide between an "onscreen" and an "offscreen" layout. Home and the settings are
/// built once for a screen size; the lists and the grid are built on every visit, so they show the latest progress.
class GMMainMenu : public knGameMode, public knSingleton<GMMainMenu> {
public:
    static constexpr float BUTTON_APPEAR_TIME = 0.4f;
    static constexpr float BUTTON_LEAVE_TIME = 0.2f;
    static constexpr knTweenType BUTTON_APPEAR_TWEEN = knTweenType::QuarticOut;
    static constexpr knTweenType BUTTON_LEAVE_TWEEN = knTweenType::QuarticIn;
    static constexpr float LEVEL_COUNTER_APPEARANCE_DELAY = 2.0f;
    static constexpr float LEVEL_COUNTER_APPEARANCE_DURATION = 0.5f;

    struct PlayableLevel {
        Pack* pack;
        int level;
    };

    GMMainMenu();

    /// Where the player lands on coming back to the menu; a pack and a level pick the page of the level grid.
    static void SetEntryPoint(Screen screen, Pack* pack, int level);
    /// Forgets what outlives a menu. The application calls it as it ends, for its packs end with it.
    static void ResetStatics();

    /// For a node with the layouts of game/play/OnOffLayouts.h.
    static void ShowNode(knUILayoutable* node, bool atOnce, float delay, float duration);
    static void HideNode(knUILayoutable* node, bool atOnce, float duration);

    static void AddUIEvent(const std::string& action);

    /// The latest level while it is in progress, or else the first classic level after it that is not completed.
    static std::optional<PlayableLevel> _GetNextPlayableLevel(SaveData& save);

    void Install() override;
    void Uninstall() override;
    void Update(float dt) override;
    bool UICallback(const std::string& message) override;
    void OnResolutionChange() override;

    Screen GetScreen() const { return _screen; }
    /// Whether pack selection lists the daily packs rather than the classic ones.
    bool IsDaily() const { return _daily; }
    /// The pack of level selection, and the sub-pack that its grid shows.
    static Pack* GetRelevantPack() { return _relevent_pack; }
    static int GetRelevantSubPack() { return _relevent_subpack; }
    /// For the analytics.
    std::string _GetScreenName() const;

    void SetPackSelectionScreen(bool daily);
    void SetLevelSelectionScreen(Pack* pack, int subPack);
    void _SetScreen(Screen screen, bool atOnce);

    /// Builds the present screen again, from the save and the screen size as they are now.
    void Rebuild();

    /// Ends the slide that is bringing the scroller's content in, which the scroller would otherwise leave wherever it
    /// caught it. False when there is none.
    static bool FinishSlide(const knSwipeBase& scroller);

    /// Whether a finger is dragging a list or the level grid.
    bool IsAnySwipeActive() const { return _scroller.IsDragging() || _pager.IsDragging(); }

private:
    /// The pieces of a screen are descendants of its node, which is what scrolls in the lists and the settings.
    struct ScreenNodes {
        engine::Node* node = nullptr;
        std::vector<knUILayoutable*> pieces;

        void Clear();
        /// Gives the piece its layout on screen, and one a whole screen away in that direction.
        void AddPiece(knUILayoutable* piece, knUILayout* onscreen, engine::Vec2 exit);
    };

    static constexpr int NO_SUB_PACK = -1;

    // Screens
    void _LeaveScreen(bool atOnce);
    void _EnterScreen(bool atOnce);
    static void _ShowScreen(const ScreenNodes& screen, bool atOnce);
    static void _HideScreen(const ScreenNodes& screen, bool atOnce);
    void _SetupSwipe(engine::Node* node, bool belowMargin, float topFraction);
    void _CenterPack(const std::string& packId);
    static void _NoticeNewDrag(knSwipeBase& scroller);
    static void _SetNotification();

    // Layouts
    void _SetMainLayouts();
    void _SetHomeLayout();
    void _FillHomeContent(float titleWidth);
    void _SetPacksLayout();
    void _SetLevelsLayout();
    void _AddLevelGrid(Pack* pack);
    void _SetSettingsLayout();

    // Messages
    bool _OnSettingsMessage(const std::string& action);
    void _OnSettingToggled(const char* analyticsAction);
    void _OnBackKey();
    void _BackFromLevelSelection();
    void _Play();

    static inline Screen _entry_screen = Screen::None;
    static inline Pack* _relevent_pack = nullptr;
    static inline int _relevent_subpack = NO_SUB_PACK;

    engine::Node* _root = nullptr;
    ScreenNodes _home;
    ScreenNodes _packs;
    ScreenNodes _levels;
    ScreenNodes _settings_screen;
    /// The part of home that scrolls under the title.
    engine::Node* _home_content = nullptr;
    Settings* _settings = nullptr;

    /// The part of the screen's height that the title takes.
    float _home_header_fraction = 0;
    /// From one tile of the pack list to the next, in pixels.
    float _pack_pitch = 0;

    Screen _screen = Screen::None;
    bool _daily = false;
    knSwipe _scroller;
    knSwipeStepped _pager;
    CloudAchUI _cloud_ui;
    NavBar _nav_bar{*this};
};
