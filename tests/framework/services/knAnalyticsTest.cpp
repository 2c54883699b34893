/*
 * Runs the analytics service inside the test game and compares the calls it makes with expected
 * texts, in order. Settings given before `app.Start()` shape the calls made during start-up, while
 * the other tests call `Start()` first and then work on `knAnalytics::Get`. Misuse is read back
 * through `Errors()`, since the service reports it and carries on.
 */
#include "framework/services/knAnalytics.h"

#include "tests/framework/services/ServicesTest.h"

using knAnalyticsTest = ServicesTest;

namespace {

// Builds the text of a whole call with its twenty values, so `Dimension(1, "ads_config")` runs
// from ads_config00 to ads_config19 inside the brackets. The number counts from one, whereas
// property indexes count from zero. An empty name leaves just the digits, 00 to 19.
std::string Dimension(int number, const std::string& name) {
    std::string call = knFormat("configureAvailableCustomDimensions%02d([", number);
    for (int value = 0; value < 20; ++value)
        call += knFormat("%s%s%02d", value == 0 ? "" : " ", name.c_str(), value);
    return call + "])";
}

} // namespace

// Indexes 0 and 2 are filled here and turn up as dimensions 1 and 3; dimension 2 is "consent"
// although the test never creates it. `ElementsAre` also pins the order: dimensions, currencies
// and build must all be configured before `initialize`.
TEST_F(knAnalyticsTest, InstallHandsOverWhatTheGameFilledInAndARestartFindsItBlank) {
    knAnalytics::CreateUserProperty(0, "ads_config");
    knAnalytics::CreateUserProperty(2, "pass_instant");
    knAnalytics::ConfigureResources({"gold", "gems"}, {});
    knAnalytics::GAMEANALYTICS_GAME_KEY = "game";
    knAnalytics::GAMEANALYTICS_SECRET_KEY = "hush";
    ScriptedShell::Send("version_name", {"1.2"});
    app.Start();
    EXPECT_THAT(analytics.Calls(),
                ElementsAre("setJavaVM()", "setContext()", "setEnabledInfoLog(false)", "setEnabledVerboseLog(false)",
                            Dimension(1, "ads_config"), Dimension(2, "consent"), Dimension(3, "pass_instant"),
                            "configureAvailableResourceCurrencies([gold gems])", "configureBuild(1.2)",
                            "initialize(game, hush)"));
    // The secret key has to reach `initialize` but must not appear in any log line.
    EXPECT_THAT(app.Log().Lines(), testing::Each(testing::Not(testing::HasSubstr("hush"))));

    // After the kill only index 0 is created again, so a blank third dimension and two empty keys
    // show that nothing from the first run is left.
    app.Kill();
    knAnalytics::CreateUserProperty(0, "ads_config");
    app.Start();
    EXPECT_THAT(analytics.Calls(), testing::Contains(Dimension(3, "")));
    EXPECT_EQ(analytics.Calls().back(), "initialize(, )");
}

TEST_F(knAnalyticsTest, ADesignEventJoinsItsNameAndTheValuesThatAreThere) {
    Start();
    knAnalytics& events = *knAnalytics::Get;
    events.AddEvent("bare");
    // Arguments after the name come in pairs of key and value, and the keys do not appear in the
    // result. The second pair has an empty value and is skipped, which gives N:A:B:C without a
    // double colon.
    events.AddEvent("N", "k", "A", "k", "", "k", "B", "k", "C");
    events.AddEvent("N", "k", "A", "", "", "", "", "", "", 2.5);
    // A zero is still written as "=0", while an empty place drops its colon as well, as in
    // "ad_view=3".
    events.AddAdViewEvent("hint", 0);
    events.AddAdViewEvent("", 3);
    // Colons in the name and in the value are each reported, yet the event is sent unchanged. The
    // colon in the key raises no error, hence two errors for three such strings.
    events.AddEvent("a:b", "key:unchecked", "c:d:e");
    EXPECT_THAT(analytics.TakeEvents(),
                ElementsAre("bare", "N:A:B:C", "N:A=2.5", "ad_view:hint=0", "ad_view=3", "a:b:c:d:e"));
    EXPECT_THAT(Errors(), ElementsAre(": forbidden in events", ": forbidden in events"));
}

TEST_F(knAnalyticsTest, ProgressionAndResourceEventsUseTheNumbersOfTheService) {
    Start();
    // Start-up has already made calls, so the comparison begins behind them.
    const auto before = std::ssize(analytics.Calls());
    for (const auto status : {knAnalytics::PEType::Start, knAnalytics::PEType::Complete, knAnalytics::PEType::Fail})
        knAnalytics::Get->AddProgressionEvent(status, "a:b", "", "c", 7);
    // The verbs are passed as 2 for Spend and 1 for Earn, so the loop order gives 2 first.
    for (const auto verb : {knAnalytics::ResourceVerb::Spend, knAnalytics::ResourceVerb::Earn})
        knAnalytics::Get->AddResourceEvent(verb, "gold", 5, "boost", "x");
    EXPECT_THAT(Texts(analytics.Calls().begin() + before, analytics.Calls().end()),
                ElementsAre("addProgressionEvent(1, a:b, , c, 7)", "addProgressionEvent(2, a:b, , c, 7)",
                            "addProgressionEvent(3, a:b, , c, 7)", "addResourceEvent(2, gold, 5, boost, x)",
                            "addResourceEvent(1, gold, 5, boost, x)"));
}

TEST_F(knAnalyticsTest, MisusedUserPropertiesAreReported) {
    Start();
    knAnalytics::CreateUserProperty(-1, "lost");
    knAnalytics::CreateUserProperty(3, "lost");
    knAnalytics::Get->SetUserProperty("lost", 1);
    knAnalytics::CreateUserProperty(0, "");
    knAnalytics::CreateUserProperty(2, "old");
    // Taking an occupied slot is reported with the old name, but the new name still replaces it:
    // the next line sets 3 and dimension 2 becomes "new03".
    knAnalytics::CreateUserProperty(2, "new");
    knAnalytics::Get->SetUserProperty("new", 3);
    // Values run from 0 to 19, so 20 is reported, though "consent20" is still passed on.
    knAnalytics::Get->SetUserProperty("consent", 20);

    const std::string badIndex = "Invalid property index: only 3 properties are allowed in knAnalytics";
    EXPECT_THAT(Errors(), ElementsAre(badIndex, badIndex, "property not set. Call AddUserProperty",
                                      "Need a property name", "Already an existing property at the location 2 (old)",
                                      "invalid value range for property"));
    EXPECT_EQ(analytics.Dimension(0), "");
    EXPECT_EQ(analytics.Dimension(1), "consent20");
    EXPECT_EQ(analytics.Dimension(2), "new03");
}
