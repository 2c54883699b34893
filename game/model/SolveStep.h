#pragma once

#include "game/model/CellState.h"
#include "game/model/Coords.h"
#include "game/model/LineKind.h"

struct Glazik;

/// The solver's rules of deduction.
enum class SolveAlgo {
    GlazikFurtherIsFilled = 0, ///< Mercury further up a glazik fills the cells below it.
    GlazikCloserIsEmpty = 1,   ///< An empty cell empties the rest of its glazik, up to the tip.
    RCOnlyFilledToSet = 2,     ///< A line needs every cell that it has left.
    RCOnlyEmptyToSet = 3,      ///< A line has its mercury, so the rest is empty.
    RCFilledInAnyCase = 4,     ///< The rest of a line can't hold all its mercury, so a glazik along it holds some.
    RCEmptyInAnyCase = 5,      ///< A glazik along a line is longer than the mercury that is still to come.
};

inline constexpr int NB_SOLVE_ALGOS = 6;

/// How hard a rule is to see; 0 for an unknown one.
int GetSolveAlgoScore(SolveAlgo algo);

/// What justifies a deduction, and what a hint highlights: a glazik, or a row or column.
struct HelperItem {
    enum class Kind { Glazik = 1, Line = 2 };

    explicit HelperItem(const Glazik* tube) : kind(Kind::Glazik), glazik(tube) {}
    HelperItem(LineKind lineKind, int lineIndex) : kind(Kind::Line), line(lineKind), index(lineIndex) {}

    Kind kind;
    const Glazik* glazik = nullptr;
    LineKind line = LineKind::None;
    int index = -1;
};

/// One cell that a rule has proved.
struct SolveStep {
    Coords cell;
    CellState value;
    SolveAlgo algo;
    HelperItem reason;
};
