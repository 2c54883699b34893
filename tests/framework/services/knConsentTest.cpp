/*
 * Sends consent messages as the platform would and follows their effects on the "consent" user
 * property, the analytics events and the ad adapter. The status is not part of most messages: the
 * tests set `consent_status` in the shell first, and the game looks it up when a message arrives.
 */
#include "framework/services/knConsent.h"

#include "tests/framework/services/ServicesTest.h"

using knConsentTest = ServicesTest;

TEST_F(knConsentTest, StartsTheFlowOnceUnlessTheGameSaysNo) {
    // Set before `app.Start()`, because the question is decided during start-up. A refusal sends
    // nothing and leaves its own value, consent15.
    knConsent::SetMustAskCallback([] { return false; });
    app.Start();
    Reply("knConsent", "loaded");
    EXPECT_THAT(Sent("knConsent"), IsEmpty());
    EXPECT_EQ(analytics.Dimension(1), "consent15");

    app.Restart();
    // Several frames pass so that a repeated "init" would be caught.
    app->Advance(3);
    const ScriptedShell::Message init{"knConsent", {"init"}, ScriptedShell::Form::Text};
    EXPECT_THAT(app.Shell().Messages(), testing::Contains(init).Times(1));
}

TEST_F(knConsentTest, TheUserPropertyFollowsTheStatus) {
    Start();
    // Statuses are matched by case, so the lower-case spelling falls through to consent17.
    // "loaded" updates the property without recording an event or sending a message.
    const std::pair<const char*, const char*> cases[] = {
        {"NOT_REQUIRED", "consent10"},          {"REQUIRED", "consent11"}, {"OBTAINED_FULL_CONSENT", "consent12"},
        {"OBTAINED_NO_CONSENT", "consent13"},   {"UNKNOWN", "consent14"},  {"INTERNAL_ERROR", "consent16"},
        {"obtained_full_consent", "consent17"},
    };
    for (const auto& [status, property] : cases) {
        app.Shell().consent_status = status;
        Reply("knConsent", "loaded");
        EXPECT_EQ(analytics.Dimension(1), property);
    }
    EXPECT_THAT(analytics.TakeEvents(), IsEmpty());
    EXPECT_THAT(app.Shell().Messages(), IsEmpty());
}

TEST_F(knConsentTest, AnOutcomeIsRecordedAndDropsTheLoadedAds) {
    Start();
    // With a rewarded ad loaded, the new consent makes the adapter load another. The second
    // outcome finds none loaded, so "update_consent" goes alone.
    LoadedRewardedAd(FIRST_ADAPTER);
    app.Shell().consent_status = "OBTAINED_NO_CONSENT";
    Reply("knConsent", "form_dismissed|refused");
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("consent:dismissed_refused:OBTAINED_NO_CONSENT"));
    EXPECT_EQ(analytics.Dimension(1), "consent13");
    EXPECT_THAT(Sent(FIRST_ADAPTER), ElementsAre("update_consent", "init|rewarded"));

    app.Shell().consent_status = "NOT_REQUIRED";
    Reply("knConsent", "form_not_required");
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("consent:form_not_required:NOT_REQUIRED"));
    EXPECT_EQ(analytics.Dimension(1), "consent10");
    EXPECT_THAT(Sent(FIRST_ADAPTER), ElementsAre("update_consent"));
}

TEST_F(knConsentTest, OtherMessagesLeaveThePropertyAndTheAdsAlone) {
    Start();
    ScriptedShell::Send("knConsent", {});
    // Only the complete "analytics" message is handled, and it just records an event. The other
    // three and the empty message above make the four errors.
    for (const char* message : {"analytics|shown|REQUIRED", "analytics|shown", "form_dismissed", "surprise"})
        Reply("knConsent", message);
    EXPECT_EQ(Errors(), Texts(4, "unhandled knConsent CallFromPlatform"));
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("consent:shown:REQUIRED"));
    EXPECT_EQ(analytics.Dimension(1), "");
    EXPECT_THAT(app.Shell().Messages(), IsEmpty());
}
