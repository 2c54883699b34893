/*
 * Exercises the settings screen and its popups, and what remains of each choice after the game is
 * killed. The fixture opens the settings tab and drops the analytics events of getting there, so
 * later checks see just what the test caused. Most checks pair a tap with its visible result, then
 * start the game again and read the save or the text anew. Several repeat the tap after a resize,
 * because the screen and an open popup are laid out again then.
 */
#include "framework/ui/knUIPopup.h"
#include "game/model/SaveData.h"
#include "tests/support/MenuDriver.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

class SettingsTest : public Test {
protected:
    SettingsTest() {
        game.StartAtHome();
        game.OpenTab("settings");
        game.Analytics().TakeEvents();
    }

    // Ends the run without an orderly exit and returns to the same tab, so whatever a test finds
    // afterwards had been saved by the time of the kill. The events of the new start are dropped
    // as in the constructor.
    void KillAndComeBack() {
        game.Kill();
        game.Start();
        game.WaitForMenu();
        game.OpenTab("settings");
        game.Analytics().TakeEvents();
    }

    MenuDriver game;
};

TEST_F(SettingsTest, EachToggleChangesItsPictureAndIsSavedAtOnce) {
    // What one tap should leave behind: the saved value, the button's picture and the event sent.
    struct Outcome {
        bool value;
        const char* picture;
        const char* event;
    };
    // A pointer to member lets one loop read any of the three settings. The first outcome is the
    // opposite of the value in a new save, so the second tap brings the setting back.
    const std::tuple<const char*, bool SaveData::*, Outcome, Outcome> toggles[] = {
        {"settings:sound",
         &SaveData::sound,
         {false, "menu_sound_no.png", "ui:settings_sound_off"},
         {true, "menu_sound.png", "ui:settings_sound_on"}},
        {"settings:contrast",
         &SaveData::high_contrast,
         {true, "menu_contrast_on.png", "ui:contrast_on"},
         {false, "menu_contrast_off.png", "ui:contrast_off"}},
        {"settings:lefthanded",
         &SaveData::left_handed,
         {true, "menu_lefthanded_on.png", "ui:lefthanded_on"},
         {false, "menu_lefthanded_off.png", "ui:righthanded_on"}},
    };
    for (const auto& [button, setting, first, second] : toggles) {
        for (const Outcome& outcome : {first, second}) {
            SCOPED_TRACE(outcome.event);
            game.TakeSounds();
            game.Tap(button);
            EXPECT_EQ(game.PictureOf(button), outcome.picture);
            EXPECT_THAT(game.Analytics().TakeEvents("ui"), ElementsAre(outcome.event));
            // The setting changes before the tap's sound is chosen: switching sound off is silent,
            // switching it on is heard.
            EXPECT_EQ(game.TakeSounds().empty(), !game.Save().sound) << "the tap is heard only with the sound on";

            // Restarting between the taps makes the second one start from the loaded value instead
            // of from what was left in memory.
            KillAndComeBack();
            EXPECT_EQ(game.Save().*setting, outcome.value);
            EXPECT_EQ(game.PictureOf(button), outcome.picture);
        }
    }
}

TEST_F(SettingsTest, AutomaticCompletionTogglesAcrossAResizeAndSurvivesARestart) {
    game.Open("settings:difficulty");
    EXPECT_EQ(game.PictureOf("autosetrc"), "button_on.png");

    game.Resize({450, 1000});
    // The tap comes after the resize to show that the popup's toggle still works in its new
    // layout.
    game.Tap("autosetrc");
    EXPECT_EQ(game.PictureOf("autosetrc"), "button_off.png");
    EXPECT_THAT(game.Analytics().TakeEvents("ui"), ElementsAre("ui:autosetrc_off"));
    game.AnswerPopup("auto_hints_popup");
    EXPECT_FALSE(knUIPopup::IsAnyPopupOpened());

    game.Restart();
    // Read before the menu is ready, so the value comes from the loaded save and not from the
    // settings screen.
    EXPECT_FALSE(game.Save().rc_correct_with_mercury_only);
    game.WaitForMenu();
    game.OpenTab("settings");
    game.Open("settings:difficulty");
    EXPECT_EQ(game.PictureOf("autosetrc"), "button_off.png");
}

