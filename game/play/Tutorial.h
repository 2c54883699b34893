#pragma once

#include "game/model/Coords.h"
#include "game/play/InGameMenu.h"

#include <string>
#include <vector>

class GMGame;
class knUIPopup;

/// Teaches the puzzle on the first levels of the first classic pack, with texts that slide in above the board. On the
/// first two it also takes back mercury that is put in the wrong place. Later it announces the first hard level.
class Tutorial : public knManager {
public:
    static constexpr int NB_TUTO_LEVELS = 4;
    static constexpr float TUTO_TEXT_DELAY_START = 1.0f;
    static constexpr float TUTO_TEXT_DELAY_EACH = 2.0f;
    static constexpr float TUTO_TEXT_ANIM_DURATION = 0.5f;

    explicit Tutorial(const InGameMenu* menu) : _menu(menu) {}

    void Install() override;
    void Update(float dt) override;

    void LevelLoaded();
    void LevelWillUnload();
    void LevelCompleted(bool alreadyCompleted);
    void OnResolutionChange() { _LayoutTexts(); }

    /// Whether the level is one of the tutorial's.
    bool IsActive() const { return _active; }
    bool HasTexts() const { return !_texts.empty(); }
    InGameMenu::State GetIGMState() const;

    /// Lowers the top of the board's area to below the texts.
    void GetGridLayout(engine::Rect& area) const;

    void ShowWrongCellPopup(const std::string& text);

    /// Not opened.
    static knUIPopup* WrongCellPopup(const std::string& text);

    bool UICallback(const std::string& action) const { return action == "wrong_cell:ok"; }

private:
    bool _IsGuidedLevel() const;
    int _CountCompletedLevels() const;
    bool _MustShowHardText() const;
    std::vector<std::string> _GetScript() const;
    void _HighlightFilledKeepEmpty();
    void _HighlightCells();
    void _CreateTexts(const std::vector<std::string>& script);
    void _LayoutTexts();
    void _SlideTextsIn();
    void _FadeOutTexts();

    const InGameMenu* _menu;
    GMGame* _game = nullptr;
    bool _active = false;
    const Pack* _pack = nullptr;
    std::vector<engine::Ref<knLabel>> _texts;
    bool _texts_dismissed = false;
    engine::Ref<knUIPopup> _wrong_cell_popup;
    std::vector<Coords> _cells_to_fill;
    std::vector<Coords> _cells_to_keep_empty;
};
