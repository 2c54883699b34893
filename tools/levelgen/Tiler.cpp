/*
 * Covers a square board by trial and error: it draws a symmetry, then builds fresh boards under it
 * until one is both full and varied. Long glaziks and their bundles go down first, then the gaps
 * are filled from the tightest cell on. Every glazik goes through _Place, which lays it together
 * with its symmetric images or leaves the board as it was, so the grid of taken cells and the list
 * of glaziks stay in step. A board that gets stuck is dropped, not repaired.
 */
#include "tools/levelgen/Tiler.h"

#include <algorithm>
#include <array>
#include <set>

namespace levelgen {
namespace {

constexpr int MIN_LENGTH = 2;
// Boards tried under one symmetry before another is drawn.
constexpr int TRIES_PER_SYMMETRY = 300;
constexpr int TRIES_PER_GAP = 10;
// Thrown again for each further neighbour, so long bundles are rare.
constexpr int BUNDLE_PERCENT = 45;
/// A glazik that ends against a wall or a neighbour leaves no awkward gap there.
constexpr int FLUSH_PERCENT = 85;
/// A smaller board is hard to cover without stubs, the glaziks of the least length.
constexpr int SMALLEST_SIZE_TO_SHUN_STUBS = 6;

// What makes a layout look varied.
constexpr int MAX_GLAZIKS_PER_RAREST_DIRECTION = 9;
constexpr int SIZE_PER_FURTHER_LENGTH = 3;
constexpr int MIN_HORIZONTAL_PERCENT = 33;
constexpr int MAX_HORIZONTAL_PERCENT = 67;
constexpr int LARGEST_CRAMPED_SIZE = 6;
constexpr int MAX_STUB_PERCENT = 35;
constexpr int MAX_CRAMPED_STUB_PERCENT = 60;

constexpr std::array DIRECTIONS = {Direction::Left, Direction::Right, Direction::Down, Direction::Up};

// A motion is a mirror flag and a number of quarter turns. Staying put is left out of these lists,
// as _Place adds the glazik itself.
constexpr std::array HALF_TURN = {Motion{false, 2}};
constexpr std::array PINWHEEL = {Motion{false, 1}, Motion{false, 2}, Motion{false, 3}};
constexpr std::array MIRROR = {Motion{true, 0}};

std::span<const Motion> PickSymmetry(int size, Dice& dice) {
    // On an odd board, the glazik on the centre cell would cross its own quarter-turned image.
    const std::span<const Motion> fourfold = size % 2 == 0 ? PINWHEEL : std::span<const Motion>(HALF_TURN);
    // Four of the eight entries are empty, which means no symmetry. On an odd board the half turn
    // holds three entries instead of two.
    const std::array<std::span<const Motion>, 8> choices = {{{}, {}, {}, {}, HALF_TURN, HALF_TURN, fourfold, MIRROR}};
    return dice.Pick(choices);
}

Coords Step(Coords cell, Direction direction, int distance = 1) {
    return {cell.x + distance * GetXDisplacement(direction), cell.y + distance * GetYDisplacement(direction)};
}

// Glaziks are straight, so their two ends settle which cells they cover. The ends are put in order
// first, because a half turn swaps bulb and tip.
bool CoverTheSameCells(const Glazik& a, const Glazik& b) {
    return std::minmax(a.cells.front(), a.cells.back()) == std::minmax(b.cells.front(), b.cells.back());
}

} // namespace

std::vector<Glazik> Tiler::Tile(int size, Dice& dice) {
    for (;;) {
        // A symmetry gets many tries, or the layouts that close up easily would crowd out the others.
        const std::span<const Motion> images = PickSymmetry(size, dice);
        for (int attempt = 0; attempt < TRIES_PER_SYMMETRY; ++attempt) {
            // Each attempt starts with an empty board but goes on with the same dice, so it
            // differs from the last one.
            Tiler tiler(size, images, dice);
            tiler._LayLongGlaziks();
            if (tiler._FillGaps() && tiler._LooksVaried()) {
                SortByBulb(tiler._glaziks);
                return std::move(tiler._glaziks);
            }
        }
    }
}

Tiler::Tiler(int size, std::span<const Motion> images, Dice& dice)
    : _size(size), _images(images), _dice(dice), _taken(size * size, false) {}

void Tiler::_LayLongGlaziks() {
    // Chance alone would seldom find the glazik that lies symmetrically across the centre cell.
    if (!_images.empty() && _size % 2 == 1) {
        // The bulb lies `reach` cells before the centre and the tip as many past it. On size 7, a
        // reach of 2 gives length 5, centred on (3, 3).
        const int reach = _dice.Between(1, _size / 2 - 1);
        const Direction direction = _dice.Pick(DIRECTIONS);
        const Coords bulb = Step({_size / 2, _size / 2}, direction, -reach);
        _Place({bulb.x, bulb.y, direction, 2 * reach + 1, 0});
    }

    // On size 10 the long glaziks have 6 to 8 cells.
    const int minLength = _size / 2 + 1;
    const int maxLength = std::max(minLength + 1, _size - _size / 5);
    // A glazik brings its images along, so a symmetry gets fewer tries: on size 8, eight without
    // one, but two with the pinwheel. A failed draw uses up a try as well.
    for (int left = _size / (1 + static_cast<int>(_images.size())); left > 0; --left) {
        // Braces guarantee that x is thrown before y. In a plain call the order would be up to the
        // compiler, and the same seed could give other levels.
        const Coords cell{_dice.Below(_size), _dice.Below(_size)};
        if (const auto glazik = _DrawThrough(cell, minLength, maxLength); glazik && _Place(*glazik))
            _LayBundleBeside(*glazik);
    }
}

void Tiler::_LayBundleBeside(Glazik glazik) {
    const Direction aside = IsHorizontal(glazik.direction) ? Direction::Down : Direction::Right;
    const int side = _dice.Toss() ? 1 : -1;
    // The neighbours are all as long, or form a stair; they all point the same way, or alternate.
    const int shortening = _dice.Below(2);
    const bool alternates = _dice.Toss();

    // A neighbour must keep at least 3 cells, so a bundle adds no stubs.
    while (glazik.length - shortening > MIN_LENGTH && _dice.Chance(BUNDLE_PERCENT)) {
        // When alternating, the next bulb lies beside the last tip and points back, so both
        // glaziks run along the same stretch.
        const Coords bulb = Step(alternates ? glazik.cells.back() : glazik.cells.front(), aside, side);
        const Direction direction = alternates ? GetOpposite(glazik.direction) : glazik.direction;
        glazik = Glazik(bulb.x, bulb.y, direction, glazik.length - shortening, 0);
        if (!_Place(glazik))
            return;
    }
}

bool Tiler::_FillGaps() {
    const int maxLength = _size / 2 + 1;
    // Each glazik laid covers the cell it was drawn through, so the loop ends: either no cell is
    // free, or a gap has withstood all its tries.
    while (const std::optional<Coords> cell = _FindTightestFreeCell()) {
        bool placed = false;
        for (int attempt = 0; attempt < TRIES_PER_GAP && !placed; ++attempt) {
            // Stubs are a last resort: a board full of them looks like rubble.
            const bool shunStubs = _size >= SMALLEST_SIZE_TO_SHUN_STUBS && attempt < TRIES_PER_GAP / 2;
            // From size 6 on, tries 0 to 4 ask for 3 cells or more, and tries 5 to 9 also accept
            // 2.
            const int minLength = shunStubs ? MIN_LENGTH + 1 : MIN_LENGTH;
            const std::optional<Glazik> glazik = _DrawThrough(*cell, minLength, maxLength);
            placed = glazik && _Place(*glazik);
        }
        if (!placed)
            return false;
    }
    return true;
}

// Expects a full board, as the horizontal share is taken of all cells.
bool Tiler::_LooksVaried() const {
    std::array<int, DIRECTIONS.size()> perDirection{};
    std::set<int> lengths;
    int horizontalCells = 0;
    int stubs = 0;
    for (const Glazik& glazik : _glaziks) {
        ++perDirection[static_cast<int>(glazik.direction)];
        lengths.insert(glazik.length);
        horizontalCells += IsHorizontal(glazik.direction) ? glazik.length : 0;
        stubs += glazik.length == MIN_LENGTH;
    }

    const int count = static_cast<int>(_glaziks.size());
    const int horizontalPercent = 100 * horizontalCells / (_size * _size);
    const int maxStubPercent = _size > LARGEST_CRAMPED_SIZE ? MAX_STUB_PERCENT : MAX_CRAMPED_STUB_PERCENT;
    // The division rounds down: with 8 glaziks each direction must occur at least once, with 20 at
    // least three times.
    const bool pointsEveryWay = std::ranges::min(perDirection) > count / MAX_GLAZIKS_PER_RAREST_DIRECTION;
    // Size 8 asks for three different lengths.
    const bool mixesLengths = std::ssize(lengths) >= 1 + _size / SIZE_PER_FURTHER_LENGTH;
    const bool balanced = horizontalPercent >= MIN_HORIZONTAL_PERCENT && horizontalPercent <= MAX_HORIZONTAL_PERCENT;
    // Multiplying out avoids rounding: of 20 glaziks on a board larger than 6, at most 7 may be
    // stubs.
    return pointsEveryWay && mixesLengths && balanced && 100 * stubs <= maxStubPercent * count;
}

std::optional<Coords> Tiler::_FindTightestFreeCell() {
    std::optional<Coords> tightest;
    // One more than a cell can have, so that even a cell with four free neighbours is accepted.
    int fewest = static_cast<int>(DIRECTIONS.size()) + 1;
    const int nbCells = _size * _size;
    // A random start keeps ties from always going to the top left. The scan wraps round: on size
    // 4, a start of 14 visits 14, 15, 0, 1 and so on. It stops early at one free neighbour, as
    // _Place strands no cell.
    const int start = _dice.Below(nbCells);
    for (int i = 0; i < nbCells && fewest > 1; ++i) {
        const int index = start + i < nbCells ? start + i : start + i - nbCells;
        if (_taken[index])
            continue;
        const Coords cell{index % _size, index / _size};
        if (const int neighbours = _CountFreeNeighbours(cell); neighbours < fewest) {
            fewest = neighbours;
            tightest = cell;
        }
    }
    return tightest;
}

std::optional<Glazik> Tiler::_DrawThrough(Coords cell, int minLength, int maxLength) {
    const Direction direction = _dice.Pick(DIRECTIONS);
    int behind = 0;
    int ahead = 0;
    // _IsFree also refuses cells off the board, so walls and neighbours both end the count.
    while (_IsFree(Step(cell, direction, -behind - 1)))
        ++behind;
    while (_IsFree(Step(cell, direction, ahead + 1)))
        ++ahead;

    const int longest = std::min(maxLength, behind + 1 + ahead);
    // Past this check the range from minLength to longest is not empty, as the throws below need.
    if (!_IsFree(cell) || longest < minLength)
        return std::nullopt;

    // The better of two throws favours long glaziks.
    const int firstThrow = _dice.Between(minLength, longest);
    const int length = std::max(firstThrow, _dice.Between(minLength, longest));
    // The least and the greatest number of cells between bulb and `cell` that fit. With 3 free
    // behind, 1 ahead and length 4, these are 2, which puts the tip against the obstacle ahead,
    // and 3, which puts the bulb against the one behind.
    const std::array cellsBehind = {std::max(0, length - 1 - ahead), std::min(behind, length - 1)};
    const int offset =
        _dice.Chance(FLUSH_PERCENT) ? _dice.Pick(cellsBehind) : _dice.Between(cellsBehind[0], cellsBehind[1]);
    const Coords bulb = Step(cell, direction, -offset);
    return Glazik(bulb.x, bulb.y, direction, length, 0);
}

/// Lays the glazik and its images, or nothing at all.
bool Tiler::_Place(const Glazik& glazik) {
    // An image that falls on the glazik itself is skipped, or it would find its own cells taken.
    std::vector<Glazik> group{glazik};
    for (const Motion& motion : _images)
        if (Glazik image = motion.Apply(glazik, _size); !CoverTheSameCells(image, glazik))
            group.push_back(std::move(image));

    // Marking one at a time lets an image that crosses an earlier one be noticed. `laid` counts
    // what must be undone.
    std::size_t laid = 0;
    while (laid < group.size() && std::ranges::all_of(group[laid].cells, [this](Coords c) { return _IsFree(c); }))
        _Mark(group[laid++], true);

    // The images have the same surroundings as the glazik itself.
    if (laid < group.size() || _StrandsACell(glazik)) {
        while (laid > 0)
            _Mark(group[--laid], false);
        return false;
    }
    std::ranges::move(group, std::back_inserter(_glaziks));
    return true;
}

void Tiler::_Mark(const Glazik& glazik, bool taken) {
    for (const Coords cell : glazik.cells)
        _taken[cell.y * _size + cell.x] = taken;
}

// A free cell without free neighbours could hold only a glazik of one cell. Just the cells next to
// the new glazik can have lost a neighbour to it.
bool Tiler::_StrandsACell(const Glazik& glazik) const {
    for (const Coords cell : glazik.cells)
        for (const Direction direction : DIRECTIONS)
            if (const Coords next = Step(cell, direction); _IsFree(next) && _CountFreeNeighbours(next) == 0)
                return true;
    return false;
}

bool Tiler::_IsFree(Coords cell) const {
    // The bounds come first, as they guard the index.
    return cell.x >= 0 && cell.x < _size && cell.y >= 0 && cell.y < _size && !_taken[cell.y * _size + cell.x];
}

int Tiler::_CountFreeNeighbours(Coords cell) const {
    return static_cast<int>(std::ranges::count_if(DIRECTIONS, [&](Direction d) { return _IsFree(Step(cell, d)); }));
}

} // namespace levelgen
