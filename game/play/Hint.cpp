/*
 * Looks for a mistake in the grid, or else for the next step that can be deduced, lights up the
 * cells and explains it in a popup. Show tries wrong lines, wrong glaziks, wrong cells and then
 * the solver, and _state remembers which of them is on display. Closing the popup leaves _state
 * and the highlights as they are; another click or a change of the grid clears them. The solver's
 * steps are kept until the grid changes, so showing the hint again does not solve again.
 */
#include "game/play/Hint.h"

#include "framework/core/knGenerics.h"
#include "framework/core/knLoc.h"
#include "framework/ui/knUIPopup.h"
#include "game/model/Level.h"
#include "game/model/Solver.h"
#include "game/model/Sounds.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"
#include "game/play/Landscape.h"

namespace {

const std::string& Text(const char* id) {
    return knLoc::Get->GetText(id);
}

/// The rule that mercury rises from the bulb, and then what follows from it.
std::string AfterBulbRule(const char* id) {
    return Text("tutofillfrombase") + " " + Text(id);
}

/// What a line's number says, and then what follows from it.
std::string AfterLineNumber(int number, const char* id) {
    return knGenerics::Replace(Text("hint_nbinrc"), "<rcnb>", std::to_string(number)) + " " + Text(id);
}

bool IsWrong(RowColState state) {
    return state == RowColState::TooMany || state == RowColState::TooFew;
}

} // namespace

bool Hint::Clicked() {
    const bool show = _state == State::None;
    Sounds::Play(show ? SoundType::Hint : SoundType::ButtonNormal);
    Show(show, false);
    return show;
}

void Hint::UpdateLevelState() {
    Show(false, false);
    // The steps were worked out for the grid as it was; if kept, they could explain a move that
    // has been made already.
    _steps.clear();
}

void Hint::ClosePopup() {
    // Closing runs on_close, which clears _popup, so this second reference keeps the popup alive
    // until Close returns.
    if (const engine::Ref<knUIPopup> popup = _popup)
        popup->Close();
}

void Hint::Show(bool show, bool skipIfLineError) {
    // Nothing is done if the hint is already as asked. A search that found nothing leaves
    // State::None, so asking again searches again.
    if (show == (_state != State::None))
        return;
    // Old highlights go before new ones are chosen, because a node that is still lit would refuse
    // another effect.
    _ClearExistingHint();
    _state = State::None;
    if (!show || !_game->GetLevel())
        return;

    if (const std::optional<Line> line = _FindWrongLine())
        _state = skipIfLineError ? State::None : _ShowWrongLine(*line);
    else if (const Glazik* glazik = _FindWrongGlazik())
        _state = _ShowWrongGlazik(glazik);
    else if (const auto cells = _game->GetLevel()->GetIncorrectCoords(_game->GetLevelState()); !cells.empty())
        _state = _ShowWrongCells(cells);
    else
        _state = _ShowSolverStep();
}

std::optional<Hint::Line> Hint::_FindWrongLine() const {
    const Level& level = *_game->GetLevel();
    // Columns are searched before rows, and only the first wrong line is reported.
    for (int x = 0; x < level.w; ++x) {
        if (IsWrong(level.GetColState(_game->GetLevelState(), x, true)))
            return Line{false, x};
    }
    for (int y = 0; y < level.h; ++y) {
        if (IsWrong(level.GetRowState(_game->GetLevelState(), y, true)))
            return Line{true, y};
    }
    return std::nullopt;
}

const Glazik* Hint::_FindWrongGlazik() const {
    // Once every number is met there is no mercury left to add, so an unset cell is as good as empty.
    const LevelState& grid = _game->GetLevelState();
    const bool unsetIsGap = _game->GetLevel()->IsCorrect(grid).numbers_met;
    for (const Glazik& glazik : _game->GetLevel()->glaziks) {
        bool afterGap = false;
        for (const Coords cell : glazik.cells) {
            const CellState state = grid.At(cell);
            // The cells run outwards from the bulb, so mercury, empty, mercury is wrong at the
            // third cell. Unset followed by mercury is let through while the numbers are not met,
            // since that gap can still be filled.
            if (afterGap && state == CellState::Mercury)
                return &glazik;
            afterGap |= state == CellState::Empty || (state == CellState::Unset && unsetIsGap);
        }
    }
    return nullptr;
}

