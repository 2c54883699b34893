#pragma once

#include "framework/core/knGenerics.h"
#include "framework/services/knAds.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

/// The library with a recording shell and a recording analytics library. Messages are written "first|second|third".
class ServicesTest : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    static constexpr const char* FIRST_ADAPTER = "knAdsPlatformTest";
    static constexpr const char* SECOND_ADAPTER = "knAdsPlatformTest2";

    explicit ServicesTest(TestApp::Load load = TestApp::Load::Nothing) : app(TestApp::Later{}, load) {}

    /// Starts the application and drops what it sent while doing so.
    void Start() {
        app.Start();
        app.Shell().TakeMessages();
    }

    /// Takes the messages of a channel.
    Texts Sent(const std::string& channel) {
        Texts messages;
        for (const Texts& texts : app.Shell().Take(channel))
            messages.push_back(knGenerics::Join(texts, "|"));
        return messages;
    }

    /// Sends a message from the shell, and steps the frame that delivers it and the one that acts on it.
    void Reply(const std::string& name, const std::string& message) {
        ScriptedShell::Send(name, knGenerics::SplitWithDelim(message, '|'));
        app->Advance(2);
    }

    /// Answers the adapter's initialisation, which leaves its rewarded ad ready to load.
    knAdBase& ReadyRewardedAd(const std::string& adapter) {
        Reply(adapter, "global_inited|Success");
        Reply(adapter, "inited|rewarded|Success");
        Sent(adapter);
        analytics.TakeEvents();
        return *knAds::Get->GetProvider(adapter)->Ad(knAdType::Rewarded);
    }

    /// The same, and loads it.
    knAdBase& LoadedRewardedAd(const std::string& adapter) {
        knAdBase& ad = ReadyRewardedAd(adapter);
        ad.Load();
        app->Advance();
        Reply(adapter, "loaded|rewarded|Success|net");
        Sent(adapter);
        analytics.TakeEvents();
        return ad;
    }

    /// From now on `ad_events` gets what the game would hear, as "type event".
    void ListenToAds() {
        knAds::Get->SetListener([this](knAdType type, knAdsEvent event) {
            ad_events.push_back(std::string(knAdBase::AdTypeStr(type)) + " " + EventStr(event));
        });
    }

    Texts Errors() { return app.Log().TakeErrors(); }

    Texts ad_events;
    RecordingAnalytics analytics;
    TestApp app;
};
