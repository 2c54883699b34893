#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

/// Sends the events by which the shell's attribution module rates where an install came from.
class knKochava : public knManager, public knSingleton<knKochava> {
public:
    static constexpr const char* CallName = "kochava";

    knKochava() : knSingleton(this, "kochava already there") {}

    void TutorialComplete();
    void AdView(const std::string& kind);
    void LevelComplete(const std::string& level);
};
