/*
 * Plays levels through the screen as a player would, by tapping cells, numbers and popup buttons.
 * StartOnLevel prepares the save, opens a level and waits until it takes input; Solve then works
 * out a goal grid and has Paint tap it in. Most steps let the engine run until a game state is
 * reached or an animation's time has passed, so their order matters.
 */
#include "framework/ui/knMenuItemSprite.h"
#include "framework/ui/knUIPopup.h"
#include "game/model/Level.h"
#include "game/model/SaveData.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;

namespace {

// In seconds, counted from when play has begun and the zoom prompt is gone.
constexpr float BAR_ARRIVAL_TIME = 0.5f;

// Row by row: a grid of 2 by 2 gives (0, 0), (1, 0), (0, 1), (1, 1).
std::vector<Coords> CellsOf(const LevelState& grid) {
    std::vector<Coords> cells;
    for (int y = 0; y < grid.GetHeight(); ++y) {
        for (int x = 0; x < grid.GetWidth(); ++x)
            cells.push_back({x, y});
    }
    return cells;
}

} // namespace

bool GameDriver::IsPopupOpen(std::string_view name) {
    return knUIPopup::FindOpenedPopupByName(name) != nullptr;
}

// An open popup without text gives the same empty answer as none.
std::string GameDriver::PopupText(std::string_view name) {
    const knUIPopup* popup = knUIPopup::FindOpenedPopupByName(name);
    return popup ? popup->params.text : "";
}

// The popup is looked up only after the opening time has passed, so it may still be on its way
// when this is called.
void GameDriver::AnswerPopup(std::string_view name, int button) {
    AdvanceSeconds(knUIPopup::OPEN_TIME);
    const knUIPopup* popup = knUIPopup::FindOpenedPopupByName(name);
    ASSERT_TRUE(popup && popup->GetButtonSprite(button)) << "no \"" << name << "\" to answer in\n" << DescribeScene();
    Engine().Tap(*popup->GetButtonSprite(button));
    AdvanceSeconds(knUIPopup::CLOSE_TIME);
}

// Throws instead of using ASSERT, which can't leave a function that returns a reference.
GMGame& GameDriver::Play() {
    if (!GMGame::Get)
        throw std::logic_error("the play screen is not showing");
    return *GMGame::Get;
}

void GameDriver::OpenLevel(const std::string& packId, int level) {
    GMGame::LoadGameWithLevel(packId, level);
    FinishLoading();
}

void GameDriver::WaitUntilPlaying() {
    // The screen may not exist yet in the first frames, hence the check for null before its state
    // is asked.
    ASSERT_TRUE(Engine().AdvanceUntil([] { return GMGame::Get && GMGame::Get->GetState() == GameState::Playing; }));
    if (IsPopupOpen("zoom"))
        AnswerPopup("zoom");
    AdvanceSeconds(BAR_ARRIVAL_TIME);
}

void GameDriver::StartOnLevel(const std::string& packId, int level, const std::function<void(SaveData&)>& edit) {
    StartAsReturningPlayer(NB_OPENING_LEVELS, edit);
    OpenLevel(packId, level);
    WaitUntilPlaying();
}

Vec2 GameDriver::CellCenter(Coords cell) {
    return Play().GetBoard()->GetCellCenter(cell);
}

// Row numbers stand in column -1, or for a left-handed player just past the last column: at x = 10
// in a grid 10 wide. Column numbers are at y = -1 either way.
void GameDriver::TapNumber(LineKind kind, int index) {
    const int rowNumbersX = Save().left_handed ? Play().GetLevel()->w : -1;
    TapCell(kind == LineKind::Row ? Coords{rowNumbersX, index} : Coords{index, -1});
}

// A cell that already matches gets no tap and any other gets at most two, the grid being compared
// again after each. The first cell that still differs ends the painting.
void GameDriver::Paint(const LevelState& goal) {
    constexpr int MOST_TAPS = 2;
    const LevelState& grid = Play().GetLevelState();
    for (const Coords cell : CellsOf(goal)) {
        for (int tap = 0; tap < MOST_TAPS && grid.At(cell) != goal.At(cell); ++tap)
            TapCell(cell);
        ASSERT_EQ(grid.At(cell), goal.At(cell)) << "at " << cell;
    }
}

void GameDriver::Solve() {
    const Level& level = *Play().GetLevel();
    // Starts from the grid as it stands, so a cell left out below keeps its state and Paint
    // doesn't tap it.
    LevelState goal = Play().GetLevelState();
    for (const Coords cell : CellsOf(goal)) {
        // The tutorial lets no cell pass through mercury on its way to empty, so the rest is left to the automatic
        // completion wherever that is on.
        const bool canWait = Save().rc_correct_with_mercury_only && goal.At(cell) == CellState::Unset;
        // Mercury is always painted. With the automatic completion on, an unset cell whose
        // solution is something else stays unset, while one that already holds a mark is still set
        // to its solution.
        if (level.GetSolution(cell) == CellState::Mercury || !canWait)
            goal.At(cell) = level.GetSolution(cell);
    }
    Paint(goal);
    // The state changes some frames after the last tap, so it is waited for.
    ASSERT_TRUE(Engine().AdvanceUntil([&] { return Play().GetState() == GameState::Solved; }));
}

// Goes through two states in turn, Solved and then EndOfLevel, before giving the popup its opening
// time.
void GameDriver::FinishLevel() {
    Solve();
    ASSERT_TRUE(Engine().AdvanceUntil([&] { return Play().GetState() == GameState::EndOfLevel; }));
    AdvanceSeconds(knUIPopup::OPEN_TIME);
}
