#pragma once

#include "tools/levelgen/Appraisal.h"
#include "tools/levelgen/Dice.h"

#include <optional>

namespace levelgen {

/// Makes one level to a recipe. The solver almost never finishes a large board that was filled at random, so the
/// composer keeps its layout and changes the mercury, a glazik at a time: where the solver sticks, and then anywhere,
/// until the level is as hard as was asked.
class Composer {
public:
    /// Nothing when the recipe seems impossible.
    static std::optional<Draft> Compose(const Recipe& recipe, Dice& dice);

private:
    Composer(const Recipe& recipe, Dice& dice);

    bool _Refine();
    void _TryAChange();
    Glazik& _PickGlazik();
    void _Refill(Glazik& glazik);
    void _HideNumbers(int count);
    void _MoveAHiddenNumber();

    const Recipe& _recipe;
    Dice& _dice;
    Draft _draft;
    int _looks = 0;
    Appraisal _play;
};

} // namespace levelgen
