#pragma once

#include "engine/scene/Sprite.h"
#include "framework/save/kn2DArray.h"
#include "game/model/CellState.h"
#include "game/model/Coords.h"
#include "game/model/Direction.h"

class FullGrid;
class Level;
class LevelState;

/// The piece of glazik on one cell.
struct GzSprite {
    Direction direction = Direction::Up;
    /// The end of its frames' names, which tells a bulb from a middle piece and a tip.
    const char* suffix = "";
    engine::Ref<engine::Sprite> sprite;
};

/// The pictures of the glaziks, one for each cell, drawn as the player has set the cell.
class GlazikSprites {
public:
    void Load(const Level* level, engine::Node* parent, const FullGrid* board);
    void Unload();

    /// Animated, the picture squeezes shut across the tube and opens again with its new content.
    void UpdateSprite(Coords cell, CellState state, bool animated);
    void SetLevelState(const LevelState& state);
    void Show(bool visible);

    engine::Sprite* GetSprite(Coords cell) const { return _cells[cell.y][cell.x].sprite; }

private:
    kn2DArray<GzSprite> _cells;
};
