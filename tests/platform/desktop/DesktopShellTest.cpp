/*
 * Sends a shell a fixed series of messages, stops it, and compares everything it answered with one
 * exact list. The listener puts a star before an answer that arrives on the test's own thread, so
 * the list checks order and thread at once. The listener adds to `heard` from the shell's thread
 * without a lock, so the test reads it only after Stop.
 */
#include "platform/desktop/DesktopShell.h"

#include "framework/core/knGenerics.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class DesktopShellTest : public testing::Test {
protected:
    using Texts = knShell::Texts;

    /// Each as "name first|second", with a star in front when it came on the test's own thread.
    Texts heard;
    std::thread::id main_thread = std::this_thread::get_id();
    // Comes after `heard` and `main_thread` because the listener uses both: they exist before the
    // shell can call it and outlive the shell.
    DesktopShell shell{"/cache/", "1.0", [this](const std::string& name, const Texts& texts) {
                           const char* mark = std::this_thread::get_id() == main_thread ? "*" : "";
                           heard.push_back(mark + name + " " + knGenerics::Join(texts, "|"));
                       }};
};

} // namespace

TEST_F(DesktopShellTest, AnswersInOrderFromItsOwnThreadAndClaimsNothing) {
    const std::pair<const char*, const char*> requests[] = {
        {"knGPG", "Install"},
        {"knGPG", "Connect"},
        {"knGPG", "SaveGame|save|QQ==|text|1|2"},
        {"knGPG", "LoadGame|save"},
        {"knGPG", "knLeaderboards_SubmitScore|id|3|"},
        {"knAdsPlatformTest", "global_init"},
        {"knAdsPlatformTest2", "init|interstitial"},
        {"knAdsPlatformTest", "load|rewarded"},
        {"knAdsPlatformTest", "show|rewarded"},
        {"knAdsPlatformTest", "app_muted|true"},
        {"debug", "debug"},
        {"knGPG", "knAchievements_FetchAll|||"},
        {"knConfig", "a:1"},
        {"knConsent", "force_show"},
    };
    for (const auto& [channel, message] : requests)
        shell.CallFromCPP(channel, knGenerics::SplitWithDelim(message, '|'));
    // A message without a single text has no entry in the expected list, and neither have the
    // score, `app_muted` and `debug`.
    shell.CallFromCPP("knGPG", Texts{});
    shell.CallFromCPP("knConsent", "init");
    shell.Stop();
    // Were this request still answered, a third "connected|false" would end the list. The Stop
    // after it checks that stopping twice does no harm.
    shell.CallFromCPP("knGPG", "Connect");
    shell.Stop();

    EXPECT_THAT(heard,
                ElementsAre("*cachedir /cache/", "*version_name 1.0", "knGPG connected|false", "knGPG connected|false",
                            "knGPG Saved|Not signed in", "knGPG Loaded|Not signed in|",
                            "knAdsPlatformTest global_inited|Success", "knAdsPlatformTest2 inited|interstitial|Success",
                            "knAdsPlatformTest loaded|rewarded|NoFill|", "knAdsPlatformTest showed|rewarded|NotLoaded",
                            "knGPG AchievementsFetched", "knConfig a:1", "knConsent form_not_required",
                            "knConsent loaded", "knConsent form_not_required"));
}
