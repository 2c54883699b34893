/*
 * Drives the SaveData page of the debug overlay: its JSON is absent until a click makes it, and
 * then stays as it was at that click, so raising nb_runs from 77 to 78 afterwards doesn't show.
 */
#include "game/model/SaveData.h"
#include "tests/support/GameDriver.h"
#include "tests/support/OverlayDriver.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

TEST(SaveDataPageTest, SetsTheHintsAndKeepsASnapshotOfTheSave) {
    GameDriver game;
    OverlayDriver overlay(game);
    game.StartAsReturningPlayer();
    overlay.Toggle();
    overlay.TogglePage("SaveData");
    EXPECT_THAT(overlay.ReadPage("SaveData"), Not(HasSubstr("NbRuns")));

    overlay.Click("SaveData", "Hints");
    EXPECT_GT(game.Save().hints.Get(), 5);

    game.Save().nb_runs = 77;
    overlay.Click("SaveData", "Save as JSON");
    game.Save().nb_runs = 78;
    EXPECT_THAT(overlay.ReadPage("SaveData"), HasSubstr("\"NbRuns\" : 77"));
}
