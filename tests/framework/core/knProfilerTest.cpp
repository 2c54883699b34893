/*
 * Checks the profiler first with a clock moved by hand, then inside a running game, where the
 * sections come from the managers and the game mode.
 */
#include "framework/core/knProfiler.h"

#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Replaces the clock, so that a frame lasts exactly as long as the test says.
struct SteppedProfiler : knProfiler {
    double now = 1000;

    double _Now() const override { return now; }

    void Frame(double duration) {
        Start(ID_ALL);
        now += duration;
        End(ID_ALL);
        EndFrame();
    }
};

TEST(knProfiler, KeepsTheSlowestFrameAndAFixedHistoryFromTheNextFrameOn) {
    SteppedProfiler profiler;
    // Switching takes effect at the end of a frame: the first 99 is not recorded, while the 1
    // after switching off still is. The history has a fixed length of 600, here 596 zeros and four
    // durations.
    profiler.SetEnabled(true);
    for (const double duration : {99, 2, 4, 3})
        profiler.Frame(duration);
    profiler.SetEnabled(false);
    for (const double duration : {1, 99})
        profiler.Frame(duration);

    std::deque<double> expected(596, 0);
    expected.insert(expected.end(), {2, 4, 3, 1});
    EXPECT_EQ(profiler.GetHistory().at("all"), expected);
    EXPECT_EQ(profiler.GetSlowestFrame().at("all").Duration(), 4);

    profiler.SetEnabled(true);
    EXPECT_TRUE(profiler.GetHistory().empty() && profiler.GetSlowestFrame().empty());
}

TEST(knProfiler, ReportsASectionThatIsUsedTwiceInAFrame) {
    LogCapture log;
    SteppedProfiler profiler;
    profiler.SetEnabled(true);
    // Ends a frame first, so that the profiler is really on for the sections below.
    profiler.EndFrame();
    profiler.Start("a");
    profiler.End("a");
    profiler.Start("a");
    profiler.End("a");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("already started?", "already started?", "already ended?"));
}

TEST(knProfiler, TimesEveryManagerAndTheGameModeUnderItsTypeName) {
    TestApp app;
    knProfiler::Get->SetEnabled(true);
    app->Advance(2);
    const knProfiler::History& history = knProfiler::Get->GetHistory();
    // The two extra entries are the whole frame and the game mode. The keys are typeid names, in
    // which the length comes before the class name.
    EXPECT_EQ(history.size(), app.Game().GetManagers().size() + 2);
    EXPECT_TRUE(history.contains("12TestGameMode") && history.contains("5knNet"));
}

} // namespace
