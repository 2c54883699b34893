/*
 * Turns, writes out and compares drafts. Fingerprint brings all of these together: it applies each
 * Motion to every glazik, sorts the result, writes it as level text and keeps the smallest of the
 * eight texts.
 */
#include "tools/levelgen/Draft.h"

#include <algorithm>
#include <array>

namespace levelgen {
namespace {

// TURNED is indexed by the value of Direction, so its order must match that enum.
constexpr int NB_QUARTER_TURNS = 4;

/// What a clockwise quarter turn makes of left, right, down and up.
constexpr std::array TURNED = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};

} // namespace

Glazik Motion::Apply(const Glazik& glazik, int size) const {
    Coords bulb{mirrored ? size - 1 - glazik.x : glazik.x, glazik.y};
    // A flip from left to right leaves up and down as they are.
    Direction direction = mirrored && IsHorizontal(glazik.direction) ? GetOpposite(glazik.direction) : glazik.direction;
    for (int turn = 0; turn < quarter_turns; ++turn) {
        // On a board of size 5, a bulb at (1, 0) goes to (4, 1).
        bulb = {size - 1 - bulb.y, bulb.x};
        direction = TURNED[static_cast<int>(direction)];
    }
    return {bulb.x, bulb.y, direction, glazik.length, glazik.filled};
}

LevelDef Draft::ToLevelDef() const {
    std::string text = std::to_string(glaziks.size());
    // Generic, so that the masks are written as unsigned numbers.
    const auto append = [&](auto number) { text += ' ' + std::to_string(number); };
    for (const Glazik& glazik : glaziks)
        for (const int number : {glazik.x, glazik.y, static_cast<int>(glazik.direction), glazik.length, glazik.filled})
            append(number);
    append(row_mask);
    append(column_mask);
    return {size, size, std::move(text)};
}

std::string Draft::Fingerprint() const {
    std::vector<std::string> texts;
    for (const bool mirrored : {false, true}) {
        for (int turns = 0; turns < NB_QUARTER_TURNS; ++turns) {
            // Its masks stay 0, which keeps hidden numbers out of the comparison.
            Draft image{size};
            for (const Glazik& glazik : glaziks)
                image.glaziks.push_back(Motion{mirrored, turns}.Apply(glazik, size));
            // A motion changes the reading order, so without this, equal boards could give
            // different texts.
            SortByBulb(image.glaziks);
            texts.push_back(image.ToLevelDef().text);
        }
    }
    return std::ranges::min(texts);
}

void SortByBulb(std::vector<Glazik>& glaziks) {
    std::ranges::sort(glaziks, {}, [](const Glazik& glazik) { return std::pair(glazik.y, glazik.x); });
}

} // namespace levelgen
