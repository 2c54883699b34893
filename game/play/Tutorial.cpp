/*
 * Runs the lessons from level load to unload. LevelLoaded decides whether the level belongs to the
 * tutorial, sorts its cells, creates the texts for its lesson and slides them in; LevelCompleted
 * fades them out and LevelWillUnload removes them. In between, Update compares the player's grid
 * with the cells that must stay empty, and that list is filled on guided levels only. Outside the
 * tutorial the same path shows a single notice for hard levels, or no text.
 */
#include "game/play/Tutorial.h"

#include "engine/actions/Actions.h"
#include "framework/core/knGame.h"
#include "framework/core/knGenerics.h"
#include "framework/services/knAnalytics.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUIPopup.h"
#include "game/menus/GMMainMenu.h"
#include "game/model/Level.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"
#include "game/play/Landscape.h"

using namespace engine;

namespace {

/// What each tutorial level teaches, by its index.
enum class Lesson { Numbers = 0, FillFromBulb = 1, TipImpliesBulb = 2, EmptyCells = 3 };

// The first hard level of the game always has its notice.
constexpr const char* HARD_NOTICE_PACK = "A";
constexpr int HARD_NOTICE_LEVEL = 60;

constexpr int TEXT_Z = -6;
constexpr float TEXT_WIDTH = 0.9f;
constexpr float TEXT_FADE_OUT_TIME = 0.3f;

const std::string& Text(const char* id) {
    return knLoc::Get->GetText(id);
}

// The level's index is cast unchecked, so this has a meaning only on a tutorial level, where it
// runs from 0 to 3.
Lesson CurrentLesson() {
    return static_cast<Lesson>(GMGame::_s_level_id);
}

} // namespace

void Tutorial::Install() {
    knManager::Install();
    // The parent must be the GMGame whose level, board and highlighter the other methods use.
    _game = dynamic_cast<GMGame*>(GetParent());
    if (!_game)
        knLog::Error("must have a gmgame");
}

void Tutorial::LevelLoaded() {
    _pack = Packs::Get->GetClassicPack(0);
    _active = _pack && _pack->GetId() == GMGame::_s_pack_id && GMGame::_s_level_id < NB_TUTO_LEVELS;
    // The begin event goes out on every load of a tutorial level until one of them has been
    // completed.
    if (_active && _CountCompletedLevels() == 0) {
        knAnalytics::Get->AddEvent(knAnalytics::EventTutorialBegin);
        knAnalytics::Get->AddEvent("tutostart_infos", "instant", knGame::_googleplay_instant ? "1" : "0");
    }

    // The cells are sorted before the script is made, because the first lesson's text states how
    // many there are to fill.
    _cells_to_fill.clear();
    _cells_to_keep_empty.clear();
    if (_IsGuidedLevel())
        _HighlightFilledKeepEmpty();

    _CreateTexts(_GetScript());
    _LayoutTexts();
    _SlideTextsIn();
    // The texts need their final heights by now, since GetGridLayout measures them. The slide has
    // shifted them only sideways, which leaves those heights as they were.
    _game->TutorialLayoutGrid();
}

void Tutorial::LevelWillUnload() {
    for (knLabel* text : std::exchange(_texts, {}))
        text->removeFromParent();
    // With this list empty, Update takes nothing back until the next level has filled it.
    _cells_to_keep_empty.clear();
    _game->GetHighlighter().Stop();
}

void Tutorial::LevelCompleted(bool alreadyCompleted) {
    // Closing runs on_close, which clears the member. The local reference keeps the popup alive
    // until Close has returned.
    if (const Ref<knUIPopup> popup = _wrong_cell_popup)
        popup->Close();
    // Sent when a level solved for the first time brings the count to four; the save must already
    // include that level. Replaying a level later sends nothing.
    if (_active && !alreadyCompleted && _CountCompletedLevels() == NB_TUTO_LEVELS)
        knAnalytics::Get->AddEvent(knAnalytics::EventTutorialComplete);
    _FadeOutTexts();
}

InGameMenu::State Tutorial::GetIGMState() const {
    return _IsGuidedLevel() ? InGameMenu::State::Reduced : InGameMenu::State::Full;
}

bool Tutorial::_IsGuidedLevel() const {
    return _active && CurrentLesson() <= Lesson::FillFromBulb;
}

int Tutorial::_CountCompletedLevels() const {
    const PackSave* progress = SaveData::Main->GetPackSave(_pack);
    int count = 0;
    for (int level = 0; level < NB_TUTO_LEVELS; ++level)
        count += progress->IsCompletedLevel(level) ? 1 : 0;
    return count;
}

bool Tutorial::_MustShowHardText() const {
    const Pack* pack = Packs::Get->GetPack(GMGame::_s_pack_id);
    if (!pack || !pack->IsHard(Pack::GetSubPackId(GMGame::_s_level_id)))
        return false;
    // The notice shows on hard levels until played_hard is set in the save. The one fixed level
    // shows it even after that.
    return !SaveData::Main->played_hard ||
           (pack->GetId() == HARD_NOTICE_PACK && GMGame::_s_level_id == HARD_NOTICE_LEVEL);
}

std::vector<std::string> Tutorial::_GetScript() const {
    if (!_active)
        return _MustShowHardText() ? std::vector{"\n" + Text("tutohard")} : std::vector<std::string>{};

    switch (CurrentLesson()) {
    case Lesson::Numbers:
        return {"\n" + Text("welcome") + "\n" + Text("tutointro"), Text("tutonumbers"),
                knGenerics::Replace(Text("tutofill"), "<nb>", std::to_string(_cells_to_fill.size()))};
    case Lesson::FillFromBulb:
        return {"\n" + Text("tutofillfrombase"), Text("tutofillcorrectly")};
    case Lesson::TipImpliesBulb:
        return {"\n" + Text("tutofillbaseaftertip"), Text("tutohelp")};
    case Lesson::EmptyCells:
        return {"\n" + Text("tutoempty"), Text("tutohelp")};
    }
    return {};
}

