/*
 * Checks how parameters are fetched from a server, filtered, saved and used, with a local server
 * giving scripted answers. StartWith sets the endpoint, launches the game and waits for the first
 * answer; later steps advance the time and count the requests. The outcomes fall into three
 * groups: an accepted answer is saved, a refused one is asked for again after ten seconds, and a
 * readable one with nothing usable ends the retries.
 */
#include "game/model/Config.h"

#include "game/model/SaveData.h"
#include "tests/support/GameDriver.h"
#include "tests/support/Knz.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScopedVariable.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

namespace {

class ConfigTest : public testing::Test {
protected:
    /// Starts the game against a server that gives these answers in turn, the last for good, and awaits the first.
    void StartWith(std::vector<std::string> answers) {
        server.emplace([answers, next = std::size_t{0}](const std::string&) mutable {
            // With four answers, the fifth request and later ones get answers[3] again. The list
            // must not be empty, because size() - 1 would wrap around.
            return answers[std::min(next++, answers.size() - 1)];
        });
        // Has to be set before the launch, which sends the first request.
        game.config_endpoint = server->Url();
        game.LaunchUntilSaveLoaded();
        AwaitAnswer();
    }

    void AwaitAnswer() {
        // Finishing the transfer is not enough by itself: the frame after it lets the game take in
        // the answer.
        game.Engine().FinishRequests();
        game.Advance();
    }

    static std::string Ok(const std::string& json) { return LoopbackServer::Answer(200, PackKnz(json)); }

    // Declared before the game and so destroyed after it, which keeps the server there for as long
    // as the game may have a request open.
    std::optional<LoopbackServer> server;
    GameDriver game;
};

TEST_F(ConfigTest, AnAcceptedAnswerIsMergedSavedAndSentBack) {
    StartWith({Ok(R"({"_ID_ADS":3,"_ID_HINTS":4.0,"GAME_TIME_BETWEEN_ADS":2.5,"REWARDED_ADS_PER_DAY":"3",)"
                  R"("other":1,"time":900})")});
    EXPECT_THAT(server->Requests().at(0), StartsWith("GET /kanvor/gzk/config?_ID_ADS=0 HTTP/1.1\r\n"));
    EXPECT_THAT(server->Requests().at(0), HasSubstr("\r\nUser-Agent: gzk ttk\r\n"));
    // Whole numbers are kept, and 4.0 counts as one. The fraction 2.5, the text "3" and the
    // unknown name are dropped, and the time does not go among the parameters.
    EXPECT_THAT(game.Save().config.params, ElementsAre(Pair("_ID_ADS", 3), Pair("_ID_HINTS", 4)));
    EXPECT_EQ(Config::GetParam("GAME_TIME_BETWEEN_ADS"), 10);
    EXPECT_EQ(game.Analytics().Dimension(0), "ads_config03");

    game.AdvanceSeconds(12.5f);
    AwaitAnswer();
    // The server's 900 plus 12.5 seconds, in whole seconds, is 912.
    EXPECT_EQ(Config::Get->Time(), 912);
    // More than ten seconds have passed, so the accepted answer has ended the retries.
    EXPECT_EQ(server->Requests().size(), 1u);

    game.Stop();
    game.LaunchUntilSaveLoaded();
    // No answer has been awaited since this launch, so the value comes from the save.
    EXPECT_EQ(Config::GetParam(Config::ID_HINTS), 4);
    EXPECT_EQ(game.Analytics().Dimension(0), "ads_config03");
    EXPECT_THAT(server->Requests(2).at(1), StartsWith("GET /kanvor/gzk/config?_ID_ADS=3 "));
}

TEST_F(ConfigTest, ARefusedAnswerIsAskedForAgainAfterTenSeconds) {
    // Three ways to be refused: a bad status with a good body, a body that cannot be unpacked, and
    // an empty one.
    StartWith({LoopbackServer::Answer(404, PackKnz(R"({"_ID_ADS":1})")), LoopbackServer::Answer(200, "rubbish"),
               LoopbackServer::Answer(200, ""), Ok(R"({"_ID_ADS":2})")});

    for (std::size_t refused = 1; refused <= 3; ++refused) {
        EXPECT_EQ(Config::GetParam(Config::ID_ADS), 0);
        EXPECT_EQ(game.Analytics().Dimension(0), "");
        // Stops just short of ten seconds, so the count must not have grown yet. The loop below
        // then gives the retry up to 30 rounds to arrive.
        game.AdvanceSeconds(9.8f);
        AwaitAnswer();
        EXPECT_EQ(server->Requests().size(), refused);
        for (int frame = 0; frame < 30 && server->Requests().size() == refused; ++frame)
            game.Engine().FinishRequests();
        game.Advance();
        EXPECT_EQ(server->Requests().size(), refused + 1);
    }
    // The server has heard the last request, but its answer may still be on the way.
    AwaitAnswer();
    EXPECT_EQ(Config::GetParam(Config::ID_ADS), 2);
}

TEST_F(ConfigTest, AnAnswerWithNothingUsableEndsTheRetriesUntilADownloadIsForced) {
    // All three are properly packed, unlike the refused ones: an array, broken JSON, and an object
    // with nothing but the largest possible time.
    StartWith({Ok("[1, 2]"), Ok(R"({"_ID_ADS":1, oops)"), Ok(R"({"time":9223372036854775807})")});
    game.AdvanceSeconds(11);
    AwaitAnswer();
    EXPECT_EQ(server->Requests().size(), 1u);
    EXPECT_EQ(Config::Get->Time(), 0);

    // The two forced downloads fetch the second and third answers.
    for (int forced = 0; forced < 2; ++forced) {
        Config::Get->DEBUG_ForceDownload();
        AwaitAnswer();
    }
    // Two more seconds would carry the time past the largest 64-bit value, so it has to stay there
    // and not wrap around.
    game.AdvanceSeconds(2);
    EXPECT_TRUE(game.Save().config.params.empty());
    EXPECT_EQ(Config::Get->Time(), INT64_MAX);
}

TEST_F(ConfigTest, WithoutAnEndpointNoConnectionIsOpened) {
    // Any request that left the client would come to the proxy.
    server.emplace(404, "");
    const ScopedVariable proxy("all_proxy", server->Url().c_str());
    game.LaunchUntilSaveLoaded();
    // Longer than the retry delay, so a first request and a repeated one would both have shown up.
    game.AdvanceSeconds(11);
    AwaitAnswer();

    EXPECT_THAT(server->Requests(), testing::IsEmpty());
    EXPECT_EQ(Config::GetParam("INTERSTITIAL_ADS_PER_DAY"), 5);
}

TEST_F(ConfigTest, AParameterWithoutADefaultIsReported) {
    game.LaunchUntilSaveLoaded();
    EXPECT_EQ(Config::GetParam("unknown"), 0);
    // Setting a name without a default works, and the next read returns 4, but the three calls
    // still leave two reports in the log.
    Config::Get->DEBUG_SetParam("unknown", 4);
    EXPECT_EQ(Config::GetParam("unknown"), 4);
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("could not find key in array", "could not find key in array"));
}

} // namespace
