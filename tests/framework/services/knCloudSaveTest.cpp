/*
 * Plays the platform's side of the cloud save by sending "knGPG" replies and reading which
 * requests the game sent back. The fixture starts the game and installs a real backend, and a
 * "connected|true" reply is what lets requests leave. Load results arrive through a callback that
 * collects them in `results`, while failures can also be seen in the analytics events, the logged
 * errors and `GetLastError()`.
 */
#include "framework/services/knCloudSave.h"

#include "framework/services/knCloudSaveContent.h"
#include "framework/services/knCloudSaveGPGInterface.h"
#include "tests/framework/services/ServicesTest.h"

namespace {

const engine::Bytes SAVE{'B', 'r', 'o', 'x'};

class UnsupportedBackend : public knCloudSaveGPGInterface {
    bool IsSupported() const override { return false; }
};

// The texts are loaded because the save description and one error message come from `knLoc`.
class knCloudSaveTest : public ServicesTest {
protected:
    knCloudSaveTest() : ServicesTest(TestApp::Load::Texts) {}

    void SetUp() override {
        Start();
        knCloudSave::Get->SetBackend(std::make_unique<knCloudSaveGPGInterface>());
    }

    /// The result goes to `results` as "caller ok [block]" or "caller failed".
    bool Load(const std::string& caller = "load") {
        // The returned flag tells whether the request was accepted, not whether it succeeded; an
        // accepted one may wait, and the callback runs when a reply arrives.
        return knCloudSave::Get->LoadFromCloud([this, caller](const knCloudBlocks& blocks, bool success) {
            results.push_back(caller + (success ? " ok" : " failed"));
            for (const engine::Bytes& block : blocks)
                results.back() += " [" + std::string(block.begin(), block.end()) + "]";
        });
    }

    static void Save() { knCloudSave::Get->SaveToCloud(SAVE, 1234567, 42); }

    // The message `Save()` should produce. The bytes go out as Base64, and 1234567 is written with
    // six significant digits as 1.23457e+06, while 42 appears both in the description and as the
    // last field.
    static std::string SaveMessage() {
        const std::string description = knGenerics::Replace(knLoc::Get->GetText("levelscompleted"), "%s", "42");
        return "SaveGame|save|QnJveA==|" + description + "|1.23457e+06|42";
    }

    Texts results;
};

} // namespace

TEST_F(knCloudSaveTest, WithoutABackendNothingHappens) {
    knCloudSave::Get->SetBackend(nullptr);
    Reply("knGPG", "connected|true");
    // The stale error must be gone after these calls, even though there is no backend to carry
    // them out.
    knCloudSave::Get->SetLastError("stale");
    knCloudSave::Get->Connect();
    Save();
    EXPECT_FALSE(Load());
    EXPECT_THAT(Sent("knGPG"), IsEmpty());
    EXPECT_EQ(knCloudSave::Get->GetLastError(), "");

    Reply("knGPG", "Loaded||QnJveA==");
    EXPECT_THAT(results, IsEmpty());
}

// The two kinds of request differ before the connection: a save is lost, but a load is remembered,
// and a newer load replaces the older one. Both calls return true, yet "first" never gets a
// result.
TEST_F(knCloudSaveTest, BeforeTheConnectionASaveIsDroppedAndTheLastLoadWaits) {
    Save();
    EXPECT_TRUE(Load("first"));
    EXPECT_TRUE(Load("second"));
    knCloudSave::Get->Connect();
    // Just the exact word "true" counts as connected, so the waiting load must stay put after each
    // of these.
    for (const char* refusal : {"connected|false", "connected|True", "connected|1"})
        Reply("knGPG", refusal);
    EXPECT_THAT(Sent("knGPG"), ElementsAre("Connect"));

    Reply("knGPG", "connected|true");
    EXPECT_THAT(Sent("knGPG"), ElementsAre("LoadGame|save"));
    Reply("knGPG", "Loaded||QnJveA==");
    // This second reply has no caller left, so it adds an event but no result.
    Reply("knGPG", "Loaded||QnJveA==");
    EXPECT_THAT(results, ElementsAre("second ok [Brox]"));
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("cloud_save_load_when_ready", "cloud_save_load_when_ready",
                                                    "cloud_save_late_load", "cloud_save_loaded", "cloud_save_loaded"));
}

