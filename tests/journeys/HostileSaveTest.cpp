/*
 * Starts the game from saves whose JSON holds extreme, mistyped, repeated or malformed values, and
 * expects it to reach the menu and play on all the same. The members of a case are joined to those
 * of an ordinary player, sealed with an integrity value, scrambled and put in the save folder
 * before the game starts. The test then walks through the menus, solves two levels and restarts,
 * so that the last checks look at progress that has been through the game's own save.
 */
#include "framework/save/knSave.h"
#include "framework/save/knScramble.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUIPopup.h"
#include "game/menus/GMMainMenu.h"
#include "game/menus/LevelCounterNode.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "game/play/GMGame.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

namespace {

/// Members that follow those of an ordinary returning player, and so replace them.
struct Case {
    // Becomes the end of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    // Has no outer braces and no comma at either end, as the test adds them; it can't be empty, or
    // a comma would be left dangling.
    const char* members;
};

// Seven entries complete levels 0 to 6, so level 7 is the first that the test itself must
// complete.
constexpr const char* RETURNING_PLAYER = R"("LatestLevelPackId":"A","LatestLevelLevelId":6,
    "PackSaveList":[{"_pack_id":"A","_completed":[true,true,true,true,true,true,true]}])";

constexpr Case CASES[] = {
    {"HugeCounts", R"("NbRuns":2147483647,"PlayTime":3.4e38,"_nine":"99999999999999999999",
        "CompletedClassic":[{"key":4,"value":2147483647},{"key":2147483647,"value":2147483647}],
        "CompletedDaily":[{"key":5,"value":2147483647}],
        "rate_us":{"LevelsToCompleteUntilDisplay":2147483647},
        "zoom":{"_sizes_played":[2147483647],"_successive_levels_without_zoom":2147483647,"_times_displayed_hint":2147483647},
        "ads_save":{"CurrentDay":2147483647,"RewardedAdsViewedToday":2147483647},
        "config":{"params":[{"key":"REWARDED_ADS_PER_DAY","value":2147483647}]},
        "LevelSaveList":[{"_pack_id":"A","_level_id":6,"_state":{"width":1,"height":1,"data":[1]},
                          "_stats":{"_time":1e300,"_undos":2147483647,"_hints":2147483647}}])"},
    {"NegativeCounts", R"("NbRuns":-2147483648,"PlayTime":-1e300,
        "CompletedClassic":[{"key":4,"value":-2147483648},{"key":-3,"value":-2147483648}],
        "CompletedDaily":[{"key":0,"value":-7}],
        "rate_us":{"LevelsToCompleteUntilDisplay":-2147483648},
        "config":{"params":[{"key":"REWARDED_ADS_PER_DAY","value":-1},{"key":"","value":1}]},
        "LevelSaveList":[{"_pack_id":"A","_level_id":6,"_state":{"width":1,"height":1,"data":[1]},
                          "_stats":{"_time":-5,"_undos":-2147483648,"_hints":-1}}])"},
    {"NoNumbers", R"("PlayTime":null,"NbRuns":"many","Language":0.5,"Sound":[],"CompletedClassic":[null,{"key":"4"}],
        "LevelSaveList":[{"_pack_id":"A","_level_id":6,"_state":{"width":1,"height":1,"data":["x"]},
                          "_stats":{"_time":"NaN"}},7])"},
    {"UnknownLanguage", R"("Language":9999)"},
    {"NegativeLanguage", R"("Language":-1)"},
    {"OddIds", R"("LatestLevelPackId":"%s%n\u0000../A","PackSaveList":[{"_pack_id":"A","_completed":[true]},
        {"_pack_id":"A","_completed":[]},{"_pack_id":"","_completed":[true]},{"_pack_id":"d-000000-00"},
        {"_pack_id":"D--99999-00"},{"_pack_id":"D-999999-99"},{"_pack_id":"D-1-0x"},{"_pack_id":"D-"}])"},
    {"OddIndices", R"("LatestLevelLevelId":2147483647,"LevelSaveList":[
        {"_pack_id":"A","_level_id":-2147483648,"_state":{"width":1,"height":1,"data":[1]}},
        {"_pack_id":"A","_level_id":2147483647,"_state":{"width":1,"height":1,"data":[1]}}])"},
    {"OddGrids", R"("LevelSaveList":[{"_pack_id":"A","_level_id":6,
        "_state":{"width":4,"height":4,"data":[-1,3,255,2147483647]},"_custom_state":{"width":1024,"height":-4}},
        {"_pack_id":"A","_level_id":6,"_state":{"width":2147483647,"height":2147483647}}])"},
};

// GoogleTest finds this by the argument's namespace, and PrintToStringParamName takes the test's
// name from it.
void PrintTo(const Case& tested, std::ostream* out) {
    *out << tested.name;
}

void WriteSave(GameDriver& game, const std::string& text) {
    engine::Bytes block(text.begin(), text.end());
    // The range is evaluated once, before the first push_back, so the integrity value covers the
    // text alone. It must be appended before the scrambling, which takes in both.
    for (const std::uint8_t byte : knSave::_ComputeIntegrityValue(block))
        block.push_back(byte);
    knScramble(block);
    game.SaveFolder().Write("gzk2.sav", std::string(block.begin(), block.end()));
}

// Needs a running menu, as it dereferences GMMainMenu::Get. Settings comes after each pack list,
// so the classic list is entered from there and not straight from the daily one.
void LookAtEveryMenu(GameDriver& game) {
    GMMainMenu& menu = *GMMainMenu::Get;
    for (const bool daily : {true, false}) {
        menu.SetPackSelectionScreen(daily);
        menu._SetScreen(Screen::Settings, true);
    }
    menu.SetLevelSelectionScreen(Packs::Get->GetClassicPack(0), 0);
    LevelCounterNode::Popup()->Open();
    game.AnswerPopup("LevelCounter");
}

using HostileSaveTest = testing::TestWithParam<Case>;

} // namespace

TEST_P(HostileSaveTest, ReachesTheMenuAndPlays) {
    GameDriver game;
    WriteSave(game, knFormat("{%s,%s}", RETURNING_PLAYER, GetParam().members));
    game.Start();
    ASSERT_TRUE(GMMainMenu::Get);
    LookAtEveryMenu(game);
    // The cases replace different parts of the progress, so the count has no fixed value here; it
    // is kept as the floor for the count after the restart.
    const int nbCompleted = game.Save().GetNbCompletedLevels();
    EXPECT_GE(nbCompleted, 0);

    knUI::UICallback("play", knUIType::Advance);
    game.FinishLoading();
    // The latest level differs between cases, so the play button may start another one; the levels
    // to solve are therefore opened by name.
    game.OpenLevel("A", 6);
    game.WaitUntilPlaying();
    game.FinishLevel();
    game.OpenLevel("A", 7);
    game.WaitUntilPlaying();
    game.FinishLevel();

    game.Restart();
    EXPECT_TRUE(game.Save().GetPackSave(Packs::Get->GetPack("A"))->IsCompletedLevel(7));
    EXPECT_GE(game.Save().GetNbCompletedLevels(), nbCompleted);
    // Each start adds a run: from 2147483647 a plain increment would overflow, and from
    // -2147483648 it would stay negative, so a positive count shows that neither happened.
    EXPECT_GT(game.Save().nb_runs, 0);
    EXPECT_GT(game.Save().play_time, 0);
}

INSTANTIATE_TEST_SUITE_P(Saves, HostileSaveTest, testing::ValuesIn(CASES), testing::PrintToStringParamName());
