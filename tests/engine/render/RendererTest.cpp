/*
 * Draws small scenes and checks the pixels, the number of draw calls and the saved pictures.
 * Sprites are written as rows of letters, one letter a pixel, and the screen is read back in the
 * same form, with the lowest row last. Draw calls are counted for the frame just advanced, so a
 * frame that was skipped counts as 0.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderTarget.h"
#include "engine/system/View.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/JpegFrame.h"

using namespace engine;

namespace {

class RendererTest : public EngineFixture {
protected:
    int DrawCallsOfNextFrame() {
        test.Advance();
        return renderer.getStatistics().batches;
    }

    Renderer& renderer = director.getRenderer();
};

// Puts its function into the renderer's queue instead of calling it, so that it runs in its turn
// among the sprites. What the function captures must live until then.
class Commander : public Node {
public:
    explicit Commander(std::function<void()> command) : _command(std::move(command)) {}

private:
    void draw(Renderer& renderer, const DrawState&) override { renderer.addCommand(_command); }

    std::function<void()> _command;
};

} // namespace

TEST_F(RendererTest, ConsecutiveQuadsOfOneTextureAreOneDrawCall) {
    renderer.setRasterizing(true);
    Texture* red = SpriteOf({"R"})->getTexture();
    // More vertices than a 16-bit index can count.
    for (int index = 0; index < 20'000; ++index)
        Place(Sprite::createWithTexture(red), {index == 19'999 ? 1.0f : 0.0f, 0});
    EXPECT_EQ(DrawCallsOfNextFrame(), 1);
    // Six a quad, for its two triangles. Its four corners alone make 80,000, past the 65,536 that
    // 16 bits can tell apart.
    EXPECT_EQ(renderer.getStatistics().vertices, 6 * 20'000);

    // Green comes between two sprites of the red texture. Joining the reds would change the order
    // of drawing, so there are three calls.
    Place(SpriteOf({"G"}), {2, 0});
    Place(Sprite::createWithTexture(red), {3, 0});
    EXPECT_EQ(DrawCallsOfNextFrame(), 3);
    EXPECT_EQ(Corner(5, 1), Rows{"RRGR."});
}

TEST_F(RendererTest, AFrameIsDrawnOnlyWhenSomethingHasChanged) {
    Sprite* sprite = Place(SpriteOf({"R"}));
    const std::function<void()> changes[] = {
        [&] { sprite->setPositionX(0.25f); },
        [&] { sprite->setOpacity(254); },
        [&] { sprite->setTexture(SpriteOf({"G"})->getTexture()); },
        [&] {
            director.setClearColor({1, 0, 0, 1});
        },
        [&] {
            director.getView()->resizeWindow({120, 100});
        },
        [&] {
            director.getView()->setDesignSize({50, 50});
        },
        [&] { renderer.invalidate(); },
    };
    // Draws the new sprite first, so that the loop starts from a frame with nothing left to draw.
    test.Advance();
    for (const auto& change : changes) {
        // Also shows that the change before this one was used up by a single frame.
        EXPECT_EQ(DrawCallsOfNextFrame(), 0);
        change();
        EXPECT_EQ(DrawCallsOfNextFrame(), 1);
    }
    // What a command draws can change without the renderer knowing, so its presence has frames
    // drawn although nothing was touched: 1 + 1.
    test.Add(make<Commander>([] {}));
    EXPECT_EQ(DrawCallsOfNextFrame() + DrawCallsOfNextFrame(), 2);
}

TEST_F(RendererTest, ACommandDrawsClippedAtItsPlaceInTheOrder) {
    const auto fill = [this](Color4B color, Rect clip) {
        return make<Commander>([=, this] {
            const std::uint16_t indices[] = {0, 1, 2, 2, 1, 3};
            // The quad is 9 by 9, far larger than wanted, so the clip alone decides which pixels
            // change.
            renderer.drawNow(nullptr, makeQuad({}, {{}, {9, 9}}, {}, color), indices, clip);
        });
    };
    Texture* texture = Place(SpriteOf({"RRRRRR"}))->getTexture();
    test.Add(fill({0, 255, 0, 255}, {{1, 0}, {4, 1}}));
    Place(Sprite::createWithTexture(texture), {3, 0});
    test.Add(fill({0, 0, 255, 255}, {{4, 0}, {1, 2}}));
    // Green covers columns 1 to 4, the second red sprite takes back those from 3 on, and blue ends
    // up in column 4. Were the two red sprites joined into one batch, column 3 would be green.
    EXPECT_EQ(Corner(7, 2), (Rows{"....B..", "RGGRBRR"}));
}

TEST_F(RendererTest, FilteringUsesMipmapsAndLetsNoHiddenColourBleed) {
    Place(SpriteOf(Rows(24, "W..W..W..W..W..W..W..W..")))->setScale(1 / 12.0f);
    // Each pixel stands for 12 by 12 texels, a third of them white, so it should be near 85.
    // Sampling a few texels without mipmaps could hit mostly white or mostly empty ones.
    EXPECT_NEAR(test.ReadPixel({0, 0}).r, 255 / 3, 25);

    const Bytes redBesideClearGreen{255, 0, 0, 255, 0, 255, 0, 0};
    Place(Sprite::createWithTexture(Texture::create(2, 1, redBesideClearGreen)), {10, 10})->setScale(10);
    // The pixel's centre is 10.5 / 10 = 1.05 texels into the picture, 0.55 of the way from the
    // centre of the red texel to that of the clear one: 0.45 * 255 is about 115. The clear texel's
    // green must count for nothing.
    EXPECT_NEAR(test.ReadPixel({20, 15}).r, 115, 3);
    EXPECT_EQ(test.ReadPixel({20, 15}).g, 0);
}

TEST_F(RendererTest, FollowsTheWindowWhenItGrows) {
    Place(SpriteOf({"G"}), {299, 199});
    test.Resize({300, 200});
    EXPECT_EQ(test.ReadPixel({299, 199}).rgb(), (Color3B{0, 255, 0}));
    ASSERT_TRUE(test.SaveScreenshot(temp.Path() + "shots/grown.png"));
    // The same pixel as above: height 199 from below is row 0 of a picture, whose rows count from
    // the top.
    EXPECT_EQ(Image::load("shots/grown.png").at(299, 0).g, 255);
}

TEST_F(RendererTest, ATargetIsSavedAsPngOrJpegAndTellsWhetherItWas) {
    Sprite* sprite = Place(SpriteOf({"RG", "B."}), {1, 0});
    sprite->setOpacity(128);
    const Ref<RenderTarget> target = RenderTarget::create(3, 2);
    target->draw(test.Scene());

    std::vector<bool> written;
    for (const char* name : {"shot.png", "shot.jpg", "shot.gif", "nowhere/shot.png"})
        target->saveToFile(temp.Path() + name, [&](bool success) { written.push_back(success); });
    // Saving reports back during the next frame, not from the call, so `written` has to outlive
    // that frame.
    EXPECT_TRUE(written.empty());
    test.Advance();
    EXPECT_EQ(written, (std::vector{true, true, false, false}));
    EXPECT_EQ(ToRows(Image::load("shot.png")), (Rows{".RG", ".B."}));
    // The target keeps the sprite's opacity as alpha instead of blending it into a background.
    EXPECT_EQ(Image::load("shot.png").at(1, 0).a, 128);
    EXPECT_EQ(JpegFrameSize(files::read(temp.Path() + "shot.jpg").value()), (Size{3, 2}));

    sprite->setOpacity(OPAQUE);
    EXPECT_EQ(Corner(3, 2), (Rows{".RG", ".B."}));
    EXPECT_EQ(RenderTarget::create(0, 5), nullptr);
    // A side of 0, or one past what the graphics card takes, gives null rather than a target.
    EXPECT_EQ(RenderTarget::create(5, renderer.getMaxTextureSize() + 1), nullptr);
}
