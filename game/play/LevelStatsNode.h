#pragma once

#include "framework/ui/knUILayoutableNode.h"

struct LevelStats;

/// A row of what a level has cost: time, undos and hints, each behind its icon. Unseen until animated.
class LevelStatsNode : public knUILayoutableNode {
public:
    explicit LevelStatsNode(const LevelStats& stats);

    static LevelStatsNode* create(const LevelStats& stats) { return engine::make<LevelStatsNode>(stats); }

    /// Has the three drop into place, one after the other.
    void Animate(float delay);

private:
    void _AddStatistic(const char* iconFrame, const std::string& text);
};
