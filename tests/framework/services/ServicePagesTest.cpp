/*
 * Runs the debug pages of several services inside a bare ImGui context, with no renderer behind
 * it. A test sets `page` to a lambda that draws one service; Read runs a whole ImGui frame around
 * it and returns the logged text, while Press activates a button and then steps the application so
 * that the service can act. The effect is checked in the messages the shell recorded or in the
 * text of the next Read. `page` has to be set before the first Read or Press, because calling an
 * empty std::function throws.
 */
#include "framework/services/knConfig.h"
#include "framework/services/knConsent.h"
#include "framework/services/knGPG.h"
#include "framework/services/knNotifications.h"
#include "tests/framework/services/ServicesTest.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <variant>

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Draws a debug page with the toolkit alone, to read its texts and press its buttons by their labels.
class ServicePagesTest : public ServicesTest {
protected:
    using Scope = std::variant<const char*, knAdType>;

    ServicePagesTest() : ServicesTest(TestApp::Load::Texts) {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // Without a file name ImGui neither reads nor writes its settings, so no run depends on an
        // earlier one.
        io.IniFilename = nullptr;
        io.DisplaySize = {1000, 2000};
        // No renderer backend builds the font atlas here, and NewFrame needs it built.
        io.Fonts->Build();
    }

    ~ServicePagesTest() override {
        ImGui::DestroyContext();
        // The flag is static and outlives the fixture; left set, it would change the pages of
        // later tests.
        knAds::DEBUG_ManualReplies = false;
    }

    /// Draws the page, then calls `after` in its window, and returns the page's text.
    std::string Read(const std::function<void()>& after = [] {}) {
        ImGui::NewFrame();
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::Begin("page");
        ImGui::LogToBuffer();
        page();
        // The text is copied out before LogFinish, which clears the buffer.
        std::string text = ImGui::GetCurrentContext()->LogBuffer.c_str();
        ImGui::LogFinish();
        // Runs while the window is still open, so IDs computed here start from the same seed as
        // those of the page.
        after();
        ImGui::End();
        ImGui::Render();
        return text;
    }

    void Press(const char* label, const std::vector<Scope>& scopes = {}) {
        // ImGui hashes a label together with the ID stack, so `scopes` must repeat what the page
        // pushes, in the same order and with the same kind of key: an ad type goes in as an int, a
        // name as a string. A wrong scope or label presses nothing and shows only in the missing
        // effect.
        Read([&] {
            for (const Scope& scope : scopes) {
                if (const auto* type = std::get_if<knAdType>(&scope))
                    ImGui::PushID(static_cast<int>(*type));
                else
                    ImGui::PushID(std::get<const char*>(scope));
            }
            // Activation is only queued here; the button reacts when the next frame draws it,
            // hence the second Read below.
            ImGui::ActivateItem(ImGui::GetID(label));
            for (std::size_t i = 0; i < scopes.size(); ++i)
                ImGui::PopID();
        });
        Read();
        app->Advance(2);
    }

    std::function<void()> page;
};

} // namespace

TEST_F(ServicePagesTest, TheAdsPageTakesAnAdRoundItsCycleWithoutAShell) {
    // Brings out the FAIL and ok buttons, which answer in place of the shell. The next test leaves
    // the flag off and finds no FAIL.
    knAds::DEBUG_ManualReplies = true;
    Start();
    page = [] { knAds::Get->ImGui(); };
    Reply(FIRST_ADAPTER, "global_inited|Success");
    const std::vector<Scope> row{"knAdsMultiProvider", FIRST_ADAPTER, knAdType::Rewarded};

    Press("FAIL", row);
    EXPECT_THAT(Read(), HasSubstr("I:ErrorDebug L: S:"));
    // ForceRecover sends the second init of the list below and ForceLoad the load; the ok after
    // each one answers it.
    for (const char* button : {"ForceRecover", "ok", "ForceLoad", "ok"})
        Press(button, row);
    EXPECT_THAT(Read(), AllOf(HasSubstr("LOADED_AD"), HasSubstr("mediation")));
    for (const char* button : {"ForceShow", "ForceLaunched"})
        Press(button, row);
    // This button belongs to the adapter and not to one ad, so the scope stops before the ad type.
    Press("Open Debug", {"knAdsMultiProvider", FIRST_ADAPTER});
    EXPECT_THAT(Sent(FIRST_ADAPTER), ElementsAre("init|rewarded", "init|interstitial", "init|rewarded", "load|rewarded",
                                                 "show|rewarded", "init|rewarded", "debug_menu"));
}

TEST_F(ServicePagesTest, TheAdsPageForcesAStateAndShowsTheLogs) {
    Start();
    page = [] { knAds::Get->ImGui(); };
    Reply(FIRST_ADAPTER, "global_inited|Success");
    EXPECT_THAT(Read(), AllOf(HasSubstr("Not forcing state"), Not(HasSubstr("FAIL")), Not(HasSubstr("CreateAds"))));

    Press("Cycle Force Ads");
    // CreateAds was absent from the first Read, so finding it after this press shows that the log
    // is now drawn.
    Press("Logs");
    EXPECT_THAT(Read(), AllOf(HasSubstr("Ad state set to (LOADING_AD) 5"), HasSubstr("CreateAds"),
                              HasSubstr("received global_inited for Success (,)"), Not(HasSubstr("[knAdsPlatform"))));
}

TEST_F(ServicePagesTest, TheConsentPageAsksTheShellAndCanForceARefusal) {
    Start();
    page = [] { knConsent::Get->ImGui(); };
    for (const char* button : {"Reset (DEBUG)", "Show Again", "Clear", "Show Internal Values"})
        Press(button);
    EXPECT_THAT(Sent("knConsent"), ElementsAre("reset", "force_show", "clear", "show_values"));

    EXPECT_FALSE(knConsent::Get->DidntConsentAndNeedIt());
    Press("FORCE");
    EXPECT_THAT(Read(), AllOf(HasSubstr("Didnt Consent and Need It: 1"), HasSubstr("(no cbk)")));
}

TEST_F(ServicePagesTest, TheSmallPagesAct) {
    Start();
    page = [] { knGPG::Get->ImGui(); };
    Press("Open Saves UI");
    EXPECT_THAT(Sent("knGPG"), ElementsAre("OpenSavesUI"));

    page = [] { knNotifications::Get->ImGui(); };
    // This press sets the name and channel that the "5 sec" button then uses, so the order
    // matters.
    Press("Set notif name/channel: chest/coins");
    Press("5 sec");
    EXPECT_THAT(Read(), HasSubstr("Last action: 5 chest/coins"));

    knConfig config;
    // The value holds a printf directive on purpose: drawn as a format string, "100%s" would look
    // for an argument that isn't there.
    config.ConfigReceivedEvent("speed:100%s");
    page = [&] { config.ImGui(); };
    EXPECT_THAT(Read(), AllOf(HasSubstr("speed"), HasSubstr("100%s")));
}
