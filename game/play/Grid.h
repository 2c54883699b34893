#pragma once

#include "game/model/Coords.h"
#include "game/play/GridNumber.h"

#include <vector>

class Level;
class LevelState;

/// The squares of the board, the dots where they meet and the numbers beside them, and the way between cells and the
/// board's own coordinates. Those have y up, while rows count from the top.
class Grid {
public:
    static constexpr engine::Color3B DefaultColor = engine::WHITE;
    static constexpr const char* CELL_NAME = "grid_cell";

    /// The level must outlive its time on the board. `parent` must be at the origin, unscaled.
    void Load(const Level* level, engine::Node* parent);

    /// Removes the numbers; the squares stay until the next load.
    void Unload();
    void Destroy();

    void UpdateNumbers(const LevelState& state, bool instant);

    engine::Vec2 GetLocalCellCenter(float x, float y) const;

    /// A point beside the grid gives `Coords::Invalid` when `strict`, and else the cell that would be there.
    Coords LocalToCell(engine::Vec2 point, bool strict) const;

    /// Null where there is none. A dot is known by its column line and by its row line counted from the bottom.
    engine::Node* GetGridCellNode(int x, int y) const;
    engine::Node* GetInterCellNode(int x, int rowLine) const;

    /// The columns' numbers, then the rows'.
    std::vector<GridNumber>& GetNumbers() { return _numbers; }

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    engine::Size GetCellSize() const { return _cell_size; }

    /// Around the squares and the numbers.
    const engine::Rect& GetContentRect() const { return _content_rect; }

private:
    int _GetTag(int x, int y) const { return y * _width + x; }
    void _CreateCells();
    void _CreateNumbers(engine::Node* parent);

    std::vector<GridNumber> _numbers;
    const Level* _level = nullptr;
    int _width = 0;
    int _height = 0;
    engine::Ref<engine::Node> _node;
    engine::Vec2 _origin;
    engine::Size _cell_size{1, 1};
    engine::Rect _content_rect;
};