void Tutorial::_CreateTexts(const std::vector<std::string>& script) {
    _texts_dismissed = false;
    for (const std::string& line : script) {
        knLabel* text = knLabel::create(line, TextAlignment::Center);
        text->setName("tuto text");
        text->setAnchorPoint(TOP_CENTER);
        _game->addChild(text, TEXT_Z);
        _texts.emplace_back(text);
    }
}

// Stacks the texts downwards from the top of the board's area. The line width is set in unscaled
// units: at a width of 1000 and a scale of 0.5 it is 1000 * 0.9 / 0.5 = 1800, or 900 on the
// screen. It is set before the height is read, because the wrapping decides the height.
void Tutorial::_LayoutTexts() {
    const float screenWidth = knGraphics::Get->GetSafeSize().width;
    const float scale = knUIPopup::ScaleDependingOnFontAndAspectRatio(Landscape::GetFontScale());
    float top = _menu->GetBoardArea().maxY();
    for (knLabel* text : _texts) {
        // A slide that went on from here would carry the text off the screen.
        text->stopAllActions();
        // Texts that have been faded out stay invisible when a change of resolution lays them out
        // again.
        text->setOpacity(_texts_dismissed ? 0 : OPAQUE);
        text->setScale(scale);
        text->setMaxLineWidth(screenWidth * TEXT_WIDTH / scale);
        text->setPosition({screenWidth / 2, top});
        top -= text->getContentSize().height * scale;
    }
}

void Tutorial::_SlideTextsIn() {
    const Vec2 slide{knGraphics::Get->GetSafeSize().width, 0};
    // Three texts start at 1, 3 and 5 seconds, and each takes half a second to arrive.
    float delay = TUTO_TEXT_DELAY_START;
    for (knLabel* text : _texts) {
        text->setOpacity(0);
        // Each text starts one screen width to the right and moves back by the same amount, so it
        // ends where _LayoutTexts put it.
        text->setPosition(text->getPosition() + slide);
        TimedAction* move =
            knTween::Tween(actions::moveBy(TUTO_TEXT_ANIM_DURATION, -slide), GMMainMenu::BUTTON_APPEAR_TWEEN);
        text->runAction(actions::sequence(
            {actions::delay(delay), actions::spawn({actions::fadeTo(TUTO_TEXT_ANIM_DURATION, OPAQUE), move})}));
        delay += TUTO_TEXT_DELAY_EACH;
    }
}

void Tutorial::_FadeOutTexts() {
    _texts_dismissed = true;
    for (knLabel* text : _texts) {
        // A quick player may be done before the last text has come.
        text->stopAllActions();
        text->runAction(actions::fadeTo(TEXT_FADE_OUT_TIME, 0));
    }
}

// The lowest text sets the limit: with the area starting at 100 and a text's bottom edge at 700,
// the height is at most 600. Without texts the area stays as it is.
void Tutorial::GetGridLayout(Rect& area) const {
    for (const knLabel* text : _texts)
        area.size.height = std::min(area.size.height, knScenix::ComputeWorldBox(text).minY() - area.minY());
}

// Puts every cell of the solution in one of two lists: mercury to fill, anything else to keep
// empty.
void Tutorial::_HighlightFilledKeepEmpty() {
    const Level& level = *_game->GetLevel();
    for (int y = 0; y < level.h; ++y) {
        for (int x = 0; x < level.w; ++x)
            (level.GetSolution({x, y}) == CellState::Mercury ? _cells_to_fill : _cells_to_keep_empty).push_back({x, y});
    }
}

void Tutorial::_HighlightCells() {
    for (const Coords cell : _cells_to_fill)
        _game->GetHighlighter().HighlightGridCell(_game->GetBoard(), cell, HLBlinkMode::Blink);
}

void Tutorial::Update(float) {
    // Checking the grid on each update catches wrong mercury however it was placed, but only
    // during play and while the saved setting asks for it.
    if (!_game || _game->GetState() != GameState::Playing || !SaveData::Main->rc_correct_with_mercury_only)
        return;

    bool tookBack = false;
    // Beyond the two guided levels this list is empty, so the method ends before it reaches
    // CurrentLesson.
    for (const Coords cell : _cells_to_keep_empty) {
        if (_game->GetLevelState().At(cell) == CellState::Mercury) {
            _game->SetCell(cell, CellState::Unset);
            tookBack = true;
        }
    }
    if (!tookBack)
        return;

    // However many cells were taken back in this update, the player gets one popup.
    ShowWrongCellPopup(CurrentLesson() == Lesson::FillFromBulb
                           ? Text("tutofillfrombase") + "\n" + Text("tutofillcorrectly")
                           : Text("tutomistap"));
    _HighlightCells();
}

void Tutorial::ShowWrongCellPopup(const std::string& text) {
    knUIPopup* popup = WrongCellPopup(text);
    // The callback uses this object, so the tutorial has to outlive the open popup.
    popup->params.on_close = [this] { _wrong_cell_popup = nullptr; };
    _wrong_cell_popup = popup->Open();
}

knUIPopup* Tutorial::WrongCellPopup(const std::string& text) {
    knUIPopup* popup = knUIPopup::Create("tutorial:wrong_cell");
    popup->params.text = text;
    popup->params.buttons = knUIPopupButtons::Ok;
    popup->params.tap_outside_closes = true;
    return popup;
}
