/*
 * Lays out the squares, dots and line numbers of a level and converts between cells and local
 * points. Load measures a square first, because the origin, the positions and LocalToCell depend
 * on that size. Squares and dots go under _node, while the numbers hang directly on the parent, so
 * Unload takes away the numbers and Destroy the squares.
 */
#include "game/play/Grid.h"

#include "engine/scene/Sprite.h"
#include "framework/core/knLog.h"
#include "framework/ui/knScenix.h"
#include "game/model/Level.h"
#include "game/model/LevelState.h"
#include "game/model/SaveData.h"

using namespace engine;

namespace {

constexpr const char* CELL_FRAME = "grid_cell.png";
constexpr float NUMBER_FADE_TIME = 0.1f;

std::string InterCellName(int x, int rowLine) {
    return knFormat("ic%d_%d", x, rowLine);
}

/// Rounds down. Whatever is far beyond any grid, or not a number, ends up just beyond the largest.
int WholeCells(float cells) {
    constexpr int BEYOND = Level::MAX_SIZE + 2;
    // A point just left of the grid must not count as inside: -0.3 gives -1, where a plain cast
    // would give 0. The limit is tested first because casting a float that does not fit an int is
    // undefined.
    return std::abs(cells) < BEYOND ? static_cast<int>(std::floor(cells)) : BEYOND;
}

} // namespace

void Grid::Load(const Level* level, Node* parent) {
    if (!_numbers.empty()) {
        knLog::Error("already numbers?");
        Unload();
    }
    _level = level;
    _width = level->w;
    _height = level->h;

    if (!_node) {
        _node = knScenix::Node("grid node");
        parent->addChild(_node);
    }
    _node->removeAllChildren();

    _cell_size = Sprite::createWithSpriteFrameName(CELL_FRAME)->getContentSize();
    _origin = {0, -_cell_size.height};
    _CreateCells();
    _CreateNumbers(parent);
    _content_rect = knScenix::ComputeWorldBox(parent);
}

void Grid::_CreateCells() {
    for (int rowLine = 0; rowLine < _height; ++rowLine) {
        const int y = _height - 1 - rowLine;
        for (int x = 0; x < _width; ++x) {
            Sprite* cell = Sprite::createWithSpriteFrameName(CELL_FRAME);
            cell->setName(CELL_NAME);
            cell->setColor(DefaultColor);
            cell->setTag(_GetTag(x, y));
            cell->setPosition(GetLocalCellCenter(x, y));
            _node->addChild(cell);
            if (x == 0 || rowLine == 0)
                continue;

            // Squares are added from bottom to top and from left to right, so the four that meet
            // at this corner are all there before the dot. The outer edge has no dots: 5 by 5
            // squares get 16.
            Sprite* dot = Sprite::createWithSpriteFrameName("inter_cell.png");
            dot->setName(InterCellName(x, rowLine));
            dot->setPosition(cell->getPosition() - _cell_size.at(CENTER));
            _node->addChild(dot);
        }
    }
}

void Grid::_CreateNumbers(Node* parent) {
    using PosType = GridNumber::PosType;
    for (int x = 0; x < _width; ++x)
        _numbers.emplace_back().Init(parent, GetLocalCellCenter(x, -1), PosType::AboveColumn,
                                     _level->column_numbers[x]);

    const bool onTheRight = SaveData::Main->left_handed;
    for (int y = 0; y < _height; ++y) {
        _numbers.emplace_back().Init(parent, GetLocalCellCenter(onTheRight ? _width : -1, y),
                                     onTheRight ? PosType::RightOfRow : PosType::LeftOfRow, _level->row_numbers[y]);
    }
}

void Grid::Unload() {
    for (GridNumber& number : _numbers)
        number.Term();
    _numbers.clear();
}

void Grid::Destroy() {
    if (_node)
        _node->removeFromParent();
    _node = nullptr;
}

void Grid::UpdateNumbers(const LevelState& state, bool instant) {
    const bool lenient = SaveData::Main->rc_correct_with_mercury_only;
    for (int index = 0; index < std::ssize(_numbers); ++index) {
        // Relies on the columns' numbers having been made first: in a grid 5 wide, index 7 is row
        // 2.
        const RowColState line = index < _width ? _level->GetColState(state, index, lenient)
                                                : _level->GetRowState(state, index - _width, lenient);
        _numbers[index].UpdateNumber(line, instant, false, GridNumber::DEFAULT_DELAY, NUMBER_FADE_TIME);
    }
}

Vec2 Grid::GetLocalCellCenter(float x, float y) const {
    // With 5 rows of squares 40 high, row 0 has its centre at -40 + 4.5 * 40 = 140, and row 4 at
    // -20.
    return _origin + _cell_size.at(Vec2{x, static_cast<float>(_height - 1) - y} + CENTER);
}

Coords Grid::LocalToCell(Vec2 point, bool strict) const {
    const Vec2 offset = point - _origin;
    // With the same 5 rows of 40, a y of 170 lies 210 above the origin, which is 5 whole cells and
    // so row -1, where the columns' numbers stand.
    const Coords cell{WholeCells(offset.x / _cell_size.width), _height - 1 - WholeCells(offset.y / _cell_size.height)};
    const bool inside = cell.x >= 0 && cell.x < _width && cell.y >= 0 && cell.y < _height;
    return inside || !strict ? cell : Coords::Invalid;
}

Node* Grid::GetGridCellNode(int x, int y) const {
    // Tags are unique only inside the grid: at width 5, x -1 in row 1 would give tag 4, which
    // belongs to x 4 in row 0.
    const bool inside = x >= 0 && x < _width && y >= 0 && y < _height;
    return _node && inside ? _node->getChildByTag(_GetTag(x, y)) : nullptr;
}

Node* Grid::GetInterCellNode(int x, int rowLine) const {
    return _node ? _node->getChildByName(InterCellName(x, rowLine)) : nullptr;
}
