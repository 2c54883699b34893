/*
 * Runs one frame of play: moves the board, turns touches into changes of cells, and watches the
 * grid for a win or a mistake. The stroke, the tap on a number and the automatic completion come
 * first; _Play then compares _grid with _last_seen, and _OnGridChanged judges the result within
 * the same frame. Its verdict solves the level or may start one of two optional timers, which then
 * advance frame by frame until cells are completed or the error hint is due.
 */
#include "framework/ui/knButtonLayerSelector.h"
#include "framework/ui/knGraphics.h"
#include "game/model/Level.h"
#include "game/model/SaveData.h"
#include "game/model/Sounds.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"

using namespace engine;

namespace {

// Both leave the player time to go on tapping: a cell passes through mercury on its way to empty.
constexpr float AUTO_COMPLETION_DELAY = 1.0f;
constexpr float ERROR_HINT_DELAY = 1.5f;

constexpr float RECENTER_INSET = 4;

bool IsBoardInFront() {
    return knButtonLayerSelector::Get->GetCurrentLayer() == knButtonLayerSelector::BASE_LAYER;
}

bool IsAutoCompletionOn() {
    return SaveData::Main->rc_correct_with_mercury_only;
}

/// Advances a timer that is running, and tells whether it has passed `delay`.
bool HasRunOut(std::optional<float>& timer, float dt, float delay) {
    return timer && (*timer += dt) > delay;
}

// Takes 4 from one side. In landscape an origin x of 10 becomes 14 while the far corner stays;
// otherwise a height of 100 becomes 96 while the origin stays.
Rect InsetForRecentring(Rect area) {
    if (knGraphics::Get->IsLandscape())
        return Rect::fromCorners(area.origin + Vec2{RECENTER_INSET, 0}, area.max());
    area.size.height -= RECENTER_INSET;
    return area;
}

} // namespace

void GMGame::_Play(float dt) {
    _stats.time += dt;
    _MoveBoard();
    if (!_board->GetNode()->isVisible())
        return;

    const bool strokeChanged = _UpdateStroke();
    if (const std::optional<Input::Number> number = _input.GetTouchedNumber())
        _EmptyRestOfLine(*number);
    if (strokeChanged)
        Sounds::Play(SoundType::GlazikSwitch);

    _CompleteAutomatically(dt);
    if (_grid != _last_seen)
        _OnGridChanged();
    // The hint's popup would come over one that the player has opened and take its input, so it waits for the board.
    if (HasRunOut(_error_timer, dt, ERROR_HINT_DELAY) && IsBoardInFront())
        _hint.Show(true, true);
}

void GMGame::_MoveBoard() {
    // A pinch may have begun during the start animation, so both are counted from where play first sees them.
    if (!_input.IsZooming()) {
        _zoom_start_scale.reset();
    } else if (const float zoom = _input.GetZoom(); zoom > 0) {
        // Fixes the scale that the board would have at zoom 1. A scale of 0.8 first seen at zoom
        // 1.25 gives 0.64, so that frame yields 0.8 again without a jump, and zoom 1.5 yields
        // 0.96.
        _zoom_start_scale = _zoom_start_scale.value_or(_board->GetNode()->getScale() / zoom);
        _board->SetZoom(std::min(*_zoom_start_scale * zoom, _board->GetMaxZoom()), _input.GetZoomCenter());
    }

    if (_input.IsPanning()) {
        const Vec2 offset = _input.GetSwipePosition();
        // The first frame of a pan only records its offset. After that the board moves by the
        // difference, so 10 followed by 14 moves it by 4.
        if (_last_pan_offset && offset != *_last_pan_offset)
            _board->SetPosition(_board->GetNode()->getPosition() + offset - *_last_pan_offset);
        _last_pan_offset = offset;
    } else {
        _last_pan_offset.reset();
    }

    if (!_input.IsZooming() && !_input.IsPanning() && !_input.GetDrag().active)
        _board->ReCenterIfNeeded(InsetForRecentring(GetGridLayout()));
}

bool GMGame::_UpdateStroke() {
    const Input::Drag& drag = _input.GetDrag();
    if (drag.cancelled)
        _CancelStroke();
    // Ending is handled before beginning, so that a drag which starts in the same frame cannot
    // replace a stroke whose moves are not yet in the undo list.
    if (drag.ended && _stroke) {
        _undo.AddMoves(_stroke->Commit());
        _stroke.reset();
    }

    // A finger that came down before play began has no stroke, and paints nothing.
    if (drag.began)
        _stroke.emplace(_grid, _board->GetGlazikSprites(), drag.start);
    if (!_stroke)
        return false;

    const bool changed = _stroke->ReachTo(drag.current);
    if (drag.moved)
        _count_bubble.SetCount(_stroke->GetLength(), drag.finger);
    return changed;
}

void GMGame::_CancelStroke() {
    if (_stroke)
        _stroke->Cancel();
    _stroke.reset();
}

void GMGame::SetCell(Coords cell, CellState state) {
    _grid.At(cell) = state;
    _board->GetGlazikSprites().UpdateSprite(cell, state, true);
}

void GMGame::_EmptyRestOfLine(Input::Number number) {
    const RowColState state = number.kind == LineKind::Row
                                  ? _level->GetRowState(_grid, number.index, IsAutoCompletionOn())
                                  : _level->GetColState(_grid, number.index, IsAutoCompletionOn());
    if (state != RowColState::Complete)
        return;

    std::vector<UndoMove> moves;
    for (const Coords cell : _grid.GetCellsPerType(number.index, number.kind).unset) {
        SetCell(cell, CellState::Empty);
        // The cells in this list were unset, and that is the state which undoing has to bring
        // back.
        moves.push_back({cell, CellState::Unset});
    }
    _undo.AddMoves(std::move(moves));
}

void GMGame::_CompleteAutomatically(float dt) {
    // The setting is tested first, so the timer stands still while automatic completion is off.
    if (!IsAutoCompletionOn() || !HasRunOut(_completion_timer, dt, AUTO_COMPLETION_DELAY))
        return;
    if (const LevelVerdict verdict = _level->IsCorrect(_grid)) {
        for (const Coords cell : verdict.empty_not_marked)
            SetCell(cell, CellState::Empty);
    }
}

void GMGame::_OnGridChanged() {
    _last_seen = _grid;
    _board->GetGrid().UpdateNumbers(_grid, false);
    _hint.UpdateLevelState();
    // Any change of the grid stops both timers, so their delays count from the latest change.
    _completion_timer.reset();
    _error_timer.reset();

    const LevelVerdict verdict = _level->IsCorrect(_grid);
    if (verdict.correct && verdict.empty_not_marked.empty())
        _SetState(GameState::Solved);
    else if (verdict.correct)
        _completion_timer = 0.0f;
    else if (_grid.GetNbValuesSet() == _level->w * _level->h || (verdict.numbers_met && IsAutoCompletionOn()))
        _error_timer = 0.0f;
}
