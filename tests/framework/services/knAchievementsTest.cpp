/*
 * Feeds an achievement table and shell replies to the achievements service and checks what it
 * stores, reports and sends. The table comes from a packed JSON file and says which achievements
 * exist; "AchievementDesc" replies on the knGPG channel then fill in their progress, and Unlock
 * and SetSteps compare with that progress before sending. Most tests therefore load the table
 * before they reply. The last test covers leaderboards, which share the same channel.
 */
#include "framework/services/knAchievements.h"

#include "framework/services/knLeaderboards.h"
#include "tests/framework/services/ServicesTest.h"
#include "tests/support/Knz.h"

namespace {

// "fast" has no steps and is a one-shot achievement; "levels" has 10 and is incremental. OneShot
// and Stepped rely on this order.
constexpr std::string_view TABLE = R"([{"id": "fast", "gp_id": "GP1", "params": {"size": "5", "time": "30"}},
                                       {"id": "levels", "gp_id": "GP2", "steps": 10}])";

class knAchievementsTest : public ServicesTest {
protected:
    void SetUp() override { Start(); }

    void LoadTable(std::string_view json = TABLE) {
        // The file must be in place, packed and under the name the table asks for, before Load
        // reads it.
        app.ExtraData().Write(table.GetName(), PackKnz(json));
        table.Load();
    }

    // Looked up anew on each call, since Load replaces the list; at() throws if the table has too
    // few entries.
    knAchievement& OneShot() { return table.GetAchievements().at(0); }
    knAchievement& Stepped() { return table.GetAchievements().at(1); }

    // Declared before `table` so that it is destroyed after it: a table withdraws itself from the
    // service when it goes.
    knAchievements achievements;
    knAchievementsData table;
};

using knLeaderboardsTest = ServicesTest;

} // namespace

TEST_F(knAchievementsTest, ReadsItsTableAndSurvivesABrokenOne) {
    // An unreadable file still registers the table with the service, only with no achievements in
    // it.
    app.ExtraData().Write(table.GetName(), "not compressed");
    table.Load();
    EXPECT_EQ(achievements.GetData(), &table);
    EXPECT_THAT(table.GetAchievements(), IsEmpty());
    // Entries of the wrong shape keep their place in the list, and fields of the wrong type fall
    // back to defaults: "steps": "many" counts as no steps, so the entry isn't incremental.
    LoadTable(R"([7, {"id": [], "steps": "many", "params": [1]}, {"params": {"a": {}}}])");
    ASSERT_EQ(table.GetAchievements().size(), 3u);
    EXPECT_EQ(table.GetAchievements()[1].id, "");
    EXPECT_FALSE(table.GetAchievements()[1].IsIncremental());
    // Text that doesn't parse as a whole empties the list, including the three entries loaded
    // before.
    LoadTable("[{");
    EXPECT_THAT(table.GetAchievements(), IsEmpty());

    LoadTable();
    ASSERT_EQ(table.GetAchievements().size(), 2u);
    EXPECT_EQ(OneShot().id, "fast");
    EXPECT_FALSE(OneShot().IsIncremental());
    EXPECT_THAT(OneShot().params, ElementsAre(testing::Pair("size", "5"), testing::Pair("time", "30")));
    EXPECT_EQ(Stepped().steps, 10);

    // The temporary registers itself in place of `table` on Load and dies at the end of this
    // statement. The service is then left with no table; the earlier one doesn't come back.
    knAchievementsData().Load();
    EXPECT_EQ(achievements.GetData(), nullptr) << "a table that goes takes itself back";
}

TEST_F(knAchievementsTest, FetchesOnceItHasBothTheTableAndAConnection) {
    int nbCallbacks = 0;
    achievements.SetLoadedCallback([&] { ++nbCallbacks; });
    // A connection without a table fetches nothing, and a description that comes this early is an
    // error.
    Reply("knGPG", "connected|true");
    Reply("knGPG", "AchievementDesc|GP1|standard|unlocked");
    EXPECT_THAT(Errors(), ElementsAre("_GetAchievement called before initialization"));
    EXPECT_THAT(Sent("knGPG"), IsEmpty());

    // The connection is already up, so loading the table sends the first FetchAll; reconnecting
    // sends the second.
    LoadTable();
    Reply("knGPG", "connected|false");
    Reply("knGPG", "connected|true");
    EXPECT_THAT(Sent("knGPG"), ElementsAre("knAchievements_FetchAll|||", "knAchievements_FetchAll|||"));
    Reply("knGPG", "AchievementsFetched");
    EXPECT_EQ(nbCallbacks, 1);
}

