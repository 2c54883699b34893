/*
 * Judges a player's grid against the level. The row and column states compare mercury counts with
 * the numbers of the lines, IsCorrect checks the grid against both the numbers and the solution,
 * and GetIncorrectCoords lists the marks that contradict the solution.
 */
#include "game/model/Level.h"

#include "game/model/LevelState.h"

GlazikSection Level::GetGlazikSection(Coords cell) const {
    const Glazik* glazik = GetGlazik(cell);
    // A cell outside any tube also answers Bulb, and so does the only cell of a tube of length 1,
    // as the bulb is tested first.
    if (!glazik || cell == glazik->cells.front())
        return GlazikSection::Bulb;
    return cell == glazik->cells.back() ? GlazikSection::Tip : GlazikSection::Middle;
}

RowColState Level::GetRowState(const LevelState& state, int row, bool lenient) const {
    const auto [empty, mercury] = state.GetRowValues(row);
    return _RowColState(row_numbers[row] < 0, empty, mercury, row_numbers[row], w, lenient);
}

RowColState Level::GetColState(const LevelState& state, int column, bool lenient) const {
    const auto [empty, mercury] = state.GetColValues(column);
    return _RowColState(column_numbers[column] < 0, empty, mercury, column_numbers[column], h, lenient);
}

RowColState Level::_RowColState(bool hidden, int empty, int mercury, int number, int length, bool lenient) {
    // Must come first: a hidden number is negative, so any count would be TooMany.
    if (hidden)
        return RowColState::Hidden;
    if (mercury > number)
        return RowColState::TooMany;

    const bool allSet = mercury + empty == length;
    // With number 3 in a line of 5 cells, 3 mercury and 1 empty are Complete if lenient, else
    // Undecided; 2 mercury and 3 empty are TooFew.
    if (mercury == number)
        return lenient || allSet ? RowColState::Complete : RowColState::Undecided;
    return allSet ? RowColState::TooFew : RowColState::Undecided;
}

LevelVerdict Level::IsCorrect(const LevelState& state) const {
    LevelVerdict verdict;
    if (h == 0)
        return verdict;

    // No count equals a hidden number, so a hidden number is never met.
    for (int y = 0; y < h; ++y)
        verdict.numbers_met &= state.GetRowValues(y).mercury == row_numbers[y];
    for (int x = 0; x < w; ++x)
        verdict.numbers_met &= state.GetColValues(x).mercury == column_numbers[x];

    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const CellState played = state.At({x, y});
            const CellState wanted = GetSolution({x, y});
            // Only mercury matters here: an Unset cell passes for an Empty one, so the player
            // needn't mark the empties.
            verdict.correct &= (played == CellState::Mercury) == (wanted == CellState::Mercury);
            // Mercury on a cell that should be empty also lands among those not marked.
            if (wanted == CellState::Empty)
                (played == CellState::Empty ? verdict.empty_marked : verdict.empty_not_marked).push_back({x, y});
        }
    }
    return verdict;
}

std::vector<Coords> Level::GetIncorrectCoords(const LevelState& state) const {
    std::vector<Coords> wrong;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (const CellState played = state.At({x, y}); played != CellState::Unset && played != GetSolution({x, y}))
                wrong.push_back({x, y});
    return wrong;
}
