#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

#include <functional>

/// Local notifications. This platform has none, so every request is accepted and dropped.
class knNotifications : public knManager, public knSingleton<knNotifications> {
public:
    using PermissionCallback = std::function<void(const std::string& answer)>;

    knNotifications() : knSingleton(this) {}

    void Set(const std::string& /*name*/, int /*delaySeconds*/, const std::string& /*text*/,
             const std::string& /*channelId*/, const std::string& /*channelName*/) {}
    void Cancel(const std::string& /*name*/) {}
    void Remove(const std::string& /*name*/) {}
    void Registered(const std::string& /*token*/) {}

    /// The callback is never called.
    void AskPermissions(const PermissionCallback& /*callback*/) {}
    bool IsEnabled() const { return false; }

    void ImGui();

private:
    /// The notification that the debug page plays with.
    struct Trial {
        std::string name = "test";
        std::string channel_id = "test";
        std::string channel_name = "test";
    };

    void _ImGuiChooseTrial();
    void _ImGuiLaunch();

    Trial _trial;
    std::string _last_action = "none";
};
