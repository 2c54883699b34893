/*
 * Turns a level's text into a puzzle. The text is read as a stream of integers: a count, five
 * numbers for each glazik, then the row mask and the column mask. Both constructors end in
 * `_Init`, which sizes the grids, places the glaziks in list order and hides numbers last.
 * `_Place` fills the owners, the solution and the line numbers together, so they agree with each
 * other.
 */
#include "framework/core/knLog.h"
#include "game/model/Level.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace {

constexpr int MASK_BITS = 32;

/// The integers of a level text, one after the other.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : _rest(text) {}

    /// Nothing at the end of the text, and from the first word on that is no 32-bit integer.
    std::optional<int> Next() {
        // The search gives npos when only blanks are left. The minimum turns that into the
        // remaining length, as a prefix longer than the view must not be removed.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\n\v\f\r"), _rest.size()));
        // `from_chars` takes a minus sign but no plus, so "+5" needs its sign dropped first.
        if (_rest.starts_with('+'))
            _rest.remove_prefix(1);
        int number = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (error != std::errc())
            return std::nullopt;
        // Only the characters that were read go away: "7x" gives 7, and the next call stops at the
        // x.
        _rest.remove_prefix(end - _rest.data());
        return number;
    }

private:
    std::string_view _rest;
};

bool IsPossibleExtent(int value) {
    return value >= 0 && value <= Level::MAX_SIZE;
}

/// Reads the count and that many glaziks. False when the text doesn't hold them all.
bool ReadGlaziks(NumberReader& reader, std::vector<Glazik>& glaziks) {
    // A count of zero or less reads no glazik and still succeeds; the masks then follow directly.
    const std::optional<int> count = reader.Next();
    if (!count)
        return false;

    for (int i = 0; i < *count; ++i) {
        std::array<int, 5> fields{};
        for (int& field : fields) {
            const std::optional<int> number = reader.Next();
            if (!number)
                return false;
            field = *number;
        }
        // A glazik lists its cells as it is made, so wild numbers must not get that far.
        const auto [x, y, direction, length, filled] = fields;
        // All five numbers are consumed by now, so leaving out one glazik keeps the reading in
        // step for the next. The direction is not checked here but in `_HasRoomFor`.
        if (IsPossibleExtent(x) && IsPossibleExtent(y) && IsPossibleExtent(length))
            glaziks.emplace_back(x, y, static_cast<Direction>(direction), length, filled);
        else
            knLog::Error("glazik at (%d, %d) does not fit in the grid", x, y);
    }
    return true;
}

void HideNumbers(std::vector<int>& numbers, std::uint32_t mask) {
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if ((mask >> (i % MASK_BITS)) & 1u)
            numbers[i] = Level::HIDDEN_NUMBER;
}

} // namespace

Level::Level(const LevelDef& def) {
    NumberReader reader(def.text);
    std::vector<Glazik> list;
    if (!ReadGlaziks(reader, list))
        knLog::Error("incomplete level text");
    // A text that ends after the glaziks gives mask 0, which hides nothing. The reader yields
    // signed numbers, so a mask with its top bit set is written as a negative one: -1 hides every
    // line.
    const auto rowMask = static_cast<std::uint32_t>(reader.Next().value_or(0));
    const auto columnMask = static_cast<std::uint32_t>(reader.Next().value_or(0));
    _Init(def.width, def.height, std::move(list), rowMask, columnMask);
}

Level::Level(int width, int height, std::vector<Glazik> list, std::uint32_t rowMask, std::uint32_t columnMask) {
    _Init(width, height, std::move(list), rowMask, columnMask);
}

void Level::_Init(int width, int height, std::vector<Glazik> list, std::uint32_t rowMask, std::uint32_t columnMask) {
    // Leaving here keeps `w` and `h` at 0 and the lists empty. A size of 0 is itself accepted.
    if (!IsPossibleExtent(width) || !IsPossibleExtent(height)) {
        knLog::Error("invalid level size %dx%d", width, height);
        return;
    }

    w = width;
    h = height;
    owners.Init(w, h, nullptr);
    solution.Init(w, h, CellState::Unset);
    row_numbers.assign(h, 0);
    column_numbers.assign(w, 0);

    // The owner grid points into the list, which therefore must not move as it grows.
    glaziks.reserve(list.size());
    for (Glazik& glazik : list) {
        if (_HasRoomFor(glazik))
            _Place(std::move(glazik));
        else
            knLog::Error("glazik at (%d, %d) does not fit in the grid", glazik.x, glazik.y);
    }

    // Hiding must follow placement, which adds to the numbers: a -1 set earlier would be counted
    // up to 1 by two mercury cells.
    HideNumbers(row_numbers, rowMask);
    HideNumbers(column_numbers, columnMask);
    _ReportUncoveredCells();
}

bool Level::_HasRoomFor(const Glazik& glazik) const {
    // The direction was cast from an unchecked integer, so it can hold a value outside the
    // enumeration.
    const bool hasDirection = glazik.direction >= Direction::Left && glazik.direction <= Direction::Up;
    // The bounds come before `GetGlazik`, which indexes the grid without a check.
    return hasDirection && !glazik.cells.empty() && std::ranges::all_of(glazik.cells, [this](Coords cell) {
               return cell.x >= 0 && cell.x < w && cell.y >= 0 && cell.y < h && !GetGlazik(cell);
           });
}

void Level::_Place(Glazik glazik) {
    glazik.index = static_cast<int>(glaziks.size());
    // The grid must point at the element in `glaziks`, not at the parameter, which is gone after
    // the call.
    const Glazik& placed = glaziks.emplace_back(std::move(glazik));
    for (int i = 0; const auto [x, y] : placed.cells) {
        // The first `filled` cells of the list hold the mercury: of 5 cells with `filled` 2, cells
        // 0 and 1 are mercury and three are empty.
        const bool isMercury = i++ < placed.filled;
        owners[y][x] = &placed;
        solution[y][x] = isMercury ? CellState::Mercury : CellState::Empty;
        row_numbers[y] += isMercury;
        column_numbers[x] += isMercury;
    }
}

// A cell reported here stays unset in the solution and adds to no line number.
void Level::_ReportUncoveredCells() const {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!GetGlazik({x, y}))
                knLog::Error("a glazik is missing on this cell");
}