TEST_F(SettingsTest, UnderAPopupTheRebuiltScreenIsDeafAndTheBackKeyNeverAsksToQuit) {
    // The flag tells whether the back key closes the popup; of the three, the language list alone
    // gives way to it.
    const std::tuple<const char*, const char*, bool> popups[] = {{"settings:difficulty", "auto_hints_popup", false},
                                                                 {"settings:openstats", "LevelCounter", false},
                                                                 {"settings:openlang", "language_selection", true}};
    for (const auto& [button, popup, backCloses] : popups) {
        SCOPED_TRACE(popup);
        game.Open(button);
        game.PressBack();
        EXPECT_EQ(game.IsPopupOpen(popup), !backCloses);
        EXPECT_FALSE(game.IsPopupOpen("quit_popup"));
        game.Settle();
        // The key has just closed this popup, and the steps below need it open.
        if (backCloses)
            game.Open(button);

        game.Resize({450, 1000});
        // With the popup open, a tap aimed at the sound button falls outside the popup and closes
        // it. Sound staying on shows that the rebuilt button below did not get the tap too.
        game.Open("settings:sound");
        EXPECT_TRUE(game.Save().sound);
        EXPECT_FALSE(game.IsPopupOpen(popup)) << "a tap outside closes it";
        game.Resize(TestEngine::DEFAULT_SIZE);
    }
}

TEST_F(SettingsTest, AnotherLanguageIsSavedAtOnceAndItsConfirmationQuits) {
    game.Open("settings:openlang");
    // Picking the language already in use changes nothing, so no confirmation follows.
    game.Open("language_name_en");
    EXPECT_FALSE(game.IsPopupOpen("language_changed"));

    game.Open("language_name_fr");
    // The back key leaves the confirmation open and unanswered, so French after the restart shows
    // that the choice was saved before any answer.
    game.PressBack();
    EXPECT_TRUE(game.IsPopupOpen("language_changed"));
    KillAndComeBack();
    EXPECT_EQ(game.TextOf("play"), "Jouer");

    game.Open("settings:openlang");
    game.Open("language_name_de");
    game.AnswerPopup("language_changed");
    // Answering the confirmation ends the application, and the new language shows at the next
    // start.
    EXPECT_TRUE(Director::get().hasEnded());
    KillAndComeBack();
    EXPECT_EQ(game.TextOf("play"), "Spielen");
}

TEST_F(SettingsTest, TheLanguageColumnsFollowTheOrientation) {
    game.Open("settings:openlang");
    EXPECT_EQ(game.Find("language_selection_inner")->getChildren().size(), 2u);
    game.Resize({900, 600});
    EXPECT_EQ(game.Find("language_selection_inner")->getChildren().size(), 3u);

    // Chosen after the columns were rearranged, which shows that the rebuilt entries still
    // respond.
    game.Open("language_name_th");
    EXPECT_EQ(game.Save().language, static_cast<int>(knLanguage::Thai));
}

TEST_F(SettingsTest, TheCreditsEndWithTheBuildAndScrollIntoView) {
    EXPECT_THAT(game.TextOf("credits"), EndsWith("\n" + knGame::Get->GetVersion() + "\nttk release\nA0H0"));

    game->Drag({250, 100}, {250, 700});
    game.AdvanceSeconds(2);
    // The node's own origin is its lower left corner, so converting it gives the height at which
    // the credits end.
    const float bottom = game.Find("credits")->convertToWorldSpace({}).y;
    EXPECT_GT(bottom, game.PlaceOf("nb_marker").y);
    // After the scroll has settled, the last line rests above the bar's marker with a gap of less
    // than 30.
    EXPECT_LT(bottom, game.PlaceOf("nb_marker").y + 30);
}

} // namespace
