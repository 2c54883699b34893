/*
 * Opens the second page of a pack and checks the number, status icon, colour and grid place of its
 * level buttons. The start call leaves levels 0 to 21 completed, and two level saves are added
 * before the page opens, so the four cases cover the combinations of completed and in progress.
 */
#include "engine/scene/MenuItemSprite.h"
#include "game/menus/ProgressColors.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "tests/support/MenuDriver.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(LevelsNode, ShowsEachLevelsNumberAndStatusInItsPlace) {
    MenuDriver game;
    game.StartAtHome(22);
    // Asking for a level's save is enough to create one, and its existence marks the level as in
    // progress, even for level 21, which is already completed.
    game.Save().GetLevelSave(Packs::Get->GetPack("A"), 21);
    game.Save().GetLevelSave(Packs::Get->GetPack("A"), 22);
    game.Open("home_data/pack:A/subpack:1");

    const std::tuple<int, bool, bool> cases[] = {
        {20, true, false}, {21, true, true}, {22, false, true}, {23, false, false}};
    for (const auto& [level, completed, inProgress] : cases) {
        const std::string path = "level:" + std::to_string(level);
        SCOPED_TRACE(path);
        // Levels are indexed from 0 but shown from 1, so level:20 reads "21".
        EXPECT_EQ(game.TextOf(path), std::to_string(level + 1));
        EXPECT_EQ(game.IsShown(path + "/level_icon_done"), completed);
        EXPECT_EQ(game.IsShown(path + "/level_icon_wip"), inProgress);
        EXPECT_EQ(static_cast<MenuItemSprite*>(game.Find(path))->getNormalImage()->getColor(),
                  completed ? PROGRESS_HEADER_GREEN : PROGRESS_HEADER_BLUE);
    }

    // Rows hold five levels: 27 is 22 + 5, so it shares the column and lies one row lower, where y
    // is smaller.
    EXPECT_FLOAT_EQ(game.PlaceOf("level:27").x, game.PlaceOf("level:22").x);
    EXPECT_LT(game.PlaceOf("level:27").y, game.PlaceOf("level:22").y);
}

} // namespace
