// The tools that overwrite the player's progress, and for that reason have no button.

#include "game/debug/Debug.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "game/model/Solver.h"
#include "game/play/GMGame.h"

namespace {

constexpr const char* LOG_CATEGORY = "Debug";

// The values are the hint types below `NON_SOLVE_ALGO_HINT`, since `_PrepareHint` casts its
// argument straight to this enum: type 2 stages `ShortRow`.
enum class StagedError { WrongCell = 0, OverfullColumn = 1, ShortRow = 2, GapInGlazik = 3 };

void Stage(StagedError error, LevelState& state) {
    constexpr int SHORT_ROW = 4;
    switch (error) {
    case StagedError::WrongCell:
        state.At({0, 0}) = CellState::Empty;
        return knLog::Report(LOG_CATEGORY, "Explicit error without explanation");
    case StagedError::OverfullColumn:
        for (int y = 0; y < state.GetHeight(); ++y)
            state.At({0, y}) = CellState::Mercury;
        return knLog::Report(LOG_CATEGORY, "Too many mercury in col");
    case StagedError::ShortRow:
        std::ranges::fill(state[SHORT_ROW], CellState::Empty);
        return knLog::Report(LOG_CATEGORY, "Not enough mercury in col");
    case StagedError::GapInGlazik:
        state.At({0, 0}) = CellState::Empty;
        state.At({1, 0}) = CellState::Mercury;
        return knLog::Report(LOG_CATEGORY, "glazik from the base");
    }
}

/// The classic pack with its progress wiped; null when there is no such pack.
const Pack* ResetPack(int order) {
    const Pack* pack = Packs::Get->GetClassicPack(order);
    if (pack)
        *SaveData::Main->GetPackSave(pack) = PackSave(pack);
    return pack;
}

// Stops at the end of the pack, so the range may reach past it: from level 10 with a count of 5, a
// pack of 12 gets levels 10 and 11.
void CompleteLevels(const Pack* pack, int first, int count) {
    for (int level = first; level < std::min(first + count, pack->GetNbLevels()); ++level)
        SaveData::Main->AddCompletedLevel(pack, level);
}

} // namespace

void Debug::_PrepareHint(int type) {
    GMGame* game = GMGame::Get;
    if (!game)
        return;
    game->GetHint().UpdateLevelState();
    game->_UnloadLevel();
    game->_LoadLevel(&_level);

    LevelState state(_level.w, _level.h);
    // Type 6 gives rule 2 of `SolveAlgo`, while types 0 to 3 give a negative number and go to
    // `Stage`.
    if (const int algo = type - NON_SOLVE_ALGO_HINT; algo >= 0) {
        knLog::Report(LOG_CATEGORY, "SolveAlgo: %d", algo);
        _SolveUntilStep(state, static_cast<SolveAlgo>(algo));
    } else {
        Stage(static_cast<StagedError>(type), state);
    }
    // Comes last, once the test level has replaced the one on the play screen.
    game->_DEBUG_UpdateLevelState(state);
}

void Debug::_SolveUntilStep(LevelState& state, SolveAlgo algo) {
    Solver solver(&_level);
    Solver::Steps steps = solver.SolveOne();
    // Looks at the first step of each batch before applying it, so the batch that uses the wanted
    // rule stays unapplied and the grid stops just short of it.
    for (; !steps.empty() && steps.front().algo != algo; steps = solver.SolveOne())
        solver.ApplySolveSteps(steps);
    // An empty batch means either that the level was finished without this rule coming up or that
    // the solver got stuck. The grid reached so far is handed over in both cases.
    if (steps.empty())
        knLog::Error(solver.IsSolved() ? "could not find this algo" : "could not resolve level");
    state = solver.GetLevelState();
}

// Each pack is wiped before it is filled, so a second run does not build on the first, and a pack
// that does not exist is skipped.
void Debug::_SetVarietyInPackSave() {
    if (const Pack* finished = ResetPack(0))
        CompleteLevels(finished, 0, finished->GetNbLevels());

    if (const Pack* underWay = ResetPack(1)) {
        CompleteLevels(underWay, 0, 13);
        for (const int inProgress : {2, 14})
            SaveData::Main->GetLevelSave(underWay, inProgress);
        CompleteLevels(underWay, Pack::SUB_PACK_SIZE, 2);
    }

    if (const Pack* farAlong = ResetPack(2))
        CompleteLevels(farAlong, 0, 55);

    // Completes the first sub-pack, then the first two levels of each later one, which is why the
    // loop starts at 1.
    if (const Pack* sampled = ResetPack(3)) {
        CompleteLevels(sampled, 0, Pack::SUB_PACK_SIZE);
        for (int subPack = 1; subPack < sampled->GetNbSubPacks(); ++subPack)
            CompleteLevels(sampled, Pack::GetLevelId(subPack, 0), 2);
    }

    // Only wiped, so that one pack has no progress.
    ResetPack(4);
    knLog::Report(LOG_CATEGORY, "Varied pack progressions set, change tab in navbar to refresh display");
}
