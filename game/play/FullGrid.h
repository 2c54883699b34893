#pragma once

#include "game/play/GlazikSprites.h"
#include "game/play/Grid.h"

#include <functional>

/// The board: one node that holds the grid and the glazik pictures. It fits itself into an area, zooms, slides back
/// when it has been left out of place, and plays the animations with which a level begins and ends.
class FullGrid {
public:
    static constexpr float RECENTER_TIME = 0.7f;
    static constexpr float START_TOTAL_DURATION = 1.0f;
    static constexpr float START_FADE_IN_TIME = 0.5f;
    static constexpr float START_NB_TH_TOTAL_DURATION = 0.3f;
    static constexpr float START_NB_TH_SINGLE_DURATION = 0.1f;
    static constexpr float START_START_ADVANCE = 0.2f;
    static constexpr float SUCCESS_TOTAL_DURATION = 0.7f;
    static constexpr float SUCCESS_CELL_DURATION = 0.3f;

    explicit FullGrid(engine::Node* parent);
    FullGrid(const FullGrid&) = delete;
    FullGrid& operator=(const FullGrid&) = delete;
    ~FullGrid();

    void Load(const Level* level);
    void Unload();
    void Show(bool visible) { _node->setVisible(visible); }

    /// Shows the state at once, without animation.
    void SetLevelState(const LevelState& state);

    Grid& GetGrid() { return _grid; }
    GlazikSprites& GetGlazikSprites() { return _glaziks; }
    const engine::Node* GetNode() const { return _node; }

    // Placing. All points are in world space.

    /// Centres the board in the area, as large as fits.
    void Layout(engine::Vec2 bottomLeft, engine::Vec2 topRight);

    float GetFitScale() const { return _fit_scale; }
    float GetMaxZoom() const { return _max_zoom; }

    /// Scales the board about `pivot`.
    void SetZoom(float scale, engine::Vec2 pivot);
    void SetPosition(engine::Vec2 position);

    /// Back to where `Layout` put it.
    void ResetPosition();

    /// Slides the board home when it is smaller than it was laid out, and along an axis when it sticks out of the area
    /// on one side while leaving a gap on the other.
    void ReCenterIfNeeded(const engine::Rect& area);

    engine::Vec2 GetCellCenter(Coords cell) const;
    Coords PixelToCell(engine::Vec2 point, bool strict) const;
    engine::Rect ComputeWorldBoundingBox() const;

    // Animations

    void PlayStartAnim();

    /// Returns how long it takes.
    float PlaySuccessAnim();

private:
    using CellAnimation = std::function<void(engine::Node* square, Coords cell, float delay, float duration)>;

    /// A scale of 0 leaves the scale alone.
    void _ReCenter(engine::Vec2 position, float scale);

    /// Animates the squares in a random order, with delays spread so that the last one ends after `totalDuration`.
    void _RunActionOnRandomizedCells(const CellAnimation& animate, float totalDuration, float cellDuration);
    void _SweepGlaziksIn();

    Grid _grid;
    GlazikSprites _glaziks;
    engine::Ref<engine::Node> _node;
    float _fit_scale = 1;
    float _max_zoom = 1;
    engine::Vec2 _home_position;
};
