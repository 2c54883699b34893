/*
 * Checks the pack tile in its uses: as a summary of saved progress, as the page header above the
 * level grid, and as a node built directly for packs of odd lengths. Progress is compared as lists
 * of bar colours and percentages, while places are compared in screen coordinates. The last test
 * hands the menu packs that live on its own stack, so it must point the menu elsewhere before each
 * one goes.
 */
#include "game/menus/PackNode.h"

#include "framework/ui/knLabel.h"
#include "game/menus/ProgressColors.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "tests/support/MenuDriver.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

using Look = std::vector<std::pair<Color3B, float>>;

// Flattens the bars to colour and percentage in their order, so one comparison checks the number
// of bars as well as their state.
Look LookOf(const PackNode::Bars& bars) {
    Look look;
    for (const ProgressTimer* bar : bars)
        look.emplace_back(bar->getColor(), bar->getPercentage());
    return look;
}

// Both bars are expected at the same percentage: Split(27) wants 27 and 27, not 27 and 73.
Look Split(float percent) {
    return {{PROGRESS_HEADER_BLUE, percent}, {PROGRESS_HEADER_DARK_BLUE, percent}};
}

const Look UNTOUCHED{{PROGRESS_HEADER_DARK_BLUE, 100}};
const Look COMPLETE{{PROGRESS_HEADER_GREEN, 100}};

TEST(PackNode, ShowsTheSavedProgress) {
    MenuDriver game;
    // Pack A is finished by the 100 levels of the start call. The 27 levels of pack B fill its
    // first sub-pack of 20 and leave 7 for the second, which is 35 percent; the others stay at 0.
    game.StartAtHome(100, [](SaveData& save) {
        for (int level = 0; level < 27; ++level)
            save.AddCompletedLevel(Packs::Get->GetPack("B"), level);
    });
    game.OpenTab("classic");
    const auto tile = [&](int order) {
        // The static cast is unchecked, so the children of packs_node at these positions have to
        // be pack tiles.
        return static_cast<PackNode*>(game.Find("packs_node")->getChildren()[order].get());
    };

    EXPECT_EQ(LookOf(tile(0)->GetHeaderBars()), COMPLETE);
    EXPECT_EQ(LookOf(tile(1)->GetHeaderBars()), Split(27));
    EXPECT_EQ(LookOf(tile(2)->GetHeaderBars()), UNTOUCHED);
    EXPECT_TRUE(game.IsShown("pack:A/header_icon"));
    EXPECT_FALSE(game.Find("pack:B/header_icon"));
    EXPECT_TRUE(game.IsShown("pack:A/subpack:3/hard"));
    EXPECT_FALSE(game.Find("pack:A/subpack:2/hard"));

    const std::pair<Look, const char*> subPacks[] = {{COMPLETE, "20/20"}, {Split(35), "7/20"}, {UNTOUCHED, "0/20"}};
    for (int subPack = 0; const auto& [look, text] : subPacks) {
        EXPECT_EQ(LookOf(tile(1)->GetSubPackBars(subPack)), look) << text;
        // The index moves on only here, after the bars have been checked, so both expectations
        // look at the same sub-pack. Swapping the two lines would break that.
        EXPECT_EQ(tile(1)->GetProgressLabel(subPack++)->getString(), text);
    }
}

TEST(PackNode, ItsMarkerFollowsTheGridAndItsButtonsTurnThePages) {
    MenuDriver game;
    game.StartAtHome();
    game.Open("home_data/pack:A/pack_header_left");
    const auto buttonX = [&](int subPack) { return game.PlaceOf("levels_node/subpack:" + std::to_string(subPack)).x; };
    EXPECT_NEAR(game.PlaceOf("page_marker").x, buttonX(0), 0.1);

    const Vec2 start{400, 200};
    // Levels 0 and 20 are the first of two successive pages, so their distance is the width of one
    // page step.
    const float pitch = game.PlaceOf("level:20").x - game.PlaceOf("level:0").x;
    const int finger = game->Press(start);
    game.Advance();
    // The finger travels 50 plus half a page, yet the marker is expected exactly halfway between
    // two buttons: the first 50 only start the drag and do not scroll.
    for (const float distance : {50.0f, 50 + pitch / 2}) {
        game->Move(finger, start - Vec2{distance, 0});
        game.Advance(2);
    }
    EXPECT_NEAR(game.PlaceOf("page_marker").x, (buttonX(0) + buttonX(1)) / 2, 0.1);
    game->Release(finger);
    game.Settle();

    game.Open("levels_node/subpack:3");
    EXPECT_NEAR(game.PlaceOf("page_marker").x, buttonX(3), 0.1);
    // Page 3 begins at level 60, so level 62 is the third of five columns and sits in the middle
    // of the screen when the page is centred.
    EXPECT_NEAR(game.PlaceOf("level:62").x, TestEngine::DEFAULT_SIZE.width / 2, 1);
}

TEST(PackNode, APackOfAnyLengthGetsItsFullSubPacksInTheRightmostSlots) {
    MenuDriver game;
    game.StartAtHome();
    const float lastSlot = game.PlaceOf("home_data/pack:A/subpack:4").x;

    // 0 and 19 give no full page, 20 gives one, and 45 gives two with five levels left over that
    // get no button.
    for (const int nbLevels : {0, 19, 20, 45}) {
        SCOPED_TRACE(nbLevels);
        std::string levels;
        for (int level = 0; level < nbLevels; ++level)
            levels += std::string(level > 0 ? "," : "") + R"({"w":4,"h":4,"glaziks":""})";
        Pack pack(knFormat(R"({"id":"short%d","levels":[%s]})", nbLevels, levels.c_str()));
        const int pages = nbLevels / Pack::SUB_PACK_SIZE;

        const PackNode* tile = PackNode::create(&pack, PackNode::NO_MARK, nullptr);
        const auto& buttons = tile->getChildByName("pack_bg")->getChildren().front()->getChildren();
        // Besides one button for each full page, the list holds one more child, hence the 1.
        ASSERT_EQ(std::ssize(buttons), 1 + pages);
        if (pages > 0) {
            // The tile and the home screen differ in scale, so the places are compared as
            // fractions of their widths.
            EXPECT_NEAR(buttons.back()->getPosition().x / tile->GetSize().width,
                        lastSlot / TestEngine::DEFAULT_SIZE.width, 0.001);
        }

        // A level beyond the last full sub-pack asks for a page that does not exist.
        game.Menu().SetLevelSelectionScreen(&pack, pages);
        game.Settle();
        // With two pages the last level looked for is 39. With none the path becomes level:-1,
        // which must not be shown.
        EXPECT_EQ(game.IsShown("level:" + std::to_string(pages * Pack::SUB_PACK_SIZE - 1)), pages > 0);
        EXPECT_TRUE(game.IsShown("back_from_ls"));
        // The menu was given the address of the local pack, so it is moved to a lasting one before
        // this round destroys that pack.
        game.Menu().SetLevelSelectionScreen(Packs::Get->GetPack("A"), 0);
    }

    EXPECT_EQ(PackNode::create(nullptr, 0, nullptr), nullptr);
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre("pack not set in CreatePackNode"));
}

} // namespace
