#pragma once

#include <compare>
#include <iosfwd>
#include <limits>
#include <vector>

/// The position of a cell: column `x` from the left, row `y` from the top. Ordered by x, then by y.
struct Coords {
    int x = 0;
    int y = 0;

    /// Stands for "no cell".
    static const Coords Invalid;

    friend constexpr auto operator<=>(const Coords&, const Coords&) = default;

    /// The cells of a straight line that starts here, both ends included. When `to` is in another column the line
    /// stays in this row, whatever row `to` is in. Reports an invalid end and answers no cells.
    std::vector<Coords> FindListOfCoordsInLine(Coords to) const;
};

inline constexpr Coords Coords::Invalid{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};

std::ostream& operator<<(std::ostream& stream, Coords cell);