Hint::State Hint::_ShowWrongLine(Line line) {
    _game->GetHighlighter().HighlightRC(_game->GetBoard(), line.row, line.index);
    _OpenPopup("hint_rcerror", line.row);
    return State::WrongLine;
}

Hint::State Hint::_ShowWrongGlazik(const Glazik* glazik) {
    _game->GetHighlighter().HighlightGlazik(_game->GetBoard(), glazik);
    _OpenPopupLoc(AfterBulbRule("hint_glazikincorrect"), GetOrientation(glazik->direction) == Orientation::Horizontal);
    return State::WrongGlazik;
}

Hint::State Hint::_ShowWrongCells(const std::vector<Coords>& cells) {
    for (const Coords cell : cells)
        _game->GetHighlighter().HighlightGridCell(_game->GetBoard(), cell, HLBlinkMode::Blink);
    _OpenPopup("hint_cellerror", false);
    return State::WrongCells;
}

Hint::State Hint::_ShowSolverStep() {
    if (_steps.empty()) {
        Solver solver(_game->GetLevel());
        solver.SetLevelState(_game->GetLevelState());
        _steps = solver.SolveOne();
    }
    if (_steps.empty())
        return State::None;

    // All the steps' cells blink, but the popup gives only the first step's reason.
    for (const SolveStep& step : _steps)
        _game->GetHighlighter().HighlightGlazikCell(_game->GetBoard(), step.cell);
    _Explain(_steps.front());
    return State::SolverStep;
}

void Hint::_Explain(const SolveStep& step) {
    const bool row = step.reason.line == LineKind::Row;
    // A function and not a value, so that the line numbers are read only in the cases whose text
    // names one, and not for a step that rests on a glazik.
    const auto lineNumber = [&] {
        return (row ? _game->GetLevel()->row_numbers : _game->GetLevel()->column_numbers)[step.reason.index];
    };

    switch (step.algo) {
    case SolveAlgo::GlazikFurtherIsFilled:
        _OpenPopupLoc(AfterBulbRule("hint_fillbase"), false);
        break;
    case SolveAlgo::GlazikCloserIsEmpty:
        _OpenPopupLoc(AfterBulbRule("hint_emptyend"), false);
        break;
    case SolveAlgo::RCOnlyFilledToSet:
        _OpenPopupLoc(AfterLineNumber(lineNumber(), "hint_onlyfillremaining"), row);
        break;
    case SolveAlgo::RCOnlyEmptyToSet:
        _OpenPopupLoc(AfterLineNumber(lineNumber(), "hint_onlyemptyremaining"), row);
        break;
    case SolveAlgo::RCFilledInAnyCase:
        _OpenPopup("hint_filledinanycase", row);
        break;
    case SolveAlgo::RCEmptyInAnyCase:
        _OpenPopup("hint_emptyinanycase", row);
        break;
    default:
        knLog::Error("should not happen");
        return;
    }

    // These tints go on the squares, while the blinking is on the glaziks' pictures, so one cell
    // can show both.
    if (step.reason.kind == HelperItem::Kind::Glazik)
        _game->GetHighlighter().HighlightGlazik(_game->GetBoard(), step.reason.glazik);
    else
        _game->GetHighlighter().HighlightRC(_game->GetBoard(), row, step.reason.index);
}

void Hint::_ClearExistingHint() {
    _game->GetHighlighter().Stop();
}

void Hint::_OpenPopup(const char* id, bool row) {
    _OpenPopupLoc(Text(id), row);
}

void Hint::_OpenPopupLoc(const std::string& text, bool row) {
    _OpenPopupLoc(knGenerics::Replace(text, "<RC>", Text(row ? "hint_row" : "hint_column")), knUIPosition::Top);
}

void Hint::_OpenPopupLoc(const std::string& text, knUIPosition position) {
    if (_popup)
        knLog::Error("already a popup opened (hint)");

    knUIPopup* popup = knUIPopup::Create("hint");
    popup->params.text = text;
    popup->params.buttons = knUIPopupButtons::Ok;
    popup->params.position = position;
    popup->params.fullscreen_bg = false;
    popup->params.tap_outside_closes = true;
    popup->params.hide_lower_popups = true;
    // The callback uses this hint, which must therefore last as long as the popup can still close.
    // Clearing _popup is what tells the next hint that none is open.
    popup->params.on_close = [this] { _popup = nullptr; };
    Landscape::KeepTextSmall(popup);
    _popup = popup->Open();
}
