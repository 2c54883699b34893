/*
 * Checks the popup at the end of a level by finishing levels and reading the texts, bars and
 * places of its nodes. Counts() and Tile() look their nodes up again at each call. Progress is
 * animated, so a test reads it right after the win and again once time has passed.
 */
#include "engine/scene/ProgressTimer.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knScenix.h"
#include "game/menus/PackNode.h"
#include "game/play/LevelStatsNode.h"
#include "tests/game/play/PlayFixture.h"

using namespace engine;

namespace {

class EOLTest : public PlayFixture {
protected:
    // Looks at direct children only and returns the first that is a T. It throws rather than
    // return null, so a changed tree fails the test instead of crashing it.
    template <class T>
    static T& ChildOf(const Node* parent) {
        for (Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child))
                return *found;
        }
        throw std::logic_error("no such child");
    }

    PackNode& Tile() { return ChildOf<PackNode>(game.Find("pack node in popup")); }

    /// The total, and the sub-pack's count.
    Texts Counts() {
        return {ChildOf<knLabel>(game.Find("pack node in popup/level counter")).getString(),
                Tile().GetProgressLabel(0)->getString()};
    }
};

TEST_F(EOLTest, ShowsProgressBeingMadeOnlyTheFirstTime) {
    game.StartOnLevel("A", 6);
    game.FinishLevel();
    const ProgressTimer* bar = Tile().GetSubPackBars(0).front();
    const float before = bar->getPercentage();
    EXPECT_EQ(Counts(), (Texts{"6", "6/20"}));
    game.AdvanceSeconds(2);
    EXPECT_EQ(Counts(), (Texts{"7", "7/20"}));
    // One more level out of 20 is 5 percent of the bar.
    EXPECT_NEAR(bar->getPercentage() - before, 5, 0.01);

    game.OpenLevel("A", 6);
    game.WaitUntilPlaying();
    game.FinishLevel();
    EXPECT_EQ(Counts(), (Texts{"7", "7/20"}));
}

TEST_F(EOLTest, EveryLetterOfTheBannerSoundsAndTheBannerFollowsAResize) {
    game.StartOnLevel("A", 6);
    game.FinishLevel();
    // Drops the sounds made so far, so that the exact comparison below sees those of the letters
    // alone.
    game.TakeSounds();
    game.AdvanceSeconds(3);
    // Looked up once: the same node has to live through the resizes below.
    const Node* banner = game.Find("eol banner");
    ASSERT_GT(banner->getChildren().size(), 5u);
    EXPECT_EQ(game.TakeSounds(), Texts(banner->getChildren().size(), "eol_letter"));

    for (const Size screen : {Size{500, 720}, {1080, 1920}, {1280, 720}}) {
        game.Resize(screen);
        const Node* background = knUIPopup::FindOpenedPopupByName("eol")->GetBackgroundNode();
        EXPECT_NEAR(TestEngine::CenterOf(*banner).x, screen.width / 2, 1);
        EXPECT_NEAR(TestEngine::CenterOf(*banner).y,
                    background->convertToWorldSpace(background->getContentSize().at(TOP_CENTER)).y, 1);
        EXPECT_LT(knScenix::ComputeWorldBox(banner).maxY(), screen.height);
        EXPECT_TRUE(game.IsShown("eol:next"));
    }
}

TEST_F(EOLTest, TheTileIsInertAndTheMenuButtonLeaves) {
    game.StartOnLevel("A", 6);
    game.FinishLevel();
    game->Tap(*Tile().GetProgressLabel(1));
    EXPECT_TRUE(game.IsPopupOpen("eol"));
    game.Tap("eol:back_to_menu");
    game.FinishLoading();
    EXPECT_FALSE(GMGame::Get);
}

TEST_F(EOLTest, TheTimeIsInMinutesAndSeconds) {
    game.StartAsReturningPlayer();
    // Seconds are cut off, not rounded (75.9 gives 1:15), minutes run on past the hour (3725 = 62
    // * 60 + 5) and a negative time shows as zero.
    const std::pair<float, const char*> cases[] = {{0, "0:00"}, {75.9f, "1:15"}, {3725, "62:05"}, {-5, "0:00"}};
    for (const auto& [seconds, text] : cases) {
        LevelStats stats;
        stats.time = seconds;
        EXPECT_EQ(ChildOf<knLabel>(LevelStatsNode::create(stats)->getChildByTag(0)).getString(), text);
    }
}

} // namespace
