/*
 * Checks three small services by what comes out of them: the values handed to the configuration
 * callback, the attribution messages sent to the shell, and the address opened for another game.
 */
#include "framework/services/knConfig.h"
#include "framework/services/knKochava.h"
#include "framework/services/knMoreGames.h"
#include "tests/framework/services/ServicesTest.h"

using SmallServicesTest = ServicesTest;

TEST_F(SmallServicesTest, AReceivedConfigurationReplacesTheOldOneWhole) {
    Start();
    knConfig config;
    std::vector<knConfig::Values> received;
    // Init sends the defaults to the shell as one "key:value" text, a line per pair, and keeps the
    // callback for the replies.
    config.Init({{"a", "1"}, {"b", "2"}}, [&](const knConfig::Values& values) { received.push_back(values); });
    EXPECT_THAT(app.Shell().TakeMessages(),
                ElementsAre(ScriptedShell::Message{"knConfig", {"a:1\nb:2"}, ScriptedShell::Form::Text}));

    Reply("knConfig", "a:3\nb:4");
    // "a" is missing from this reply and so from the values received: replies are not merged with
    // earlier ones or with the defaults.
    Reply("knConfig", "b:5");
    using testing::Pair;
    EXPECT_THAT(received, ElementsAre(ElementsAre(Pair("a", "3"), Pair("b", "4")), ElementsAre(Pair("b", "5"))));
}

TEST_F(SmallServicesTest, AttributionEventsGoOutAsLists) {
    Start();
    knKochava::Get->TutorialComplete();
    knKochava::Get->AdView("rewarded");
    knKochava::Get->LevelComplete("A3");
    using Message = ScriptedShell::Message;
    EXPECT_THAT(app.Shell().Messages(),
                ElementsAre(Message{"kochava", {"tutorial_complete"}}, Message{"kochava", {"ad_view", "rewarded"}},
                            Message{"kochava", {"level_complete", "A3"}}));
}

TEST(knMoreGamesTest, ListsAndOpensEveryGameButThisOne) {
    // Static, because a local class such as ListedGame can't use automatic variables of the
    // function around it.
    static const auto CODES = knGenerics::SplitWithDelim(knDeployment::GAME_CODES, ',');
    if (CODES.size() < 2)
        GTEST_SKIP() << "this deployment has no other games";
    struct ListedGame : TestGame {
        // The running game takes the first code, so CODES[1] is another game and the list is one
        // shorter than CODES.
        std::string GetGameShortName() const override { return CODES[0]; }
    };
    AppDriver app([] { return std::make_unique<ListedGame>(); });
    app.Launch();

    EXPECT_EQ(knMoreGames::Get->GetGames().size(), CODES.size() - 1);
    EXPECT_FALSE(knMoreGames::Get->LaunchGame(CODES[0]));
    EXPECT_TRUE(knMoreGames::Get->LaunchGame(CODES[1]));
    EXPECT_THAT(app->TakeOpenedUrls(), ElementsAre(knDeployment::SHARE_BASE_URL + CODES[1] + "?from=" + CODES[0]));
}
