#pragma once

#include "framework/ui/knUILayoutableNode.h"

class Pack;

/// The level buttons of one pack, a page of five by four for each sub-pack and the pages side by side. The origin is at
/// the left edge of the first button, half-way up.
class LevelsNode : public knUILayoutableNode {
public:
    explicit LevelsNode(Pack& pack);

    /// Null, after a report, without a pack.
    static LevelsNode* create(Pack* pack);

    float GetPageWidth() const { return _page_width; }
    float GetPageGap() const { return _page_gap; }

private:
    static void _Click(Pack* pack, int subPack, int position);

    float _page_gap = 0;
    float _page_width = 0;
};
