#pragma once

#include "engine/assets/SpriteFrameCache.h"
#include "framework/core/knLoc.h"
#include "framework/ui/knUIPopup.h"
#include "game/model/Level.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"
#include "tests/game/model/Grids.h"
#include "tests/support/GameDriver.h"

#include <gmock/gmock.h>

/// The real game, and the play screen read back as text: one string a row, with '#' for mercury, 'x' for empty and '.'
/// for unset.
class PlayFixture : public testing::Test {
protected:
    using Rows = std::vector<std::string>;
    using Texts = std::vector<std::string>;

    /// Of pack A; the last of the tutorial, which has every button and takes nothing back. @ is a full bulb, o an empty
    /// one, and an arrow an empty piece of tube.
    ///       2 2 1 2
    ///     4 @ # # @
    ///     2 @ ^ o @
    ///     0 v ^ v v
    ///     1 v @ v v
    static constexpr int SMALL_LEVEL = 3;
    static inline const Rows BLANK{"....", "....", "....", "...."};

    /// Of the last classic pack: 15×15, and hard.
    static constexpr const char* LARGE_PACK = "T";
    static constexpr int LARGE_LEVEL = 90;

    static constexpr int YES = 0;
    static constexpr int NO = 1;

    /// Long enough for any picture, plate or panel to come to rest.
    void Settle() { game.AdvanceSeconds(1); }

    Rows Grid() {
        return Draw([&](Coords cell) { return ".#x"[static_cast<int>(game.Play().GetLevelState().At(cell))]; });
    }

    /// What the glaziks' pictures show, once they have finished changing.
    Rows Pictures() {
        game.AdvanceSeconds(0.2f);
        return Draw([&](Coords cell) {
            const engine::SpriteFrame* frame = Board().GetGlazikSprites().GetSprite(cell)->getSpriteFrame();
            const std::string name = engine::Director::get().getSpriteFrames().namesOf(frame).at(0);
            return name.starts_with("gz_fill") ? '#' : name.starts_with("gz_empt") ? 'x' : '.';
        });
    }

    /// 't' for a tinted square, 'b' for a blinking one.
    Rows Highlights() {
        return Draw([&](Coords cell) {
            const engine::Node* square = Board().GetGrid().GetGridCellNode(cell.x, cell.y);
            if (square->getColor() == Highlighter::COLOR_HINT)
                return 't';
            return game.Play().GetHighlighter().IsHighlighted(square) ? 'b' : '.';
        });
    }

    /// Taps a button of the sub-menu, which it opens first.
    void Choose(const std::string& action) {
        game.Tap("button_submenu");
        Settle();
        game.Tap("submenu:" + action);
    }

    FullGrid& Board() { return *game.Play().GetBoard(); }
    float BoardScale() { return Board().GetNode()->getScale(); }
    static const Pack* GetPack(const std::string& id) { return Packs::Get->GetPack(id); }
    static std::string Text(const char* id) { return knLoc::Get->GetText(id); }

    GameDriver game;

private:
    Rows Draw(const std::function<char(Coords)>& markOf) {
        Rows rows(game.Play().GetLevel()->h);
        for (int y = 0; y < std::ssize(rows); ++y) {
            for (int x = 0; x < game.Play().GetLevel()->w; ++x)
                rows[y] += markOf({x, y});
        }
        return rows;
    }
};
