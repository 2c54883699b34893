/*
 * Draws sprites made from textures of a few pixels and compares the screen with the expected
 * letters, one per pixel, so that a shift, flip or stretch of a single pixel shows. The compared
 * area often reaches past the drawing, to catch anything that spills over.
 */
#include "engine/scene/DrawNode.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ProgressTimer.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

using SpriteTest = EngineFixture;

TEST_F(SpriteTest, ATrimmedFrameKeepsItsPlaceAlsoWhenFlipped) {
    Texture* sheet = make<Texture>(Picture({"WWWW", "WRGW", "WWWW"}));
    Sprite* sprite = Place(make<Sprite>(make<SpriteFrame>(sheet, Rect{{1, 1}, {2, 1}}, Vec2{1, 1}, Size{4, 3})));
    EXPECT_EQ(sprite->getContentSize(), (Size{4, 3}));
    // The offset runs from the centre of the full 4x3 frame to the centre of the trimmed part,
    // with y upwards: (2, 1.5) plus (1, 1) puts the 2x1 part in the top right. Flipping mirrors
    // the offset as well as the pixels, hence the bottom left.
    EXPECT_EQ(Corner(4, 3), (Rows{"..RG", "....", "...."}));
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    EXPECT_EQ(Corner(4, 3), (Rows{"....", "....", "GR.."}));
}

TEST_F(SpriteTest, ShowsARectangleOfItsTexture) {
    // Texture rectangles count y from the top, so row 0 is "RGB"; counted from below, this would
    // show "YR".
    Place(SpriteOf({"RGB", "WYR"}))->setTextureRect({{1, 0}, {2, 1}});
    EXPECT_EQ(Corner(3, 2), (Rows{"...", "GB."}));
}

TEST_F(SpriteTest, AnUnknownNameIsLoggedAndGivesAnEmptySprite) {
    EXPECT_EQ(Place(Sprite::createWithSpriteFrameName("nothing.png"))->getContentSize(), Size{});
    test.Advance();
    ExpectOneError("nothing.png");
}

TEST_F(SpriteTest, NineSlicesKeepTheirCornersAndStretchTheRest) {
    // The centre is cut from the middle of the blue, so that filtering mixes no neighbour in.
    SpriteFrame* frame = SpriteOf({"RBBBG", "BBBBB", "BBBBB", "WBBBY"})->getSpriteFrame();
    // The cut leaves borders of 2 pixels on each side. At 8x6 the middle therefore grows from 1 to
    // 4 pixels across and from 0 to 2 down.
    Place(NineSliceSprite::createWithSpriteFrame(frame, {{2, 2}, {1, 0}}))->setContentSize({8, 6});
    EXPECT_EQ(Corner(9, 7),
              (Rows{".........", "RBBBBBBG.", "BBBBBBBB.", "BBBBBBBB.", "BBBBBBBB.", "BBBBBBBB.", "WBBBBBBY."}));
}

TEST_F(SpriteTest, ProgressCropsAndNeverStretches) {
    using enum ProgressTimer::Type;
    // A bar fills from the left and a radial one clockwise from the top. Reversed shows what is
    // left over, so a bar at 75 keeps only the last of its four columns. Values above 100 count as
    // 100.
    const struct {
        ProgressTimer::Type type;
        float percentage;
        bool reversed;
        Rows shown;
    } cases[] = {
        {Bar, 0, false, {"....", "...."}},     {Bar, 75, false, {"RGB.", "YWR."}},
        {Bar, 75, true, {"...W", "...G"}},     {Bar, 140, false, {"RGBW", "YWRG"}},
        {Radial, 25, false, {"..BW", "...."}}, {Radial, 75, false, {"..BW", "YWRG"}},
        {Radial, 50, true, {"RG..", "YW.."}},  {Radial, 100, false, {"RGBW", "YWRG"}},
    };
    for (const auto& [type, percentage, reversed, shown] : cases) {
        ProgressTimer* timer = Place(ProgressTimer::create(SpriteOf({"RGBW", "YWRG"}), type));
        timer->setPercentage(percentage);
        timer->setReversed(reversed);
        EXPECT_EQ(Corner(4, 2), shown) << percentage;
        // Otherwise this timer would still show behind the next case's cropped one.
        timer->removeFromParent();
    }

    ProgressTimer* withoutSprite = Place(ProgressTimer::create(nullptr, Bar));
    withoutSprite->setPercentage(50);
    EXPECT_EQ(withoutSprite->getContentSize(), Size{});
    EXPECT_EQ(Corner(4, 2), (Rows{"....", "...."}));
}

TEST_F(SpriteTest, ShapesFollowTheirNodeAndStayUntilCleared) {
    DrawNode* shapes = Place(DrawNode::create(), {1, 0});
    shapes->drawSolidRect({{0, 0}, {2, 2}}, {1, 0, 0, 1});
    shapes->drawPoint({3.5f, 1.5f}, 1, {0, 1, 0, 1});
    // Two frames pass without drawing the shapes again, which shows that they are kept.
    test.Advance(2);
    EXPECT_EQ(Corner(6, 2), (Rows{".RR.G.", ".RR..."}));
    shapes->clear();
    EXPECT_EQ(Corner(6, 1), Rows{"......"});
}
