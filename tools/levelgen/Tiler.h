#pragma once

#include "tools/levelgen/Dice.h"
#include "tools/levelgen/Draft.h"

#include <optional>
#include <span>

namespace levelgen {

/// Covers a square with empty glaziks the way a person would draw it: a few long ones first, some of them side by
/// side, then the gaps; and about every other time with a symmetry.
class Tiler {
public:
    /// A layout with all four directions, mixed lengths and no glazik of one cell, sorted by bulb.
    static std::vector<Glazik> Tile(int size, Dice& dice);

private:
    /// `images` are the motions, besides staying put, that map the layout onto itself.
    Tiler(int size, std::span<const Motion> images, Dice& dice);

    void _LayLongGlaziks();
    void _LayBundleBeside(Glazik glazik);
    bool _FillGaps();
    bool _LooksVaried() const;

    std::optional<Coords> _FindTightestFreeCell();
    std::optional<Glazik> _DrawThrough(Coords cell, int minLength, int maxLength);
    bool _Place(const Glazik& glazik);
    void _Mark(const Glazik& glazik, bool taken);
    bool _StrandsACell(const Glazik& glazik) const;
    bool _IsFree(Coords cell) const;
    int _CountFreeNeighbours(Coords cell) const;

    int _size;
    std::span<const Motion> _images;
    Dice& _dice;
    std::vector<char> _taken;
    std::vector<Glazik> _glaziks;
};

} // namespace levelgen
