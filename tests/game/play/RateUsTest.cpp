/*
 * Checks when the rating prompt comes and what its answers do to later prompts. ReachThePrompt()
 * makes the prompt due and finishes a level; after an answer, SolvesUntilPrompt() plays on from
 * the saved data without a screen.
 */
#include "tests/game/play/PlayFixture.h"

namespace {

/// The number of solved levels after which the prompt comes, or 0 if it does not.
int SolvesUntilPrompt(RateUsData data) {
    // Works on a copy of the data, so the counting does not alter the caller's.
    RateUs rateUs(&data);
    for (int solves = 1; solves < 50; ++solves) {
        if (rateUs._LevelCompleted())
            return solves;
    }
    return 0;
}

class RateUsTest : public PlayFixture {
protected:
    void ReachThePrompt() {
        game.StartOnLevel("A", 6);
        game.Play()._CHEAT(GMGame::Cheat::MakeRatingDue);
        game.FinishLevel();
        // Taking the events also clears them, so a test then finds just those of the answer.
        EXPECT_EQ(game.Analytics().TakeEvents("ui:"), Texts{"ui:rate_open"});
    }
};

TEST_F(RateUsTest, ComesWithThe23rdLevelButNeverBeforeTheThirdOfARun) {
    RateUsData data;
    EXPECT_EQ(SolvesUntilPrompt(data), 23);
    // The data would allow the prompt after 1 level, but the minimum of a run holds it back until
    // the third.
    data.levels_to_complete_until_display = 1;
    EXPECT_EQ(SolvesUntilPrompt(data), 3);
}

TEST_F(RateUsTest, YesOpensTheStoreAndEndsTheAsking) {
    ReachThePrompt();
    game.AnswerPopup("rateus", 0);
    EXPECT_EQ(game.Analytics().TakeEvents(), Texts{"ui:rate_ok"});
    EXPECT_EQ(game->TakeOpenedUrls().size(), 1u);
    game.Restart();
    EXPECT_EQ(SolvesUntilPrompt(game.Save().rate_us), 0);
}

TEST_F(RateUsTest, LaterWaitsForAnotherRunAndTenLevels) {
    ReachThePrompt();
    game.AnswerPopup("rateus", 1);
    EXPECT_EQ(game.Analytics().TakeEvents(), Texts{"ui:rate_later"});
    EXPECT_TRUE(game.IsPopupOpen("eol"));
    // Even a new RateUs stays silent here, so the wait for another run lies in the data, and the
    // restart ends it.
    EXPECT_EQ(SolvesUntilPrompt(game.Save().rate_us), 0);
    game.Restart();
    EXPECT_EQ(SolvesUntilPrompt(game.Save().rate_us), 10);
}

TEST_F(RateUsTest, NeverIsForGood) {
    ReachThePrompt();
    game.AnswerPopup("rateus", 2);
    EXPECT_EQ(game.Analytics().TakeEvents(), Texts{"ui:rate_never"});
    game.Restart();
    EXPECT_EQ(SolvesUntilPrompt(game.Save().rate_us), 0);
}

TEST_F(RateUsTest, GoingOnDismissesItUnanswered) {
    game.GetDevice().screen = {500, 1100};
    ReachThePrompt();
    game.Tap("eol:next");
    EXPECT_FALSE(knUIPopup::IsAnyPopupOpened());
    EXPECT_EQ(GMGame::_s_level_id, 7);
}

} // namespace
