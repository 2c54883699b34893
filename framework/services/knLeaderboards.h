#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

#include <cstdint>
#include <vector>

/// Submits scores to the game's Play Games leaderboards, each addressed by its place in the list of ids.
class knLeaderboards : public knManager, public knSingleton<knLeaderboards> {
public:
    knLeaderboards() : knSingleton(this) {}

    void InitLeaderboards(std::vector<std::string> ids) { _ids = std::move(ids); }

    /// An index outside the list is ignored.
    void SubmitScore(unsigned index, std::uint64_t score);

    /// Shows the only leaderboard, or else the list of them all.
    void OpenUI();

    bool IsSupported() const { return true; }
    bool IsConnected() const;

private:
    static void _CallGPG(const std::string& command, const std::string& a = {}, const std::string& b = {},
                         const std::string& c = {});

    std::vector<std::string> _ids;
};
