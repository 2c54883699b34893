/*
 * Follows contents from loading to unloading, first through the loader alone and then in a running
 * app, where pictures, sprite frames, sounds and animations must turn up in the engine's caches or
 * be played. A content that stays in its loading state until told otherwise stands in for slow
 * work, which lets the tests stop between two updates.
 */
#include "engine/assets/AnimationCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "framework/core/knAudio.h"
#include "framework/core/knContentAnimation.h"
#include "framework/core/knContentSound.h"
#include "framework/core/knContentSpriteFrame.h"
#include "framework/core/knContentTexture2D.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

using testing::ElementsAre;

struct SlowContent : knContent {
    using knContent::knContent;

    // The base class runs first, and its resulting state is then overwritten, so the content
    // counts as loading until Finish is called.
    void Load() override {
        knContent::Load();
        _state = State::Loading;
    }

    void Finish() { _state = State::Loaded; }
};

TEST(knContentLoader, ProgressGrowsWithTimeButWaitsForTheContent) {
    knContent quick("quick", false);
    SlowContent slow("slow", false, 3);
    knContentLoader loader;
    loader.AddToLoad({&quick, &slow});
    loader.SetInited();

    // Progress is counted in 31 jobs. However much time passes, it stops at 30 while the slow
    // content is loading, and the last job is granted after Finish.
    for (const auto& [dt, jobsDone] : {std::pair(9.0f, 0), {9.0f, 1}, {0.55f, 6}, {9.0f, 30}, {9.0f, 30}}) {
        loader.Update(dt);
        EXPECT_NEAR(loader.GetPercent(), jobsDone / 31.0f, 1e-6);
    }
    slow.Finish();
    loader.Update(0);
    EXPECT_EQ(loader.GetStatus(), knContentLoader::Status::Done);
    EXPECT_EQ(loader.GetPercent(), 1);
}

TEST(knContentLoader, AContentFinishesLoadingBeforeItIsUnloaded) {
    SlowContent slow("slow", false);
    knContent next("next", false);
    slow.Load();
    knContentLoader loader;
    loader.AddToLoad(&next);
    loader.AddToUnload(&slow);
    loader.SetInited();

    loader.Update(0);
    EXPECT_EQ(slow.GetState(), knContent::State::Loading);
    slow.Finish();
    loader.Update(0);
    EXPECT_EQ(slow.GetState(), knContent::State::NotLoaded);
    // The unload took up this update, so the next content has not been loaded yet.
    EXPECT_FALSE(next.IsLoaded());
}

TEST(knContent, PicturesSheetsAndSoundsEndUpInTheEngine) {
    TestApp app;
    TestGame& game = app.Game();
    game.SetGameModeId(2, {game.AddContent<knContentTexture2D>(
                               "late name", [] { return "bg.png"; }, true),
                           game.AddContent<knContentTexture2D>("missing.png", true),
                           game.AddContent<knContentSpriteFrame>("1.plist", true),
                           game.AddContent<knContentSound>("btn_normal", true)});
    app.FinishLoading();
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre(testing::HasSubstr("missing.png")));
    EXPECT_NE(Director::get().getTextures().find("bg.png"), nullptr);
    EXPECT_NE(Director::get().getSpriteFrames().find("gz_fill_base.png"), nullptr);

    // A sound that was not loaded as a content is skipped, and the one that was can be played
    // repeatedly.
    for (const char* name : {"btn_normal", "never preloaded", "btn_normal"})
        knAudio::Get->Play(name);
    EXPECT_THAT(app->TakePlayedEffects(), ElementsAre("sounds/btn_normal.ogg", "sounds/btn_normal.ogg"));

    // The picture is in the cache by now, so a second content for it is loaded as soon as Load
    // returns, with no frame in between.
    knContentTexture2D cached("bg.png", true);
    cached.Load();
    EXPECT_TRUE(cached.IsLoaded());
}

TEST(knContent, APictureMayArriveAfterItsContentHasGone) {
    TestApp app;
    // The temporary is destroyed at the end of this statement, before the picture arrives. The
    // texture still reaches its cache, but the sheet's frames are not added.
    std::make_unique<knContentSpriteFrame>("1.plist", true)->Load();
    app->Advance(2);
    EXPECT_NE(Director::get().getTextures().find("1.png"), nullptr);
    EXPECT_EQ(Director::get().getSpriteFrames().find("gz_fill_base.png"), nullptr);
}

// Frames count up from 0 and stop at the first gap: "ones" has 0, 1 and 2, and its 4 is out of
// reach. Where 1 is missing after 0, the step is 2 and the delay doubles, so "twos" takes 0, 2 and
// 4 and skips 3. "single" also steps by 2, finds no 2 and keeps one frame. Numbers may have three
// or four digits, and "ones" follows its four-digit set.
TEST(knContent, AnAnimationFindsItsFramesInEitherNumbering) {
    const struct {
        const char* name;
        std::vector<const char*> numbers;
        std::size_t frames;
        float delay;
        std::vector<std::string> errors;
    } cases[] = {
        {"ones", {"0000", "0001", "0002", "0004", "000"}, 3, 1.0f / 60},
        {"twos", {"000", "002", "003", "004"}, 3, 1.0f / 30},
        {"single", {"0000", "0004"}, 1, 1.0f / 30, {"only one frame? invalid"}},
        {"none", {"0001"}, 0, 1.0f / 60, {"no frames for this anim"}},
    };
    TestApp app(TestApp::Load::TextsAndSprites);
    SpriteFrameCache& frames = Director::get().getSpriteFrames();
    const AnimationCache& animations = Director::get().getAnimations();
    for (const auto& test : cases) {
        for (const char* number : test.numbers)
            frames.add(knFormat("anims/%s.%s.png", test.name, number), frames.require("gz_fill_base.png"));

        knContentAnimation content(std::string("anims/") + test.name, false);
        content.FullLoad();
        const Animation* animation = animations.find(test.name);
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->getFrames().size(), test.frames) << test.name;
        EXPECT_EQ(animation->getFrameDelay(), test.delay) << test.name;
        EXPECT_EQ(app.Log().TakeErrors(), test.errors);
        content.Unload();
        EXPECT_EQ(animations.find(test.name), nullptr);
    }
}

} // namespace
