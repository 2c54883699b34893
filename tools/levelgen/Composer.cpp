#include "tools/levelgen/Composer.h"

#include "tools/levelgen/Tiler.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace levelgen {
namespace {

constexpr int MAX_LAYOUTS = 20000;
/// A layout is given up after this many changes per glazik without coming any closer.
constexpr int PATIENCE = 6;
/// A change may make the draft this much worse, which gets the search out of a dead end.
constexpr int MAX_SETBACK = 12;
constexpr int AT_THE_KNOT_PERCENT = 80;
constexpr int MOVE_HIDDEN_PERCENT = 15;

} // namespace

std::optional<Draft> Composer::Compose(const Recipe& recipe, Dice& dice) {
    for (int layout = 0; layout < MAX_LAYOUTS; ++layout)
        if (Composer composer(recipe, dice); composer._Refine())
            return std::move(composer._draft);
    return std::nullopt;
}

Composer::Composer(const Recipe& recipe, Dice& dice)
    : _recipe(recipe), _dice(dice), _draft{recipe.size, Tiler::Tile(recipe.size, dice)} {
    for (Glazik& glazik : _draft.glaziks)
        glazik.filled = dice.Between(0, glazik.length);
    _HideNumbers(recipe.nb_hidden_numbers);
    _looks = AppraiseLooks(_draft, recipe);
    _play = AppraisePlay(_draft, recipe);
}

bool Composer::_Refine() {
    const int patience = PATIENCE * static_cast<int>(_draft.glaziks.size());
    int best = _looks + _play.cost;
    for (int fruitless = 0; best > 0 && fruitless < patience; ++fruitless) {
        _TryAChange();
        if (const int cost = _looks + _play.cost; cost < best) {
            best = cost;
            fruitless = 0;
        }
    }
    return best == 0;
}

void Composer::_TryAChange() {
    Glazik& glazik = _PickGlazik();
    const std::tuple before(glazik.filled, _draft.row_mask, _draft.column_mask);
    if (_recipe.nb_hidden_numbers > 0 && _dice.Chance(MOVE_HIDDEN_PERCENT))
        _MoveAHiddenNumber();
    else
        _Refill(glazik);

    // Solving is the dear part, so a change that the looks alone rule out is dropped before it.
    const int limit = _looks + _play.cost + _dice.Below(MAX_SETBACK);
    if (const int looks = AppraiseLooks(_draft, _recipe); looks <= limit) {
        if (Appraisal play = AppraisePlay(_draft, _recipe); looks + play.cost <= limit) {
            _looks = looks;
            _play = std::move(play);
            return;
        }
    }
    std::tie(glazik.filled, _draft.row_mask, _draft.column_mask) = before;
}

Glazik& Composer::_PickGlazik() {
    if (_play.stuck.empty() || !_dice.Chance(AT_THE_KNOT_PERCENT))
        return _dice.Pick(_draft.glaziks);

    const Coords knot = _dice.Pick(_play.stuck);
    const auto coversKnot = [=](const Glazik& glazik) { return std::ranges::count(glazik.cells, knot) > 0; };
    return *std::ranges::find_if(_draft.glaziks, coversKnot);
}

void Composer::_Refill(Glazik& glazik) {
    // Any level but the present one.
    glazik.filled = (glazik.filled + _dice.Between(1, glazik.length)) % (glazik.length + 1);
}

void Composer::_HideNumbers(int count) {
    while (std::popcount(_draft.row_mask) + std::popcount(_draft.column_mask) < count) {
        // Rows and columns share the gaps evenly.
        const int moreRows = std::popcount(_draft.row_mask) - std::popcount(_draft.column_mask);
        const bool row = moreRows == 0 ? _dice.Toss() : moreRows < 0;
        (row ? _draft.row_mask : _draft.column_mask) |= 1u << _dice.Below(_draft.size);
    }
}

void Composer::_MoveAHiddenNumber() {
    const std::pair before(_draft.row_mask, _draft.column_mask);
    while (std::pair(_draft.row_mask, _draft.column_mask) == before) {
        std::uint32_t& mask = _dice.Toss() ? _draft.row_mask : _draft.column_mask;
        mask &= ~(1u << _dice.Below(_draft.size));
    }
    _HideNumbers(_recipe.nb_hidden_numbers);
}

} // namespace levelgen
