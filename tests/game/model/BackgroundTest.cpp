/*
 * Checks how the background picture is cropped, layered and faded for a given window. Each scene
 * sprite bearing the background's name is turned into a line of text with its depth, screen box
 * and picture part, and the lines are compared as a list. The expected numbers follow from filling
 * the window without distortion and cropping the picture around its centre.
 */
#include "game/model/Background.h"

#include "engine/scene/Sprite.h"
#include "game/model/Brox.h"
#include "tests/support/GameDriver.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// Rounds the box to whole units: 1 keeps screen points, while a hundredth of the picture's width
// turns its frame into percentages.
std::string Describe(const Rect& box, float unit) {
    return knFormat("%ld,%ld %ldx%ld", std::lround(box.minX() / unit), std::lround(box.minY() / unit),
                    std::lround(box.size.width / unit), std::lround(box.size.height / unit));
}

/// For each sprite: its depth, its place on the screen, and its part of the picture in hundredths from the top left.
std::vector<std::string> DescribeBackground(GameDriver& game) {
    std::vector<std::string> sprites;
    for (Node* child : game.Engine().Scene().getChildren()) {
        if (child->getName() != Background::NODES_NAME)
            continue;
        // The cast is to a reference, so a child with this name that is not a sprite throws
        // instead of being skipped.
        const SpriteFrame& frame = *dynamic_cast<Sprite&>(*child).getSpriteFrame();
        // The texture's width serves as the unit for both axes, so the vertical figures are
        // hundredths only because the picture is square.
        sprites.push_back(knFormat("z%d at %s shows %s", child->getZOrder(),
                                   Describe(child->getBoundingBox(), 1).c_str(),
                                   Describe(frame.getRect(), frame.getTexture()->getSize().width / 100).c_str()));
    }
    return sprites;
}

TEST(BackgroundTest, FadesInAndFollowsTheFrameWhileLoading) {
    GameDriver game;
    game.GetDevice().screen = {400, 800};
    game.LaunchUntilSaveLoaded();
    // The window is half as wide as it is high, so it shows 50 of the 100 columns, starting at
    // (100 - 50) / 2 = 25.
    EXPECT_THAT(DescribeBackground(game), ElementsAre("z-10 at 0,0 400x800 shows 25,0 50x100"));
    EXPECT_LT(game.Find("bg")->getOpacity(), OPAQUE / 2);

    game.Resize({1000, 400});
    game.Advance();
    ASSERT_EQ(game.Game().GetGameMode(), nullptr);
    // Now the width decides: 400 / 1000 leaves 40 of the 100 rows, starting at 30.
    EXPECT_THAT(DescribeBackground(game), ElementsAre("z-10 at 0,0 1000x400 shows 0,30 100x40"));
}

TEST(BackgroundTest, ASplitPutsOnePartInFrontOfTheScreen) {
    GameDriver game;
    game.GetDevice().screen = {400, 800};
    game.StartAsReturningPlayer();

    Background::Get->GenerateBackground(BackgroundType::SplitAtY, 200);
    game.Advance();
    // The lower 200 of 800 points take the bottom quarter of the picture, rows 75 to 100. The part
    // above the split goes in front with depth 10.
    EXPECT_THAT(DescribeBackground(game),
                ElementsAre("z-10 at 0,0 400x200 shows 25,75 50x25", "z10 at 0,200 400x600 shows 25,0 50x75"));

    Background::Get->GenerateBackground(BackgroundType::SplitAtX, 80);
    game.Advance();
    // The left 80 of 400 points take a fifth of the 50 visible columns, 25 to 35, and come in
    // front; the rest starts at 35.
    EXPECT_THAT(DescribeBackground(game),
                ElementsAre("z-10 at 80,0 320x800 shows 35,0 40x100", "z10 at 0,0 80x800 shows 25,0 10x100"));
}

} // namespace
