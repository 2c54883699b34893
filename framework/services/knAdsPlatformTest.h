/*
 * Names one concrete adapter and fixes at construction whether its replies are given by hand.
 */
#pragma once

#include "framework/services/knAdsPlatform.h"

/// The first of the shell's two ad adapters.
class knAdsPlatformTest : public knAdsPlatform {
public:
    explicit knAdsPlatformTest(bool manualReplies = false) : _manual_replies(manualReplies) {}

    // Also the channel name for Send, so it must match the shell's.
    std::string GetName() const override { return "knAdsPlatformTest"; }
    std::string GetAnalyticsName() const override { return "test"; }
    bool DEBUG_ManualReplies() const override { return _manual_replies; }

private:
    bool _manual_replies;
};
