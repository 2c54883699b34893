#include "engine/render/Renderer.h"
#include "engine/scene/DrawNode.h"
#include "tests/platform/desktop/HostFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using DesktopHostTest = HostFixture;

TEST_F(DesktopHostTest, EveryWayOutGoesToTheBackgroundFirst) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"close box", [] { Push({.type = SDL_QUIT}); }},
        {"quit popup", [] { Director::get().end(); }},
        {"SIGINT", [] { std::raise(SIGINT); }},
        {"SIGTERM", [] { std::raise(SIGTERM); }},
        {"SIGHUP", [] { std::raise(SIGHUP); }},
        {"closed while minimised",
         [] {
             PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
             Push({.type = SDL_QUIT});
         }},
    };
    for (const auto& [name, leave] : ways) {
        record = {};
        ASSERT_TRUE(Start());
        Director::get().getScheduler().post(leave);
        host->Run();
        host.reset();
        EXPECT_EQ(record.calls, (Calls{"background", "destroyed"})) << name;
        EXPECT_EQ(record.frames.size(), 1u) << name;
    }
}

TEST_F(DesktopHostTest, AProgramThatGivesUpIsNotSentToTheBackground) {
    ASSERT_TRUE(Start());
    Director::get().getScheduler().post([] { Director::get().fail(); });
    host->Run();
    EXPECT_TRUE(host->HasFailed());
    host.reset();
    EXPECT_EQ(record.calls, Calls{"destroyed"});
}

TEST_F(DesktopHostTest, MinimisingStopsTheFramesAndCancelsAHeldButton) {
    ASSERT_TRUE(Start());
    PushButton(SDL_MOUSEBUTTONDOWN, 10, 10);
    RunFrames(1);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    RunFrames(5);
    EXPECT_EQ(record.frames.size(), 1u);

    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushButton(SDL_MOUSEBUTTONUP, 10, 10);
    RunFrames(2);
    EXPECT_EQ(record.calls, (Calls{"background", "foreground"}));
    EXPECT_TRUE(record.frames.at(1).empty());
    EXPECT_EQ(record.taps, 0);
}

TEST_F(DesktopHostTest, AnExposedWindowIsDrawnAgain) {
    ASSERT_TRUE(Start());
    DrawNode* shape = DrawNode::create();
    shape->drawPoint({5, 5}, 4, {1, 1, 1, 1});
    Director::get().getScene()->addChild(shape);
    RunFrames(2);
    EXPECT_EQ(Director::get().getRenderer().getStatistics().batches, 0);
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    RunFrames(1);
    EXPECT_EQ(Director::get().getRenderer().getStatistics().batches, 1);
}

TEST_F(DesktopHostTest, TheFrameKeepsTheWayUpInWhichItStarted) {
    const struct {
        Size start, window, frame;
    } cases[] = {
        {{500, 720}, {1200, 800}, {600, 800}},
        {{500, 720}, {400, 900}, {400, 900}},
        {{800, 600}, {1200, 500}, {1200, 500}},
    };
    for (const auto& [start, window, frame] : cases) {
        ASSERT_TRUE(Start(start));
        EXPECT_EQ(GetView().getFrameSize(), start);
        record = {};
        GetView().resizeWindow(window);
        RunFrames(2);
        EXPECT_EQ(GetView().getFrameBox(), (Rect{{(window.width - frame.width) / 2, 0}, frame}));
        EXPECT_EQ(record.calls.size(), 1u);
    }
    EXPECT_EQ(record.calls, Calls{"1200x500"});
}

TEST_F(DesktopHostTest, AFileOrTextDroppedOnTheWindowIsLetGo) {
    ASSERT_TRUE(Start());
    // The event queue keeps the room that its events took, so that room is taken once before counting.
    const auto dropBoth = [](const std::function<char*()>& name) {
        for (const Uint32 type : {SDL_DROPFILE, SDL_DROPTEXT})
            Push({.drop = {.type = type, .file = name()}});
    };
    dropBoth([] { return nullptr; });
    RunFrames(1);
    const int allocations = SDL_GetNumAllocations();
    dropBoth([] { return SDL_strdup("level.txt"); });
    RunFrames(1);
    EXPECT_EQ(SDL_GetNumAllocations(), allocations);
}

TEST_F(DesktopHostTest, ATinySizeIsRaised) {
    ASSERT_TRUE(Start({100, -5}));
    EXPECT_EQ(GetView().getWindowSize(), (Size{320, 320}));
    EXPECT_EQ(GetView().getDesignSize(), (Size{240, 320}));
}

TEST_F(DesktopHostTest, RefusesToStartWithOneErrorAndNoApplication) {
    const Folders good = TempFolders();
    const std::pair<Folders, const char*> cases[] = {
        {{"", good.save, good.cache}, "no data folder"},
        {{good.data, "", ""}, "nowhere to save"},
        {{good.data, temp.Write("file", "") + "/save/", good.cache}, "cannot make the save folder"},
        {{good.data, "/proc/self/", good.cache}, "cannot write to the save folder"}, // Closed even to root.
        {{good.data, good.data, good.cache}, "already running"},
    };
    const FolderLock otherGame(good.data);
    for (const auto& [folders, reason] : cases) {
        EXPECT_FALSE(DesktopHost(Program()).Start("", folders));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(reason)));
    }
    EXPECT_EQ(record.calls, Calls{});
}

TEST_F(DesktopHostTest, WithoutAWindowTheApplicationIsNeverToldToSave) {
    EXPECT_FALSE(Start({100000, 100000}));
    host.reset();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot open a window")));
    EXPECT_EQ(record.calls, Calls{"destroyed"});
}

TEST_F(DesktopHostTest, HoldsTheSaveFolderUntilItEnds) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(FolderLock(TempFolders().save).IsHeldByAnother());
    host.reset();
    EXPECT_FALSE(FolderLock(TempFolders().save).IsHeldByAnother());
}

TEST_F(DesktopHostTest, HelpAndVersionPrintAndExit) {
    for (const auto& [argument, text] : {std::pair{"--help", "-rWIDTHxHEIGHT"}, {"--version", "Puzzle 1.2.3\n"}}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(DesktopHost::Main({"-instant", argument}, Program()), 0);
        EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr(text));
    }
    EXPECT_EQ(record.calls, Calls{});
}
