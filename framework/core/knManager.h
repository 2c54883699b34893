#pragma once

#include <string>

class knGameMode;

/// A service with a life cycle. The application drives the global ones and each game mode its own; neither list
/// owns the managers that are added to it.
class knManager {
public:
    knManager() = default;
    knManager(const knManager&) = delete;
    knManager& operator=(const knManager&) = delete;
    virtual ~knManager() = default;

    /// Names the manager after its class. An override calls it first.
    virtual void Install();
    virtual void Uninstall() {}
    virtual void Update(float /*dt*/) {}

    /// Runs after the game mode's update, for global managers only.
    virtual void PostUpdate(float /*dt*/) {}

    const std::string& GetName() const { return _name; }

    /// The game mode that the manager was added to; null for a global one.
    knGameMode* GetParent() const { return _parent; }

private:
    friend class knGameMode;

    knGameMode* _parent = nullptr;
    std::string _name = "<unknown>";
};
