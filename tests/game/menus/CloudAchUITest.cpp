/*
 * Takes the cloud and achievements popup of the settings tab through connecting, saving, failing
 * and disconnecting. The fixture puts a ScriptedCloud in place of a real backend: a test sets its
 * fields, lets frames pass, and reads the text and the rows that the popup then shows. The popup
 * follows the state of the cloud, so a change becomes visible only after Advance or Settle. The
 * last test does without the fixture and exchanges messages with a scripted shell instead.
 */
#include "framework/ui/knUI.h"
#include "framework/ui/knUIPopup.h"
#include "tests/game/menus/ScriptedCloud.h"
#include "tests/support/MenuDriver.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

using Link = ScriptedCloud::Link;

class CloudAchUITest : public Test {
protected:
    // Leaves each test with the popup open and not connected. The first check must come before
    // Attach, as it covers the menu without a backend. The menu decides on the button when it is
    // built, hence the Rebuild afterwards.
    CloudAchUITest() {
        game.StartAtHome();
        game.OpenTab("settings");
        EXPECT_FALSE(game.Find("settings:opencs")) << "offered without a backend";

        cloud = &ScriptedCloud::Attach();
        game.Menu().Rebuild();
        game.Advance();
        game.Open("settings:opencs");
    }

    // Returns the visible rows in the fixed order of the list below, whatever their order on
    // screen, so expectations have to use that order.
    std::vector<std::string> ButtonsShown() {
        std::vector<std::string> shown;
        for (const std::string action : {"connect", "disconnect", "save", "ach", "lead"}) {
            if (game.IsShown("mi caui:" + action))
                shown.push_back(action);
        }
        return shown;
    }

    // Needs an open popup, since the result is dereferenced without a check.
    static std::string TopText() { return knUIPopup::FindTopMostPopup()->params.text; }

    MenuDriver game;
    ScriptedCloud* cloud;
};

TEST_F(CloudAchUITest, ConnectsSavesAndDisconnects) {
    EXPECT_THAT(ButtonsShown(), ElementsAre("connect"));
    game.Open("mi caui:connect");
    // While connecting, neither the back key nor the new layout after a resize may close the popup
    // or bring its buttons back.
    game.PressBack();
    game.Resize({450, 1000});
    EXPECT_EQ(TopText(), "Please wait…");
    EXPECT_THAT(ButtonsShown(), IsEmpty());

    cloud->link = Link::Connected;
    game.Settle();
    EXPECT_EQ(TopText(), "Play Games");
    EXPECT_THAT(ButtonsShown(), ElementsAre("disconnect", "save"));

    game.Open("mi caui:save");
    EXPECT_EQ(game.TextOf("mi caui:save"), "Please wait…");
    // The label of the row follows two flags: saving gives the wait text, loading the loading
    // text, and with both off the normal label returns.
    cloud->saving = false;
    cloud->loading = true;
    game.Advance();
    EXPECT_EQ(game.TextOf("mi caui:save"), "Loading…");
    cloud->loading = false;
    // Disconnecting is a separate ability: without it the row disappears although the link is
    // still up.
    cloud->can_disconnect = false;
    game.Advance();
    EXPECT_THAT(game.TextOf("mi caui:save"), EndsWith("Save to cloud"));
    EXPECT_THAT(ButtonsShown(), ElementsAre("save"));

    cloud->can_disconnect = true;
    game.Advance();
    game.Open("mi caui:disconnect");
    cloud->link = Link::Disconnected;
    game.Settle();
    EXPECT_THAT(ButtonsShown(), ElementsAre("connect"));

    game.AnswerPopup("caui_popup");
    EXPECT_FALSE(knUIPopup::IsAnyPopupOpened());
    // One event for each action, in order. The first comes from the constructor, which opened the
    // popup.
    EXPECT_THAT(game.Analytics().TakeEvents("ui:cloudsave"),
                ElementsAre("ui:cloudsave_open", "ui:cloudsaveui_connect", "ui:cloudsaveui_save",
                            "ui:cloudsaveui_disconnect", "ui:cloudsaveui_close"));
}

