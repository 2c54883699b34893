/*
 * Checks the sub-menu and the bar of the play screen: what an open sub-menu shields, where its
 * buttons lie after a resize, and how the level number, the size tab and the hard badge arrive.
 * Taps go through the driver, and the results are read from named nodes, the grid and the save.
 * Since the pictures move and fade in, time has to pass before they can be seen at rest.
 */
#include "framework/ui/knLabel.h"
#include "framework/ui/knScenix.h"
#include "tests/game/play/PlayFixture.h"

using namespace engine;

namespace {

class InGameMenuTest : public PlayFixture {
protected:
    bool IsOpen() { return game.Play().GetInGameMenu().IsSubMenuOpen(); }
    std::string LevelNumberText() { return dynamic_cast<knLabel&>(*game.Find("number label")).getString(); }
};

TEST_F(InGameMenuTest, TheSubMenuBlocksUndoAndHintsAndClosesOnATapOutside) {
    game.StartOnLevel("A", SMALL_LEVEL);
    game.TapCell({0, 0});
    game.Tap("button_submenu");
    Settle();
    EXPECT_EQ(game.Find("black_bg")->getOpacity(), 160);
    // Neither tap may have an effect. The "#..." at the end proves it for undo, which would have
    // cleared (0, 0).
    game.Tap("button_undo");
    game.Tap("button_help");
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(game.IsPopupOpen("hint"));

    game.Tap("submenu:retry");
    Settle();
    game.TapCell({3, 3});
    EXPECT_TRUE(IsOpen()) << "a popup lies above it";
    game.AnswerPopup("retry", NO);

    game.TapCell({3, 3});
    Settle();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(game.IsShown("black_bg"));
    EXPECT_FALSE(game.IsShown("submenu:retry"));
    EXPECT_EQ(Grid(), (Rows{"#...", "....", "....", "...."}));
}

TEST_F(InGameMenuTest, TheSoundButtonSilencesTheGameAndSaves) {
    game.StartOnLevel("A", 6);
    game.TakeSounds();
    Choose("sound");
    // Choose() taps two buttons, yet a single sound is heard.
    EXPECT_EQ(game.TakeSounds(), Texts{"btn_back"});
    EXPECT_EQ(game.Analytics().TakeEvents("ui:"), Texts{"ui:sound_ingame_off"});
    // The next start reads the save, so the setting has to be stored by the time of Kill().
    game.Kill();
    game.Start();
    EXPECT_FALSE(game.Save().sound);
}

TEST_F(InGameMenuTest, AnOpenSubMenuStaysWithinReachOnEveryScreen) {
    game.StartOnLevel("A", 6);
    game.Tap("button_submenu");
    game.Advance(3);
    for (const Size screen : {Size{1280, 720}, {1080, 1920}, {900, 400}, {500, 720}}) {
        game.Resize(screen);
        Settle();
        const Rect area = game.Play().GetInGameMenu().GetBoardArea();
        for (const char* button : {"submenu:back_to_menu", "submenu:load_level_state"}) {
            const Rect box = knScenix::ComputeWorldBox(game.Find(button));
            // For upright rectangles, two opposite corners inside mean that the whole box is
            // inside.
            EXPECT_TRUE(area.contains(box.origin) && area.contains(box.max())) << button << " at " << screen.width;
        }
    }
}

TEST_F(InGameMenuTest, TheLevelNumberAndTheSizeTabFollowTheBar) {
    game.StartOnLevel("A", 6);
    EXPECT_EQ(game.Find("ln number")->getOpacity(), 0);
    game.AdvanceSeconds(3);
    // The label counts from 1 and pads to two digits: index 6 reads 07.
    EXPECT_EQ(LevelNumberText(), "07");
    EXPECT_EQ(game.Find("ln number")->getOpacity(), OPAQUE);
    EXPECT_NEAR(TestEngine::CenterOf(*game.Find("number label")).x, 250, 1);
    EXPECT_TRUE(game.IsShown("size label"));
    EXPECT_FALSE(game.IsShown("hard badge"));
}

TEST_F(InGameMenuTest, TheHardBadgeLandsOnHardLevelsOnly) {
    constexpr int LAST_HARD_LEVEL = 79;
    // With played_hard unset, a hard level can bring a tutorial text as well.
    game.StartOnLevel("A", LAST_HARD_LEVEL, [](SaveData& save) { save.played_hard = true; });
    game.AdvanceSeconds(3);
    EXPECT_TRUE(game.IsShown("hard badge"));
    EXPECT_FLOAT_EQ(game.Find("hard badge")->getScale(), 1.3f);

    // The level before, hard too: its badge lands again rather than riding in at its final size with the tab.
    game.OpenLevel("A", LAST_HARD_LEVEL - 1);
    game.WaitUntilPlaying();
    game.AdvanceSeconds(5);
    game.Play().GoToNextLevel();
    // A moment inside the landing, when the badge is still larger than 1.3 and not yet opaque. A
    // change to the timing of the level's start can move the landing away from it.
    game.AdvanceSeconds(3.45f);
    EXPECT_GT(game.Find("hard badge")->getScale(), 1.3f);
    EXPECT_LT(game.Find("hard badge")->getOpacity(), OPAQUE);
    game.AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(game.Find("hard badge")->getScale(), 1.3f);

    game.Play().GoToNextLevel();
    game.AdvanceSeconds(5);
    EXPECT_EQ(LevelNumberText(), "81");
    EXPECT_FALSE(game.IsShown("hard badge"));
}

} // namespace