TEST_F(knCloudSaveTest, OneRequestIsUnderWayAtATime) {
    Reply("knGPG", "connected|true");
    Save();
    Save();
    // A load asked for during a save is accepted and waits; the second save above is simply
    // dropped.
    EXPECT_TRUE(Load());
    app->Advance();
    EXPECT_THAT(Sent("knGPG"), ElementsAre(SaveMessage()));

    // A failed save also ends its request, so the waiting load leaves at once. Now that a load is
    // under way, a save is dropped and another load is refused rather than queued.
    Reply("knGPG", "Saved|Quota");
    Save();
    EXPECT_FALSE(Load("refused"));
    EXPECT_THAT(Sent("knGPG"), ElementsAre("LoadGame|save"));

    // Empty data without an error is a success that brings one empty block, shown as "[]".
    Reply("knGPG", "Loaded||");
    Save();
    Reply("knGPG", "Saved|");
    EXPECT_THAT(Sent("knGPG"), ElementsAre(SaveMessage()));
    EXPECT_THAT(results, ElementsAre("load ok []"));
    EXPECT_THAT(analytics.TakeEvents(),
                ElementsAre("cloud_save_save", "cloud_save_load_when_ready", "cloud_save_save_error:Quota",
                            "cloud_save_late_load", "cloud_save_loaded", "cloud_save_save", "cloud_save_saved"));
}

TEST_F(knCloudSaveTest, ALoadThatBringsNoValidDataFailsAndFreesTheCloud) {
    Reply("knGPG", "connected|true");
    // A reply holds the error and then the data. An error wins even if data follows or the data
    // field is absent; without an error, a missing data field counts as missing params and is also
    // logged.
    const std::pair<std::string, std::string> cases[] = {
        {"Loaded|Offline|QnJveA==", "Offline"}, {"Loaded|Offline", "Offline"}, {"Loaded||no Base64!!!", "invalid data"},
        {"Loaded|", "missing params"},          {"Loaded", "missing params"},
    };
    for (const auto& [reply, error] : cases) {
        SCOPED_TRACE(reply);
        // This succeeds on each pass only because the failed load before it has freed the cloud.
        EXPECT_TRUE(Load());
        Reply("knGPG", reply);
        EXPECT_THAT(std::exchange(results, {}), ElementsAre("load failed"));
        EXPECT_THAT(analytics.TakeEvents(), ElementsAre("cloud_save_load", "cloud_save_load_error:" + error));
    }
    EXPECT_THAT(Errors(), ElementsAre("missing params", "missing params"));
}

TEST_F(knCloudSaveTest, ErrorsAreKeptForThePlayerUntilTheNextRequest) {
    Reply("knGPG", "connected|true");
    Save();
    Reply("knGPG", "Saved|Quota");
    EXPECT_EQ(knCloudSave::Get->GetLastError(), "Quota");
    Save();
    EXPECT_EQ(knCloudSave::Get->GetLastError(), "");
    Reply("knGPG", "Saved|");
    // Reading the messages also removes them, so the last check sees just what follows the change
    // of backend.
    Sent("knGPG");

    knCloudSave::Get->SetBackend(std::make_unique<UnsupportedBackend>());
    Save();
    EXPECT_EQ(knCloudSave::Get->GetLastError(), knLoc::Get->GetText("csnotsupported"));
    EXPECT_FALSE(Load());
    EXPECT_EQ(knCloudSave::Get->GetLastError(), knLoc::Get->GetText("csnotsupported"));
    EXPECT_THAT(Sent("knGPG"), IsEmpty());
}

TEST_F(knCloudSaveTest, BrokenRepliesAreReported) {
    Reply("knGPG", "connected|true");
    Save();
    // Of these broken replies, "Saved" alone answers the request under way, so it is the one that
    // adds an error event. The names are matched by case, which makes "saved" unknown.
    ScriptedShell::Send("knGPG", {});
    for (const char* reply : {"connected", "Saved", "saved|"})
        Reply("knGPG", reply);
    knCloudSave::Get->Disconnect();
    EXPECT_THAT(Errors(), ElementsAre("missing params", "missing params", "missing params",
                                      "unknown knGPG::EventFromPlatform: saved", "Not possible with GPG"));
    EXPECT_THAT(analytics.TakeEvents(), ElementsAre("cloud_save_save", "cloud_save_save_error:missing params"));
    EXPECT_TRUE(knCloudSave::Get->GetBackend()->IsReady());
}

TEST_F(knCloudSaveTest, OnlyAnInstantAppWaitsForALoadUnderWayAndAtMostThreeSeconds) {
    knCloudSaveContent content;
    // Each call begins the content's loading afresh and tells whether it has something to wait
    // for.
    const auto waits = [&] {
        content.Load();
        return !content.IsLoaded();
    };
    knGame::_googleplay_instant = true;
    // Without a connection this load is only remembered, so there is nothing under way to wait for
    // until the reply below sends it.
    Load();
    EXPECT_FALSE(waits()) << "disconnected";

    Reply("knGPG", "connected|true");
    EXPECT_TRUE(waits());
    // Exactly three seconds still counts as waiting; the next hundredth goes past the limit.
    content.LoadUpdate(3);
    EXPECT_FALSE(content.IsLoaded());
    content.LoadUpdate(0.01f);
    EXPECT_TRUE(content.IsLoaded());

    knGame::_googleplay_instant = false;
    EXPECT_FALSE(waits()) << "installed";
    knGame::_googleplay_instant = true;
    Reply("knGPG", "Loaded||");
    EXPECT_FALSE(waits()) << "arrived";
}
