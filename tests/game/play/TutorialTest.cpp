/*
 * Checks the texts that slide in above the board on tutorial levels and on a first hard level, and
 * the event that marks the tutorial complete. Labels() finds the texts by node name, including
 * those not yet visible, so they can be counted as soon as a level opens and their opacity and
 * place followed over time.
 */
#include "framework/ui/knLabel.h"
#include "framework/ui/knScenix.h"
#include "tests/game/play/PlayFixture.h"

using namespace engine;

namespace {

class TutorialTest : public PlayFixture {
protected:
    std::vector<knLabel*> Labels() {
        std::vector<knLabel*> labels;
        for (Node* child : game.Play().getChildren()) {
            if (child->getName() == "tuto text")
                labels.push_back(dynamic_cast<knLabel*>(child));
        }
        return labels;
    }

    void ExpectTextsCentredAboveTheBoard(float screenWidth) {
        for (const knLabel* label : Labels()) {
            const Rect box = knScenix::ComputeWorldBox(label);
            EXPECT_NEAR(box.center().x, screenWidth / 2, 1);
            // Y grows upwards: a text's lower edge must lie at or above the board's upper edge,
            // give or take 1.
            EXPECT_GE(box.minY() + 1, Board().ComputeWorldBoundingBox().maxY());
            EXPECT_EQ(label->getOpacity(), OPAQUE);
        }
    }
};

TEST_F(TutorialTest, TextsComeOneByOneAndTheBoardLiesBelowThemFromTheStart) {
    game.Start();
    const Rect atStart = Board().ComputeWorldBoundingBox();
    ASSERT_EQ(Labels().size(), 3u);
    // The texts arrive two seconds apart: 1 is opaque at 1.7 s, 2 at 3.7 s and 3 at 5.7 s.
    game.AdvanceSeconds(1.7f);
    for (const int arrived : {1, 2, 3}) {
        EXPECT_EQ(std::ranges::count(Labels(), OPAQUE, &Node::getOpacity), arrived);
        game.AdvanceSeconds(2);
    }
    ExpectTextsCentredAboveTheBoard(500);
    // The room for the texts is reserved before they arrive, so their coming must not shift the
    // board.
    EXPECT_EQ(Board().ComputeWorldBoundingBox().origin, atStart.origin);
    EXPECT_FALSE(game.IsShown("size label"));
    EXPECT_EQ(game.Find("ln number")->getOpacity(), 0);
}

TEST_F(TutorialTest, AResizeWhileTheTextsSlideInPlacesThemAgain) {
    game.Start();
    // Earlier than the 1.7 s at which the test above finds the first text in place.
    game.AdvanceSeconds(1.2f);
    for (const Size screen : {Size{700, 1000}, {1280, 720}}) {
        game.Resize(screen);
        game.AdvanceSeconds(6);
        ExpectTextsCentredAboveTheBoard(screen.width);
    }
}

TEST_F(TutorialTest, WrongMercuryStaysWithoutAutomaticCompletion) {
    game.StartOnLevel("A", 0, [](SaveData& save) { save.rc_correct_with_mercury_only = false; });
    game.TapCell({0, 0});
    Settle();
    EXPECT_EQ(Grid()[0], "#...");
    EXPECT_FALSE(knUIPopup::IsAnyPopupOpened());
}

TEST_F(TutorialTest, OnlyTheFirstClassicLevelsAndANewHardLevelHaveTexts) {
    game.StartAsReturningPlayer();
    const struct {
        std::string pack;
        int level;
        bool played_hard;
        std::size_t nb_texts;
    } cases[] = {
        {"A", 3, false, 2},  {"A", 4, false, 0},
        {"B", 0, false, 0},  {Packs::Get->GetDailyPacks(0)[0]->GetId(), 0, false, 0},
        {"B", 20, false, 1}, {"B", 20, true, 0},
        {"A", 60, true, 1},  {"A", 61, true, 0},
    };
    for (const auto& [pack, level, playedHard, nbTexts] : cases) {
        // Set anew for each case, since it decides the outcome: B 20 has a text with false and
        // none with true.
        game.Save().played_hard = playedHard;
        game.OpenLevel(pack, level);
        EXPECT_EQ(Labels().size(), nbTexts) << pack << " " << level;
    }
}

TEST_F(TutorialTest, ItIsCompleteWhenTheLastOfItsLevelsIsFirstSolved) {
    game.StartAsReturningPlayer(0, [](SaveData& save) {
        // With 0 and 3 done beforehand, solving 2 still leaves 1 open. Solving 1 then completes
        // the four levels and sends the event, and solving it again sends nothing.
        for (const int level : {0, 3})
            save.AddCompletedLevel(GetPack("A"), level);
    });
    for (const auto& [level, events] : {std::pair{2, Texts{}}, {1, {knAnalytics::EventTutorialComplete}}, {1, {}}}) {
        game.OpenLevel("A", level);
        game.WaitUntilPlaying();
        game.Solve();
        EXPECT_EQ(game.Analytics().TakeEvents("tuto"), events);
    }
}

} // namespace
