/*
 * Checks the application object as a whole: what it registers, where it sends new and returning
 * players, what survives leaving, and how it answers interface events and localized text. Some
 * tests stop right after launch and inspect the lists of managers and contents, while others run
 * on into the menu or a level. Those about saving kill the game and start it again, so they read
 * what was stored and not what was in memory.
 */
#include "game/model/Brox.h"

#include "framework/services/knConsent.h"
#include "framework/ui/knUIType.h"
#include "game/menus/GMMainMenu.h"
#include "game/model/SaveData.h"
#include "game/play/GMGame.h"
#include "tests/support/GameDriver.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

class BroxTest : public testing::Test {
protected:
    GameDriver game;
};

TEST_F(BroxTest, ManagersAndContentsComeInTheirOrder) {
    game.Launch();

    std::vector<std::string> managers;
    for (const knManager* manager : game.Game().GetManagers())
        managers.push_back(manager->GetName());
    // The total is checked before the list is cut down to the six whose order matters here.
    EXPECT_EQ(managers.size(), 27u);
    managers.resize(6);
    // Names are matched by their ending, so whatever precedes it is left open.
    EXPECT_THAT(managers, ElementsAre(EndsWith("Background"), EndsWith("Debug"), EndsWith("Config"), EndsWith("Ads"),
                                      EndsWith("Achievements"), EndsWith("knGenericsImpl")));

    std::vector<std::string> contents;
    for (const knContent* content : knContents::Get->GetAll())
        contents.push_back(content->GetName() + (content->IsPersistent() ? "" : " once"));
    EXPECT_THAT(contents, ElementsAre("bg.png", "packs", "SaveGame", "btn_advance", "btn_normal", "btn_back", "hint",
                                      "glazik_switch", "eol", "open_popup", "eol_letter", knLoc::Get->GetName(),
                                      "1.plist", "eol_anim", "title_loc", "CloudSave", "ChooseStartingGameMode once"));
}

TEST_F(BroxTest, ANewPlayerGoesStraightToTheFirstLevel) {
    game.Launch();
    // Even for a new player the menu comes up first; a single frame later it is gone and the level
    // is loading.
    ASSERT_TRUE(game.Engine().AdvanceUntil([] { return GMMainMenu::Get != nullptr; }));
    game.Advance();
    EXPECT_EQ(GMMainMenu::Get, nullptr);

    game.FinishLoading();
    game.AdvanceSeconds(3);
    ASSERT_NE(GMGame::Get, nullptr);
    EXPECT_TRUE(game.Save().GetPackSave(Packs::Get->GetPack("A"))->started);
    EXPECT_EQ(knConsent::Get->_GetAnalyticsDimensionValue(), 15);
}

TEST_F(BroxTest, AReturningPlayerFindsTheMenuAndEverySetting) {
    // Each setting is moved away from its value in a new save, so a default cannot pass for a
    // loaded value.
    game.StartAsReturningPlayer(1, [](SaveData& save) {
        save.ToggleSound();
        save.language = static_cast<int>(knLanguage::French);
        save.high_contrast = true;
        save.left_handed = true;
        save.rc_correct_with_mercury_only = false;
    });
    game.AdvanceSeconds(1);

    EXPECT_NE(GMMainMenu::Get, nullptr);
    const SaveData& save = game.Save();
    EXPECT_TRUE(!save.sound && save.high_contrast && save.left_handed && !save.rc_correct_with_mercury_only);
    EXPECT_EQ(knLoc::Get->GetLanguage(), knLanguage::French);
    EXPECT_EQ(Brox::GetLocalizedTitleImage(), "title_fr.png");
}

TEST_F(BroxTest, QuittingAndGoingToTheBackgroundBothKeepTheLevelInProgress) {
    // The two ways out, to be tried in turn; going to the background has to save just as quitting
    // does.
    const std::function<void()> waysOut[] = {[&] { game.Game().Quit(); }, [&] { game.Engine().EnterBackground(); }};
    game.StartAsReturningPlayer();

    int level = 0;
    for (const auto& leave : waysOut) {
        // Each way out gets its own level, 1 and then 2, so the second cannot pass on the save
        // left by the first.
        GMGame::LoadGameWithLevel("B", ++level);
        game.FinishLoading();
        game.AdvanceSeconds(3);
        // The tap in the middle sets one cell, which is the single value looked for after the
        // restart.
        game.Engine().Tap(TestEngine::DEFAULT_SIZE.at(engine::CENTER));
        // Read before leaving, so a larger figure after the restart shows that the time since the
        // last update was added and saved on the way out.
        const float playTime = game.Save().play_time;
        leave();
        game.Kill();

        game.Start();
        EXPECT_EQ(game.Save().GetLevelSave(Packs::Get->GetPack("B"), level)->state.GetNbValuesSet(), 1);
        EXPECT_GT(game.Save().play_time, playTime);
    }
}

TEST_F(BroxTest, EachKindOfSenderHasItsSoundUnlessSoundIsOff) {
    game.StartAsReturningPlayer();
    game.TakeSounds();
    for (const knUIType type : {knUIType::Advance, knUIType::Back, knUIType::Normal, knUIType::Popup, knUIType::Silent})
        EXPECT_FALSE(game.Game().UICallback("", type));
    // Five senders give four sounds, in the order of the calls: Silent adds none.
    EXPECT_THAT(game.TakeSounds(), ElementsAre("btn_advance", "btn_back", "btn_normal", "open_popup"));

    game.Save().ToggleSound();
    // The popup's answer is recognized, so the call returns true, while with sound off nothing is
    // played.
    EXPECT_TRUE(game.Game().UICallback("LevelCounter:ok", knUIType::Normal));
    EXPECT_THAT(game.TakeSounds(), IsEmpty());
}

TEST_F(BroxTest, TagsBecomeColoursAndIcons) {
    game.Launch();
    // The hint pair turns into a colour tag around the same words, while the icon tag is replaced
    // by characters.
    EXPECT_EQ(knLoc::Get->ParseLoc("Tap <hint>here</hint> <iconbase>"),
              "Tap <color=#fe5f35>here</color> \xC2\x81\xC2\x87");
}

TEST_F(BroxTest, AMissingTitleFallsBackOnTheEnglishOne) {
    // Set before the start, so the German picture is already missing when the game first looks for
    // a title.
    game.SetMissingFiles({"sd/title_de.png"});
    game.StartAsReturningPlayer(1, [](SaveData& save) { save.language = static_cast<int>(knLanguage::German); });

    EXPECT_EQ(Brox::GetLocalizedTitleImage(), "title_en.png");
    // The start and the call above together leave just one such line in the log.
    EXPECT_THAT(game.Log().Lines(), testing::Contains(": Language title not found, using default").Times(1));
}

} // namespace
