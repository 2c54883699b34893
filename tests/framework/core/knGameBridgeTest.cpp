/*
 * Sends messages both ways between the game and a scripted platform shell. Stored values such as
 * the cache folder take effect during the call, while other messages wait for the next frame of
 * the main thread, so those tests step the app before they look at the log or the recorded
 * analytics events.
 */
#include "framework/debug/knDebug.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Form = ScriptedShell::Form;
using Message = ScriptedShell::Message;

class knGameBridge : public testing::Test {
protected:
    knGameBridge() {
        // Starting the app may already have sent messages and events, which must not count in the
        // tests.
        app.Shell().TakeMessages();
        analytics.TakeEvents();
    }

    // Declared before the app so that it exists while the app starts and until it has shut down.
    RecordingAnalytics analytics;
    TestApp app;
};

// Braces choose the list form even around a single text.
TEST_F(knGameBridge, TextsInBracesGoOutAsAList) {
    knGame::CallToPlatform("a", "text");
    knGame::CallToPlatform("b", {"one"});
    knGame::CallToPlatform("c", {"one", "two"});
    EXPECT_THAT(app.Shell().TakeMessages(),
                ElementsAre(Message{"a", {"text"}, Form::Text}, Message{"b", {"one"}, Form::List},
                            Message{"c", {"one", "two"}, Form::List}));
}

TEST_F(knGameBridge, StoredValuesAreNeverSeenHalfWritten) {
    const std::string values[] = {std::string(100, 'a'), std::string(5000, 'b')};
    // A first value is stored before the thread starts, so the earliest read already finds one of
    // the two.
    app.Shell().Send("cachedir", {values[0]});
    // The thread is declared after the values it reads, so it is stopped and joined before they
    // go, also when an assertion leaves the test early.
    std::jthread shell([&](std::stop_token stop) {
        for (int i = 0; !stop.stop_requested(); i ^= 1)
            knGame::CallFromPlatform("cachedir", {values[i]});
    });
    for (int i = 0; i < 20000; ++i) {
        const std::string seen = knGame::_cache_dir.Get();
        ASSERT_TRUE(seen == values[0] || seen == values[1]);
    }
}

TEST_F(knGameBridge, OnlyTheDigitOneMeansAnInstantApp) {
    for (const knGame::Texts& other : {knGame::Texts{"true"}, knGame::Texts{"10"}, knGame::Texts{}}) {
        // The flag is set again in each round, so each of the other values has to clear it.
        app.Shell().Send("googleplay_instant", {"1"});
        EXPECT_TRUE(knGame::_googleplay_instant);
        app.Shell().Send("googleplay_instant", other);
        EXPECT_FALSE(knGame::_googleplay_instant);
    }
}

TEST_F(knGameBridge, OtherMessagesWaitForTheMainThreadAndKeepTheirOrder) {
    for (const char* name : {"knGPG", "knConfig", "notificationregister", "knAdsNobody", "knAd"})
        app.Shell().Send(name, {});
    app.Shell().Send("knConsent", {"what"});
    app.Shell().Send("log", {"tag: 100%s:x"});
    app.Shell().Send("log", {"no tag"});
    app.Shell().Send("share_component", {"mail"});
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre());

    app->Advance();
    // Nothing was logged before the frame, and now the errors come in the order of sending.
    // knAdsNobody is taken for an ad provider and leaves two of them, whereas knAd does not match.
    EXPECT_THAT(app.Log().TakeErrors(),
                ElementsAre("missing params", "could not find provider knAdsNobody", "knAds: unfound knAdsNobody",
                            "not implemented call from platform (knAd)", "unhandled knConsent CallFromPlatform"));
    const auto lines = knDebug::Get->GetLogStore().GetLogs("Platform");
    ASSERT_EQ(lines.size(), 2u);
    // The line is split at its first colon alone, and the %s in it is printed as it came.
    EXPECT_EQ(lines[0]->text, "tag:  100%s:x");
    EXPECT_EQ(lines[1]->text, "no tag");
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("share_component:mail"));
}

TEST_F(knGameBridge, TheNotificationOriginIsSentOnceThreeSecondsAfterTheLastOne) {
    for (const char* origin : {"early", "late"}) {
        app.Shell().Send("notificationorigin", {origin});
        // A step of no length lets the message be handled before time is counted. Five steps of
        // 0.5 then make 2.5 seconds, so "late" arrives before "early" is due and starts the wait
        // anew.
        app->Step(0);
        for (int frame = 0; frame < 5; ++frame)
            app->Step(0.5f);
    }
    EXPECT_THAT(analytics.TakeEvents("notification"), ElementsAre());
    app->Step(0.5f);
    EXPECT_THAT(analytics.TakeEvents("notification"), ElementsAre("notification_origin:late"));
    app->Step(9);
    EXPECT_THAT(analytics.TakeEvents("notification"), ElementsAre());
}

TEST_F(knGameBridge, ASimulatedReplyWaitsAndDropsEmptyTexts) {
    // The first argument is the delay in seconds: this reply is still out at 0.9 and has arrived
    // at 1.1, while the one below, with 0, is handled within the first 0.9.
    _ReplyComplex(1, "knConsent", "analytics", "event", "", "status");
    _ReplyComplex(0, "knConsent", "form_dismissed", "", "dropped", "too");
    app->AdvanceSeconds(0.9f);
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre("unhandled knConsent CallFromPlatform"));
    EXPECT_THAT(analytics.TakeEvents("consent"), ElementsAre());
    app->AdvanceSeconds(0.2f);
    EXPECT_THAT(analytics.TakeEvents("consent"), ElementsAre("consent:event:status"));
}

} // namespace
