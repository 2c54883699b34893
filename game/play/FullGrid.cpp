/*
 * Shows a level's board under one node and moves, zooms and recentres it by that node's transform.
 * The grid supplies the geometry and the glaziks are drawn over the same node, so both follow it
 * together. `Load` comes before `Layout`, which measures the loaded grid and works out the fitting
 * scale and home position that `ResetPosition` and `ReCenterIfNeeded` return to. Points passed in
 * and out are in world space and are converted through the node.
 */
#include "game/play/FullGrid.h"

#include "engine/actions/Actions.h"
#include "framework/ui/knScenix.h"

using namespace engine;

namespace {

constexpr int RECENTER_TAG = 2;

// How many cells span the shorter side of the area, at the least.
constexpr float CELLS_ACROSS_WHEN_FITTED = 6;
constexpr float CELLS_ACROSS_WHEN_ZOOMED = 4;

// A board of no size has no points to zoom about, and could never grow again.
constexpr float MIN_SCALE = 0.001f;

// A board that fills its area exactly must not chase rounding errors for ever.
constexpr float NEGLIGIBLE_SHIFT = 0.01f;

/// How far to move along an axis, given the gaps at its low and its high end; a negative gap is an overhang.
float ShiftToCloseGap(float lowGap, float highGap) {
    // Moves only when one end has a gap and the other an overhang, and by no more than the smaller
    // of the two, so that closing one gap doesn't open another. Gaps of -30 and 10 give 10; 10 and
    // -30 give -10; two gaps or two overhangs give 0.
    float shift = 0;
    if (lowGap < 0 && highGap > 0)
        shift = std::min(-lowGap, highGap);
    else if (lowGap > 0 && highGap < 0)
        shift = -std::min(lowGap, -highGap);
    return std::abs(shift) > NEGLIGIBLE_SHIFT ? shift : 0;
}

} // namespace

FullGrid::FullGrid(Node* parent) : _node(knScenix::Node("board")) {
    parent->addChild(_node);
}

FullGrid::~FullGrid() {
    _grid.Destroy();
    _node->removeFromParent();
}

// The node is reused between levels, so the zoom and position of the last one are cleared first.
void FullGrid::Load(const Level* level) {
    knScenix::SetIdentity(_node);
    _grid.Load(level, _node);
    _glaziks.Load(level, _node, this);
}

void FullGrid::Unload() {
    _glaziks.Unload();
    _grid.Unload();
}

void FullGrid::SetLevelState(const LevelState& state) {
    _grid.UpdateNumbers(state, true);
    _glaziks.SetLevelState(state);
}

void FullGrid::Layout(Vec2 bottomLeft, Vec2 topRight) {
    const Rect area = Rect::fromCorners(bottomLeft, topRight);
    const Rect& content = _grid.GetContentRect();
    const float cellsAtScaleOne = std::min(area.size.width, area.size.height) / _grid.GetCellSize().width;
    _max_zoom = cellsAtScaleOne / CELLS_ACROSS_WHEN_ZOOMED;
    // In an area of 600 by 900 with cells of 50, 12 cells span the shorter side at scale 1, so the
    // zoom limit is 12 / 4 = 3 and the fit starts from 12 / 6 = 2. A board 500 wide and high
    // lowers that to 600 / 500 = 1.2, so that it fits whole.
    _fit_scale =
        std::max(MIN_SCALE, std::min({cellsAtScaleOne / CELLS_ACROSS_WHEN_FITTED, area.size.width / content.size.width,
                                      area.size.height / content.size.height}));
    // Scaling moves the content's centre away from the node's origin, so the scaled centre is
    // subtracted to bring it to the middle of the area.
    _home_position = area.center() - content.center() * _fit_scale;
    ResetPosition();
}

// Keeps the board point under `pivot` where it is: the point is noted before scaling, and the
// board then moves by as much as scaling has displaced it. Only the lower limit is applied here,
// not `_max_zoom`.
void FullGrid::SetZoom(float scale, Vec2 pivot) {
    const Vec2 pivotOnBoard = _node->convertToNodeSpace(pivot);
    _node->setScale(std::max(scale, MIN_SCALE));
    SetPosition(_node->getPosition() + pivot - _node->convertToWorldSpace(pivotOnBoard));
}

void FullGrid::SetPosition(Vec2 position) {
    // A recentring still under way would otherwise go on and overwrite the new position.
    _node->stopAllActions();
    _node->setPosition(position);
}

void FullGrid::ResetPosition() {
    SetZoom(_fit_scale, {});
    // `SetZoom` shifts the board as well, so the position has to be set after it.
    SetPosition(_home_position);
}

void FullGrid::ReCenterIfNeeded(const Rect& area) {
    // Lets a running move finish; starting anew on each call would keep putting off its end.
    if (_node->getActionByTag(RECENTER_TAG))
        return;
    // A board smaller than its fitting size goes back home in both scale and position, so its gaps
    // need no check.
    if (_node->getScale() < _fit_scale) {
        _ReCenter(_home_position, _fit_scale);
        return;
    }

    const Rect board = ComputeWorldBoundingBox();
    const Vec2 shift{ShiftToCloseGap(board.minX() - area.minX(), area.maxX() - board.maxX()),
                     ShiftToCloseGap(board.minY() - area.minY(), area.maxY() - board.maxY())};
    if (shift != Vec2{})
        _ReCenter(_node->getPosition() + shift, 0);
}

// A `scale` of 0 asks for a move alone. The tag is what `ReCenterIfNeeded` looks for.
void FullGrid::_ReCenter(Vec2 position, float scale) {
    TimedAction* move = actions::spawn(
        {actions::moveTo(RECENTER_TIME, position), scale > 0 ? actions::scaleTo(RECENTER_TIME, scale) : nullptr});
    _node->runAction(actions::tagged(knTween::Tween(move, knTweenType::ExponentialOut), RECENTER_TAG));
}

Vec2 FullGrid::GetCellCenter(Coords cell) const {
    return _node->convertToWorldSpace(_grid.GetLocalCellCenter(cell.x, cell.y));
}

Coords FullGrid::PixelToCell(Vec2 point, bool strict) const {
    return _grid.LocalToCell(_node->convertToNodeSpace(point), strict);
}

Rect FullGrid::ComputeWorldBoundingBox() const {
    return _node->getTransformToWorld().apply(_grid.GetContentRect());
}
