/*
 * Walks through the popup test screen, which is entered and left by buttons on the MiscUI page of
 * the debug overlay. Each entry of its list is tapped, must open the popup of a known name, and is
 * closed in the way that suits it. The list has to be uncovered again before the next entry can be
 * tapped, so each popup is closed before the loop goes on. The other tests cover two stacked
 * popups and a visit that starts from a level.
 */
#include "game/debug/TestknUIPopup.h"

#include "framework/ui/knUIPopup.h"
#include "game/menus/GMMainMenu.h"
#include "game/play/GMGame.h"
#include "tests/support/GameDriver.h"
#include "tests/support/OverlayDriver.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::HasSubstr;

namespace {

class TestknUIPopupTest : public testing::Test {
protected:
    // Ends with the overlay closed, so that later taps meet the game and not a debug window. The
    // MiscUI page itself stays switched on.
    void Enter() {
        overlay.Toggle();
        overlay.TogglePage("MiscUI");
        overlay.Click("MiscUI", "Enter popup test mode");
        overlay.Toggle();
    }

    // Adds a second of waiting to the driver's tap, enough for a popup to open or close before the
    // next check.
    void Tap(std::string_view button) {
        game.Tap(button);
        game.AdvanceSeconds(1);
    }

    GameDriver game;
    OverlayDriver overlay{game};
};

} // namespace

TEST_F(TestknUIPopupTest, EveryEntryOpensAndCloses) {
    // Ways to close a popup; Next stands for the button of the end popup, which is tapped by its
    // path.
    enum class Exit { Button, BackKey, TapOutside, Next };
    const std::tuple<const char*, const char*, Exit> entries[] = {
        {"Basic ButtonsOk NoFSBG", "1", Exit::Button},
        {"PositionTop CustomBtns TapOutsideCloses", "2", Exit::TapOutside},
        {"LargeText BackCloses YesNo", "3", Exit::BackKey},
        {"ShowTopAndBottomAboveInner OnlyText", "4", Exit::BackKey},
        {"ShowTopAndBottomAboveInner SmallText (Scrollable for nothing)", "5", Exit::Button},
        {"VPInnerOuterWidth NoText TapOutsideCloses", "6", Exit::TapOutside},
        {"Scrollable Inner", "7", Exit::BackKey},
        {"AdditionalFixedNode(Top)", "8", Exit::BackKey},
        {"Two Popups", "first", Exit::Button},
        {"ZoomPopup(true)", "zoom", Exit::Button},
        {"ZoomPopup(false)", "zoom", Exit::BackKey},
        {"RateUs", "rateus", Exit::Button},
        {"Interstitial Cover", "interstitial cover", Exit::BackKey},
        {"EOL Center", "eol", Exit::Next},
        {"EOL Top", "eol", Exit::Next},
    };
    game.StartAsReturningPlayer();
    Enter();
    game.Screenshot("popups/00");

    int number = 0;
    for (const auto& [label, popup, exit] : entries) {
        SCOPED_TRACE(label);
        Tap(label);
        game.AdvanceSeconds(2);
        // Stops the whole test on failure, since a wrong or leftover popup would spoil the entries
        // that follow.
        ASSERT_TRUE(game.IsPopupOpen(popup));
        // Incremented before use: the bare list is 00 and the first entry 01.
        game.Screenshot(knFormat("popups/%02d", ++number));
        if (exit == Exit::Button)
            game.AnswerPopup(popup);
        else if (exit == Exit::BackKey)
            game.PressBack();
        else if (exit == Exit::TapOutside)
            game->Tap({5, 5});
        else
            game.Tap("eol:next");
        game.AdvanceSeconds(1);
        ASSERT_FALSE(knUIPopup::IsAnyPopupOpened());
    }
    // Exactly one line for the whole round, so closing the other entries must not log it and its
    // own popup must not report twice.
    EXPECT_THAT(game.Log().Lines(), Contains(": CloseCallbackcalled").Times(1));
    EXPECT_THAT(game.Log().Lines(), Contains(HasSubstr("Parent size is")));
    // The RateUs entry is answered by a button too, and even that must not open a page outside the
    // game.
    EXPECT_TRUE(game->TakeOpenedUrls().empty());
}

TEST_F(TestknUIPopupTest, TheUpperOfTwoPopupsHidesTheLowerUntilItCloses) {
    game.StartAsReturningPlayer();
    Enter();
    Tap("Two Popups");
    Tap("open top popup");
    // The button belongs to the lower popup, so its visibility tells whether that popup is hidden.
    EXPECT_FALSE(game.IsShown("open top popup"));
    game.AnswerPopup("second");
    // Works again only because the lower popup has come back, and opens the upper one a second
    // time.
    Tap("open top popup");
    EXPECT_TRUE(game.IsPopupOpen("second"));
}

TEST_F(TestknUIPopupTest, AVisitFromALevelKeepsItsProgressAndEndsOnTheMenu) {
    game.StartOnLevel("A", 10);
    game.TapCell({1, 1});
    // A copy, needed because the play screen it came from is gone by the time of the comparison.
    const LevelState grid = game.Play().GetLevelState();
    Enter();
    Tap("Interstitial Cover");

    // Toggling the overlay is enough here, because Enter left the MiscUI page on; toggling the
    // page would close it. The test mode is left with a popup still open, which has to go as well.
    overlay.Toggle();
    overlay.Click("MiscUI", "Leave popup test mode");
    EXPECT_NE(GMMainMenu::Get, nullptr);
    EXPECT_FALSE(knUIPopup::IsAnyPopupOpened());
    game.OpenLevel("A", 10);
    EXPECT_EQ(game.Play().GetLevelState(), grid);
}
