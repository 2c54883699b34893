#pragma once

#include "engine/scene/Node.h"
#include "game/model/Coords.h"

#include <vector>

class FullGrid;
struct Glazik;

enum class HLBlinkMode {
    Blink = 0,
    SlowBlink = 1,
    LateBlink = 2, ///< `Blink`, after a short wait.
    Flash = 3,
    Tint = 4,
};

/// Draws the eye to the cells that a hint or the tutorial talks about, with a blink or a tint that it can undo.
/// A node that is highlighted already keeps the highlight that it has.
class Highlighter {
public:
    static constexpr engine::Color3B COLOR_HINT{10, 141, 126};

    void HighlightGridCell(FullGrid* board, Coords cell, HLBlinkMode mode);

    /// Both tint the squares.
    void HighlightRC(FullGrid* board, bool row, int index);
    void HighlightGlazik(FullGrid* board, const Glazik* glazik);

    /// Makes the glazik's picture on that cell blink.
    void HighlightGlazikCell(FullGrid* board, Coords cell);

    void Stop();

    bool IsHighlighted(const engine::Node* node) const;

private:
    void _BlinkNode(engine::Node* node, HLBlinkMode mode);
    engine::Action* _CreateAction(engine::Node* node, HLBlinkMode mode);

    std::vector<engine::Ref<engine::Node>> _nodes;
};
