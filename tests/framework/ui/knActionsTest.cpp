/*
 * Runs the game's own actions on a sprite, steps the clock by chosen amounts and checks the
 * sprite's state at each point. The track tests first write .spl files into the extra data folder,
 * then load them as a set, and only then create actions from that set by name.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "framework/ui/knActionWithCallbacks.h"
#include "framework/ui/knAnimateSync.h"
#include "framework/ui/knFadeToRecursive.h"
#include "framework/ui/knSPLAction.h"
#include "framework/ui/knSPLDataList.h"
#include "framework/ui/knScenix.h"
#include "tests/framework/ui/UIFixtures.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// `node` is created through `app`, so `app` has to be declared first.
class knActionsTest : public testing::Test {
protected:
    /// Loads a set named "set" from the tracks that have been written.
    void LoadTracks() { knSPLDataList::Load(app.ExtraData().Path() + "set"); }

    TestApp app;
    Ref<Sprite> node = app.Add(make<Sprite>());
};

TEST_F(knActionsTest, ARecursiveFadeShowsEveryDescendantAtTheSameOpacity) {
    Sprite* leaf = Sprite::createWithTexture(knGraphics::Get->GetBlankTexture());
    leaf->setScale(50);
    Box({}, node)->addChild(leaf);
    // Half-way from 255 to 0 the opacity is 127. Over black the pixel shows it directly: 127 means
    // that the faded parents did not darken the leaf a second time.
    Director::get().setClearColor({0, 0, 0, 1});
    node->runAction(knFadeToRecursive::create(1, 0));
    app->Step(0.5f);
    EXPECT_EQ(leaf->getOpacity(), 127);
    EXPECT_NEAR(app->ReadPixel({5, 5}).r, 127, 1);
}

TEST_F(knActionsTest, ABlinkGoesToItsSecondOpacityFirst) {
    node->runAction(knScenix::CreateBlinkAction(knTweenType::SineInOut, 0.5f, 0.3f, 1, 2, 255, 100, false));
    // The steps add up to 0.6, 1.4, 1.9, 3.7 and 4.4 seconds. That fits 0.5 to reach 100, a hold
    // of 1, 0.3 back to 255, a hold of 2, and then the fade again.
    for (const auto& [dt, opacity] : {std::pair{0.6f, 100}, {0.8f, 100}, {0.5f, 255}, {1.8f, 255}, {0.7f, 100}}) {
        app->Step(dt);
        EXPECT_EQ(node->getOpacity(), opacity);
    }
}

TEST_F(knActionsTest, ASyncedSpriteShowsTheFrameOfItsLeader) {
    constexpr int TAG = 5;
    Sprite* leader = app.Add(make<Sprite>());
    Animation* own = CacheAnimation("own", 4);
    node->runAction(knAnimateSync::create(leader, TAG, own));
    app->Advance();
    // The leader runs no action with this tag yet, so there is no frame to copy and the sprite
    // hides.
    EXPECT_FALSE(node->isVisible());

    leader->runAction(actions::tagged(actions::repeatForever(actions::animate(*CacheAnimation("lead", 4))), TAG));
    app->Step(0.25f);
    // A step of zero lets the follower read the leader again without moving time. At 0.25 seconds
    // with frames of 0.1 the index is 2, taken from the follower's own animation.
    app->Step(0);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getSpriteFrame(), own->getFrames()[2]);
}

TEST_F(knActionsTest, CallbacksFireOnceAsTheProgressPassesThem) {
    std::string fired;
    auto* action = knActionWithCallbacks::create(actions::moveTo(1, {100, 0}));
    // Callbacks fire by fraction, and equal fractions in the order they were added. Those at 1 and
    // below 0 never fire. Progress must go past a fraction, so at exactly 0.5 just "a" has fired.
    for (const auto& [fraction, letter] : {std::pair{0.5f, 'b'}, {0.0f, 'a'}, {0.5f, 'c'}, {1.0f, 'x'}, {-0.1f, 'x'}})
        action->AddCallback(fraction, [&fired, mark = letter] { fired += mark; });
    node->runAction(action);
    app->Step(0.5f);
    EXPECT_EQ(fired, "a");
    app->Step(1);
    EXPECT_EQ(fired, "abc");
    EXPECT_TRUE(Near(node->getPosition(), {100, 0}));
}

TEST_F(knActionsTest, ACallbackMayRemoveItsNode) {
    auto* action = knActionWithCallbacks::create(actions::moveTo(1, {100, 0}));
    action->AddCallback(0.1f, [this] { node->removeFromParent(); });
    action->AddCallback(0.2f, [] { ADD_FAILURE() << "called after the action was stopped"; });
    node->runAction(action);
    // One step passes both fractions. The first callback removes the node, after which neither the
    // second callback nor the move may run; the fixture's reference keeps the node alive for the
    // check.
    app->Step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2{});
}

TEST_F(knActionsTest, TracksPlayForwardsAndBackwards) {
    // The malformed middle lines are ignored, leaving 0.1 at frame 0 and 0.9 at frame 30.
    app.ExtraData().Write("set_x.spl", "0 0.1\n5,1 9\n10  9\n12\n30 0.9\n");
    app.ExtraData().Write("set_sizex.spl", "0 1\n15 3");
    app.ExtraData().Write("set_angle.spl", "6 45");
    app.ExtraData().Write("set_visibility.spl", "0 1\n30 0");
    LoadTracks();

    node->runAction(knSPLAction::actionWithFile("set", false, 1000, 800, 2));
    // At 60 frames a second this is frame 7.5, so x is 0.3 of 1000. There is no y track, which
    // gives half of 800. The width track stands at 2 and is doubled by the last argument, while
    // the height is that argument alone.
    app->Step(0.125f);
    EXPECT_TRUE(Near(node->getPosition(), {300, 400}));
    EXPECT_TRUE(Near(Vec2{node->getScaleX(), node->getScaleY()}, {4, 2}));
    EXPECT_EQ(node->getRotation(), -45);
    app->Step(0.375f);
    EXPECT_FALSE(node->isVisible() || node->hasActions());

    node->runAction(knSPLAction::actionWithFile("set", true, 1000, 800, 2));
    // Played backwards, the set ends on its first frame: x is 0.1 of 1000 and the node is visible
    // again.
    app->Step(1);
    EXPECT_TRUE(Near(node->getPosition(), {100, 400}));
    EXPECT_TRUE(node->isVisible());
}

TEST_F(knActionsTest, FaultyTrackSetsAreReported) {
    LoadTracks();
    app.ExtraData().Write("set_opacity.spl", "60 1");
    // Loading the same name twice is reported. The unknown set further down is reported too, and
    // its scale of 5 must not reach the node.
    LoadTracks();
    node->runAction(knSPLAction::actionWithFile("set", false, 1, 1, 1));
    node->runAction(knSPLAction::actionWithFile("other", false, 1, 1, 5));
    app->Advance();
    EXPECT_EQ(node->getScale(), 1);
    EXPECT_THAT(app.Log().TakeErrors(),
                ElementsAre(testing::StartsWith("no data in spl"), testing::EndsWith("already added"),
                            "could not find spl (other)", "could not find spl prefix (other)", "not supported"));
}

} // namespace
