#pragma once

#include "engine/scene/Node.h"
#include "framework/core/knResolutionChangeListener.h"

class knManager;

/// Base of every screen: a node that installs itself and its own managers when it enters the scene, and closes every
/// popup and uninstalls them when it leaves. An override of Install, Uninstall or Update calls the base.
class knGameMode : public engine::Node, public knResolutionChangeListener {
public:
    /// The manager stays the caller's; as a rule it is a member of the derived game mode.
    void AddManager(knManager* manager);

    virtual void Install();
    virtual void Uninstall();
    virtual void Update(float dt);

    /// Whether the message was handled.
    virtual bool UICallback(const std::string& /*message*/) { return false; }

    void OnResolutionChange() override {}

    /// The moment to store whatever should be in the save.
    virtual void OnEnterBackground() {}

    /// The name of its class, for the profiler. The node's name is the engine's getName.
    virtual std::string GetName() const { return _mode_name; }

    bool IsInstalled() const { return _installed; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    std::string _mode_name = "<unknown>";
    std::vector<knManager*> _managers;
    bool _installed = false;
};
