/*
 * Checks the frame loop: the order of work within a frame, the time it reports, and a shutdown
 * with work still waiting. Callbacks append letters or add up time, and the tests step frames by
 * hand, so the results don't depend on the real clock.
 */
#include "engine/actions/Actions.h"
#include "engine/assets/TextureCache.h"
#include "engine/system/Scheduler.h"
#include "tests/engine/EngineFixture.h"

#include <thread>

using namespace engine;

using DirectorTest = EngineFixture;

TEST_F(DirectorTest, AFrameRunsActionsThenCallbacksByPriorityThenTheQueue) {
    std::string order;
    Scheduler& scheduler = director.getScheduler();
    // Posting is allowed from another thread, while the work itself runs in a frame. The join
    // makes sure that it is queued before the first one.
    std::jthread([&] {
        scheduler.post([&] {
            order += 'q';
            scheduler.post([&] { order += 'n'; });
        });
    }).join();
    const Subscription callbacks[] = {scheduler.everyFrame([&](float) { order += '1'; }),
                                      scheduler.everyFrame([&](float) { order += '2'; }),
                                      scheduler.everyFrame([&](float) { order += '0'; }, -1)};
    test.Scene().runAction(actions::call([&] { order += 'a'; }));
    test.Advance(2);
    // Equal priorities run in the order added and -1 comes before them. What the queue posts while
    // it runs waits for the next frame, so 'n' ends the second one.
    EXPECT_EQ(order, "a012q012n");
}

TEST_F(DirectorTest, NoTimePassesWhileTheAnimationIsStopped) {
    float total = 0;
    const Subscription callback = director.getScheduler().everyFrame([&](float dt) { total += dt; });
    test.EnterBackground();
    test.Step(100);
    test.EnterForeground();
    test.Step(2);
    // Had the 100 seconds in the background been counted on return, this would be 102.
    EXPECT_EQ(total, 2);
    EXPECT_EQ(director.getDeltaTime(), 2);
}

TEST(DirectorRestartTest, EndsWithWorkPendingAndStartsAfresh) {
    const TempFolder temp;
    const std::string file = temp.Path() + "white.png";
    ASSERT_TRUE((Image{1, 1, Image::Pixels(Image::CHANNELS, OPAQUE)}.save(file)));

    // The second run shows that nothing, such as a cached texture, survives from the first.
    for (int run = 0; run < 2; ++run) {
        const auto witness = std::make_shared<int>();
        {
            TestEngine test({8, 8});
            Director& director = test.GetDirector();
            EXPECT_EQ(director.getTextures().find(file), nullptr);
            // Each copy of this closure shares the witness and holds a node, so a copy that
            // outlives the engine shows up in the count below.
            const auto never = [witness, held = Ref(Node::create())](auto&&...) { ADD_FAILURE() << "called late"; };
            director.getTextures().loadAsync(file, never);
            director.getScheduler().post(never);
            Sprite* sprite = test.Add(Sprite::createWithFile(file));
            // Centred on the origin, the 1x1 sprite now spans -2 to 2 and so covers pixel (1, 1).
            sprite->setScale(4);
            sprite->runAction(actions::call(never));
            EXPECT_EQ(test.ReadPixel({1, 1}).rgb(), WHITE);
        }
        // Only the local pointer is left, so the pending load, the posted call and the action have
        // all let go of their closures.
        EXPECT_EQ(witness.use_count(), 1);
        EXPECT_FALSE(Director::exists());
    }
}