TEST_F(knAchievementsTest, TakesTheDescriptionsThatFit) {
    LoadTable();
    // In turn: a one-shot described as incremental, an incremental one described as standard, an
    // unknown id, and a reply without its state. The first three are dropped silently, the last is
    // logged.
    for (const char* misfit : {"GP1|incremental|3", "GP2|standard|unlocked", "GP9|standard|unlocked", "GP1|standard"})
        Reply("knGPG", std::string("AchievementDesc|") + misfit);
    EXPECT_THAT(Errors(), ElementsAre("missing params"));
    EXPECT_FALSE(OneShot().known || Stepped().known);

    // A count is read from the leading number, so "+10 steps" gives 10. Text without a number
    // gives 0, and so does one too large to hold. Reaching the table's 10 steps unlocks the
    // achievement, and a later lower count locks it again.
    const std::pair<std::string, int> counts[] = {{"9", 9}, {"+10 steps", 10}, {"ten", 0}, {"99999999999999999999", 0}};
    for (const auto& [text, count] : counts) {
        Reply("knGPG", "AchievementDesc|GP2|incremental|" + text);
        EXPECT_EQ(Stepped().current_steps, count);
        EXPECT_EQ(Stepped().unlocked, count == 10);
    }
    // "revealed" comes second to show that a description can also clear the unlocked flag.
    for (const std::string state : {"unlocked", "revealed"}) {
        Reply("knGPG", "AchievementDesc|GP1|standard|" + state);
        EXPECT_EQ(OneShot().unlocked, state == "unlocked");
    }
    EXPECT_TRUE(OneShot().known && Stepped().known);
}

TEST_F(knAchievementsTest, SendsOnlyWhatIsNew) {
    LoadTable();
    Reply("knGPG", "AchievementDesc|GP2|incremental|4");
    // The shell reported 4 steps, so 4 is not news; 5 is sent once, and the repeated 5 and the
    // lower 3 are dropped.
    for (const int count : {4, 5, 5, 3})
        achievements.SetSteps(Stepped(), count);
    achievements.Unlock(OneShot());
    achievements.Unlock(OneShot());
    achievements.OpenUI();
    EXPECT_THAT(Sent("knGPG"), ElementsAre("knAchievements_SetSteps|GP2|5|", "knAchievements_Unlock|GP1||",
                                           "knAchievements_OpenUI|||"));

    // Using the call meant for the other kind logs an error, yet the message still goes out.
    achievements.Unlock(Stepped());
    achievements.SetSteps(OneShot(), 1);
    EXPECT_THAT(Errors(), ElementsAre("Unlock is not for incremental achievements levels",
                                      "SetSteps is only for incremental achievements fast"));
    EXPECT_THAT(Sent("knGPG"), ElementsAre("knAchievements_Unlock|GP2||", "knAchievements_SetSteps|GP1|1|"));
}

TEST_F(knLeaderboardsTest, AddressesALeaderboardByItsPlaceInTheList) {
    // Unlike Start(), this keeps the messages of the startup, which is why "Install" heads the
    // list below.
    app.Start();
    knLeaderboards& boards = *knLeaderboards::Get;
    boards.InitLeaderboards({"only"});
    // Five billion doesn't fit in 32 bits, so the score has to stay wide all the way to the
    // message.
    boards.SubmitScore(0, 5'000'000'000);
    // The list has one entry, so place 1 is out of range and nothing is sent.
    boards.SubmitScore(1, 1);
    boards.OpenUI();
    boards.InitLeaderboards({"a", "b"});
    boards.SubmitScore(1, 0);
    // With one leaderboard OpenUI names it; with two it names none.
    boards.OpenUI();
    EXPECT_THAT(Sent("knGPG"),
                ElementsAre("Install", "knLeaderboards_SubmitScore|only|5000000000|", "knLeaderboards_OpenUI|only||",
                            "knLeaderboards_SubmitScore|b|0|", "knLeaderboards_OpenUI|||"));
}