TEST_F(CloudAchUITest, AFailedConnectionShowsItsErrorOnceHoweverSoonItFails) {
    // The failure comes 30 frames after the first one, or right on it: Advance(31) and then
    // Advance(1).
    for (const int framesToFail : {30, 0}) {
        SCOPED_TRACE(framesToFail);
        // Calls the handler of the button directly, so the number of frames before the failure is
        // exactly the one given below.
        knUI::UICallback("caui:connect", knUIType::Normal);
        game.Advance(1 + framesToFail);
        cloud->link = Link::Disconnected;
        knCloudSave::Get->SetLastError("No network");
        game.Settle();
        ASSERT_EQ(game.PopupText("caui_error"), "No network");

        // Closing the error must reveal the main popup and not the same error again. It also
        // restores the state that the second pass starts from.
        game.AnswerPopup("caui_error");
        EXPECT_EQ(TopText(), "Play Games");
    }
}

TEST_F(CloudAchUITest, AnErrorFromWhileItWasClosedIsNotShown) {
    game.PressBack();
    // Set with the popup closed: it must not appear now, nor be kept for the next opening.
    knCloudSave::Get->SetLastError("Long ago");
    game.Settle();
    EXPECT_FALSE(knUIPopup::IsAnyPopupOpened());

    game.Open("settings:opencs");
    EXPECT_EQ(TopText(), "Play Games");
}

TEST_F(CloudAchUITest, ASecondRequestToConnectIsReportedAndChangesNothing) {
    game.Open("mi caui:connect");
    // The button is hidden while connecting, so a second request can be made only through the
    // callback. It must leave the state as it is and log the refused transition.
    knUI::UICallback("caui:connect", knUIType::Normal);
    game.Settle();
    EXPECT_EQ(TopText(), "Please wait…");
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("CloudAchUI invalid state transition: CONNECTING -> CONNECTING"));
}

// Uses no fixture, because that would attach the scripted cloud. with_play_games has to be set
// before the start, as the menu is built from it.
TEST(CloudAchUI, ThroughPlayGamesConnectsAndOpensTheAchievementsAndTheLeaderboards) {
    MenuDriver game;
    game.with_play_games = true;
    game.StartAtHome();
    game.OpenTab("settings");
    EXPECT_EQ(game.PictureOf("settings:opencs"), "menu_cs_gpg.png");
    game.Open("settings:opencs");
    EXPECT_TRUE(game.IsShown("mi caui:connect"));
    EXPECT_FALSE(game.IsShown("mi caui:ach"));
    EXPECT_FALSE(game.IsShown("mi caui:lead"));

    // Empties the queue, so that the check below sees just what the tap on connect sends.
    game.Shell().TakeMessages();
    game.Open("mi caui:connect");
    EXPECT_THAT(game.Shell().Take("knGPG"), ElementsAre(ElementsAre("Connect")));
    // Plays the answer of the platform; until it arrives the game has merely asked for the
    // connection.
    ScriptedShell::Send("knGPG", {"connected", "true"});
    game.Settle();
    EXPECT_FALSE(game.IsShown("mi caui:connect"));
    EXPECT_FALSE(game.IsShown("mi caui:disconnect")) << "Play Games cannot be left from the game";

    game.Shell().TakeMessages();
    EXPECT_TRUE(game.IsShown("mi caui:save"));
    for (const char* row : {"mi caui:ach", "mi caui:lead"})
        game.Open(row);
    const auto sent = game.Shell().Take("knGPG");
    // The wildcard leaves the second field of the leaderboard message open. Both rows are opened
    // in turn from the same popup, which must still be there afterwards.
    EXPECT_THAT(sent, ElementsAre(ElementsAre("knAchievements_OpenUI", "", "", ""),
                                  ElementsAre("knLeaderboards_OpenUI", _, "", "")));
    EXPECT_EQ(knUIPopup::FindTopMostPopup()->params.text, "Play Games");
}

} // namespace
