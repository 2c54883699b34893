#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

#include <functional>
#include <map>

/// A configuration of keys and values that the shell keeps. It travels as lines of "key:value".
class knConfig : public knManager, public knSingleton<knConfig> {
public:
    using Values = std::map<std::string, std::string>;
    using Callback = std::function<void(const Values&)>;

    knConfig() : knSingleton(this, "multiple singlton?") {}

    /// Hands the defaults to the shell. The callback gets every configuration that comes back.
    void Init(const Values& defaults, Callback callback);

    /// Replaces the whole configuration.
    void ConfigReceivedEvent(const std::string& text);
    const Values& GetValues() const { return _values; }

    void ImGui() const;

private:
    Values _values;
    Callback _callback;
};
