/*
 * Starts a blink or a tint on nodes of the board and remembers them so that Stop can undo it. The
 * Highlight methods pass their nodes to _BlinkNode, which refuses a null node or one already in
 * _nodes, applies the effect and adds the node to the list. Blinks carry HIGHLIGHT_TAG, so Stop
 * ends them without touching other actions on the same sprite, such as a change of its content.
 */
#include "game/play/Highlighter.h"

#include "engine/actions/Actions.h"
#include "framework/core/knLog.h"
#include "framework/ui/knScenix.h"
#include "game/model/Glazik.h"
#include "game/play/FullGrid.h"

using namespace engine;

namespace {

constexpr int HIGHLIGHT_TAG = 737471337;
constexpr float LATE_BLINK_DELAY = 0.25f;

struct Rhythm {
    float rise_time;
    float bright_time;
    float fall_time;
    float dim_time;
    std::uint8_t dim_opacity;
};

// One blink adds up to 0.3 + 0.05 + 0.15 + 0 = 0.5 seconds, and a slow one to 0.75.
constexpr Rhythm BLINK{0.3f, 0.05f, 0.15f, 0, 60};
constexpr Rhythm SLOW_BLINK{0.3f, 0.3f, 0.15f, 0, 60};
constexpr Rhythm FLASH{0.05f, 0.3f, 0.05f, 0.1f, 0};

Action* CreateBlink(const Rhythm& rhythm) {
    // The fall time goes before the bright time here, unlike in Rhythm.
    return knScenix::CreateBlinkAction(knTweenType::SineInOut, rhythm.rise_time, rhythm.fall_time, rhythm.bright_time,
                                       rhythm.dim_time, rhythm.dim_opacity, OPAQUE, false);
}

} // namespace

void Highlighter::HighlightGridCell(FullGrid* board, Coords cell, HLBlinkMode mode) {
    if (cell == Coords::Invalid)
        knLog::Error("invalid coords in highlightgridcell");
    else
        _BlinkNode(board->GetGrid().GetGridCellNode(cell.x, cell.y), mode);
}

void Highlighter::HighlightRC(FullGrid* board, bool row, int index) {
    // A row runs across the columns: row 2 of a grid 5 wide gives the cells (0, 2) to (4, 2).
    const int length = row ? board->GetGrid().GetWidth() : board->GetGrid().GetHeight();
    for (int along = 0; along < length; ++along)
        HighlightGridCell(board, row ? Coords{along, index} : Coords{index, along}, HLBlinkMode::Tint);
}

void Highlighter::HighlightGlazik(FullGrid* board, const Glazik* glazik) {
    for (const Coords cell : glazik->cells)
        HighlightGridCell(board, cell, HLBlinkMode::Tint);
}

void Highlighter::HighlightGlazikCell(FullGrid* board, Coords cell) {
    if (cell == Coords::Invalid)
        knLog::Error("invalid coords in highlightglazikcell");
    else
        _BlinkNode(board->GetGlazikSprites().GetSprite(cell), HLBlinkMode::Blink);
}

void Highlighter::Stop() {
    for (Node* node : std::exchange(_nodes, {})) {
        node->stopActionsByTag(HIGHLIGHT_TAG);
        // A blink may be cut off while it is dim, so visibility and opacity are put back along
        // with the colour.
        node->setVisible(true);
        node->setOpacity(OPAQUE);
        node->setColor(node->getName() == Grid::CELL_NAME ? Grid::DefaultColor : WHITE);
    }
}

bool Highlighter::IsHighlighted(const Node* node) const {
    return std::ranges::find(_nodes, node, &Ref<Node>::get) != _nodes.end();
}

void Highlighter::_BlinkNode(Node* node, HLBlinkMode mode) {
    if (!node) {
        knLog::Error("node is nullptr");
        return;
    }
    if (IsHighlighted(node))
        return;

    if (mode == HLBlinkMode::Tint)
        node->setColor(COLOR_HINT);
    else
        node->runAction(actions::tagged(_CreateAction(node, mode), HIGHLIGHT_TAG));
    _nodes.emplace_back(node);
}

Action* Highlighter::_CreateAction(Node* node, HLBlinkMode mode) {
    switch (mode) {
    case HLBlinkMode::SlowBlink:
        return CreateBlink(SLOW_BLINK);
    case HLBlinkMode::Flash:
        return CreateBlink(FLASH);
    case HLBlinkMode::LateBlink:
        return actions::sequence({actions::delay(LATE_BLINK_DELAY), actions::call([this, node] {
                                      // The node was listed when the wait began, so it must leave
                                      // the list, or _BlinkNode would return without blinking. The
                                      // callback uses this highlighter, which has to outlive the
                                      // wait unless Stop ends it.
                                      std::erase(_nodes, node);
                                      _BlinkNode(node, HLBlinkMode::Blink);
                                  })});
    default:
        return CreateBlink(BLINK);
    }
}
