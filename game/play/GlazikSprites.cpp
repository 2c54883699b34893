/*
 * Keeps one sprite for each cell and swaps its frame to match the cell's state. Load creates the
 * sprites with a placeholder frame and fixes their direction and frame suffix; UpdateSprite later
 * joins the state's name with that suffix. SetLevelState does so for the whole board without
 * animation. Unload has to come before another Load, or the old sprites stay on the parent.
 */
#include "game/play/GlazikSprites.h"

#include "engine/actions/Actions.h"
#include "framework/core/knLog.h"
#include "framework/ui/knTween.h"
#include "game/model/Level.h"
#include "game/model/LevelState.h"
#include "game/play/FullGrid.h"

#include <array>

using namespace engine;

namespace {

/// By `GlazikSection`.
constexpr std::array SUFFIXES{"_base.png", "_mid.png", "_end.png"};

constexpr int SWAP_TAG = 4;
constexpr float SQUEEZE_TIME = 0.075f;

const char* ContentName(CellState state) {
    switch (state) {
    case CellState::Unset:
        return "neut";
    case CellState::Mercury:
        return "fill";
    case CellState::Empty:
        return "empt";
    }
    return "";
}

} // namespace

void GlazikSprites::Load(const Level* level, Node* parent, const FullGrid* board) {
    _cells.Init(level->w, level->h);
    for (int y = 0; y < level->h; ++y) {
        for (int x = 0; x < level->w; ++x) {
            const Glazik* glazik = level->GetGlazik({x, y});
            // A cell without a glazik still gets a sprite, as a middle piece pointing up, so that
            // a lookup by cell finds one everywhere on the board.
            const GlazikSection section = glazik ? level->GetGlazikSection({x, y}) : GlazikSection::Middle;

            GzSprite& cell = _cells[y][x];
            cell = {glazik ? glazik->direction : Direction::Up, SUFFIXES[static_cast<std::size_t>(section)],
                    Sprite::createWithSpriteFrameName("gz_fill_base.png")};
            cell.sprite->setName(knFormat("gz_%dx%d", x, y));
            cell.sprite->setPosition(board->GetCellCenter({x, y}));
            cell.sprite->setRotation(GetSpriteAngle(cell.direction));
            parent->addChild(cell.sprite);
        }
    }
}

void GlazikSprites::Unload() {
    for (const GzSprite& cell : _cells.Cells())
        cell.sprite->removeFromParent();
    _cells.Init(0, 0);
}

void GlazikSprites::UpdateSprite(Coords cell, CellState state, bool animated) {
    Sprite* sprite = GetSprite(cell);
    // An empty cell in the middle of a glazik gives gz_empt_mid.png.
    const std::string frame = std::string("gz_") + ContentName(state) + _cells[cell.y][cell.x].suffix;
    // A swap still under way could otherwise put its older frame over the new one. Only that
    // action is stopped, so a highlight's blink on the same sprite goes on.
    sprite->stopActionsByTag(SWAP_TAG);
    if (!animated) {
        sprite->setScale(1);
        sprite->setSpriteFrameName(frame);
        return;
    }

    // The frame changes after 0.075 seconds, when the picture has no width, and the whole swap
    // takes 0.15.
    TimedAction* swap = actions::sequence({
        knTween::Tween(actions::scaleTo(SQUEEZE_TIME, 0, 1), knTweenType::QuadraticIn),
        actions::call([sprite, frame] { sprite->setSpriteFrameName(frame); }),
        knTween::Tween(actions::scaleTo(SQUEEZE_TIME, 1), knTweenType::QuadraticOut),
    });
    sprite->runAction(actions::tagged(swap, SWAP_TAG));
}

void GlazikSprites::SetLevelState(const LevelState& state) {
    for (int y = 0; y < _cells.GetHeight(); ++y) {
        for (int x = 0; x < _cells.GetWidth(); ++x)
            UpdateSprite({x, y}, state.At({x, y}), false);
    }
}

void GlazikSprites::Show(bool visible) {
    for (const GzSprite& cell : _cells.Cells())
        cell.sprite->setVisible(visible);
}
