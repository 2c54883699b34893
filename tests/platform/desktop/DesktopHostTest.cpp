/*
 * Runs the desktop host against a recording application and checks the promises between the two:
 * when it is told to go to the background or come back, what resizing and minimising do, and what
 * stops a start. The fixture holds the host, a record of the application's calls and frames, the
 * log and a temporary folder. Tests push SDL events or post work to the scheduler, run some frames
 * and read the record. Resetting the host ends the application, which adds "destroyed" as the last
 * call.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/DrawNode.h"
#include "engine/system/Files.h"
#include "tests/platform/desktop/HostFixture.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

using DesktopHostTest = HostFixture;

TEST_F(DesktopHostTest, EveryWayOutGoesToTheBackgroundFirst) {
    // The last way goes to the background on being minimised and then quits; the expected calls
    // are the same, so "background" must not be sent twice.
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
        // Emptied for each way, so the calls and frames counted below belong to that one alone.
        record = {};
        ASSERT_TRUE(Start());
        // Posted rather than called, so that the way out is taken from within the running loop,
        // during its first frame.
        Director::get().getScheduler().post(leave);
        host->Run();
        host.reset();
        EXPECT_EQ(record.calls, (Calls{"background", "destroyed"})) << name;
        EXPECT_EQ(record.frames.size(), 1u) << name;
    }
}

// Giving up is the one end without "background", the call on which an application would save a
// state that has just failed.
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
    // Still the one frame from before: the five rounds while minimised drew nothing.
    EXPECT_EQ(record.frames.size(), 1u);

    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushButton(SDL_MOUSEBUTTONUP, 10, 10);
    RunFrames(2);
    EXPECT_EQ(record.calls, (Calls{"background", "foreground"}));
    // The first frame after the return. The press from before is gone, so the release that arrives
    // now completes no tap.
    EXPECT_TRUE(record.frames.at(1).empty());
    EXPECT_EQ(record.taps, 0);
}

TEST_F(DesktopHostTest, AnExposedWindowIsDrawnAgain) {
    ASSERT_TRUE(Start());
    DrawNode* shape = DrawNode::create();
    shape->drawPoint({5, 5}, 4, {1, 1, 1, 1});
    Director::get().getScene()->addChild(shape);
    RunFrames(2);
    // Nothing changed between the first frame and the second, so the second draws nothing. An
    // exposed window has lost its contents and needs the same scene drawn once more.
    EXPECT_EQ(Director::get().getRenderer().getStatistics().batches, 0);
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    RunFrames(1);
    EXPECT_EQ(Director::get().getRenderer().getStatistics().batches, 1);
}

// A frame that started upright stays upright: in a 1200x800 window it gets 600x800, three quarters
// of the height, and sits at x = (1200 - 600) / 2 = 300. A window of 400x900 is narrow enough to
// be filled. One that started lying fills 1200x500 whole.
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
        // Drops the calls made while starting, so that the one call counted below is the resize,
        // told once although two frames ran.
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
    // Events without a name take their room in the queue but leave no text to be freed.
    dropBoth([] { return nullptr; });
    RunFrames(1);
    const int allocations = SDL_GetNumAllocations();
    // SDL hands the dropped text over to whoever takes the event, who must free it. The copy is
    // made by SDL's own allocator, so one left behind would raise the count.
    dropBoth([] { return SDL_strdup("level.txt"); });
    RunFrames(1);
    EXPECT_EQ(SDL_GetNumAllocations(), allocations);
}

TEST_F(DesktopHostTest, ATinySizeIsRaised) {
    // Each side is raised to 320 by itself, a negative one too. The design size keeps its upright
    // shape inside the square: 320 * 3 / 4 = 240 wide.
    ASSERT_TRUE(Start({100, -5}));
    EXPECT_EQ(GetView().getWindowSize(), (Size{320, 320}));
    EXPECT_EQ(GetView().getDesignSize(), (Size{240, 320}));
}

TEST_F(DesktopHostTest, RefusesToStartWithOneErrorThatSaysWhyAndNoApplication) {
    const Folders good = TempFolders();
    const std::string file = temp.Write("file", "");
    const std::string nothing = temp.Path() + "nothing";
    // A link whose target does not exist. Making folders through it could create "gone", which the
    // last check rules out.
    fs::create_symlink(temp.Path() + "gone", nothing);
    const std::string heldElsewhere = temp.Path() + "held/";
    fs::create_directories(heldElsewhere);
    // Has to live until the end of the test, as the last case needs the folder to be held.
    const FolderLock otherGame(heldElsewhere);
    const std::pair<std::string, std::string> cases[] = {
        {"", "there is no data folder"},
        {"-", "there is nowhere to save: neither XDG_DATA_HOME nor HOME is set to an absolute path"},
        {file + "/save/",
         "cannot use the save folder " + file + "/save/: it cannot be made: " + file + " is not a folder"},
        {file + "/", "it cannot be made: " + file + " is not a folder"},
        {nothing + "/brox/", "it cannot be made: " + nothing + " is a link to nothing"},
        {nothing + "/", "it cannot be made: " + nothing + " is a link to nothing"},
        {"/proc/self/", "it may not be written: "}, // Closed even to root.
        {heldElsewhere, "another copy of Puzzle is already running with these saves"},
    };
    for (const auto& [save, reason] : cases) {
        SCOPED_TRACE(save);
        // Two entries are signs and not paths: "" leaves out the data folder, "-" the save folder.
        // All others are used as the save folder itself.
        const Folders folders{save.empty() ? "" : good.data, save == "-" ? "" : save, good.cache};
        EXPECT_FALSE(DesktopHost(Program()).Start("", folders));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(reason)));
    }
    // Not even "destroyed" is recorded, so no application was made in any of the cases.
    EXPECT_EQ(record.calls, Calls{});
    EXPECT_FALSE(fs::exists(temp.Path() + "gone")) << "nothing made through the link";
}

// Unlike the save folder, the cache can be done without: the host starts, and the log says what is
// left out and why. An unusable folder and a missing one give different reasons.
TEST_F(DesktopHostTest, ACacheFolderThatCannotBeMadeIsSaidAndPlayedWithout) {
    Folders folders = TempFolders();
    folders.cache = temp.Path() + "nothing/brox/";
    fs::create_symlink(temp.Path() + "gone", temp.Path() + "nothing");
    host.emplace(Program());
    ASSERT_TRUE(host->Start("", folders));
    EXPECT_THAT(log.Lines(), testing::Contains("Warning: the cache folder " + folders.cache +
                                               " cannot be made, so shared pictures are left out: " + temp.Path() +
                                               "nothing is a link to nothing"));

    // Both hosts use the same save folder, so the first has to let go of its lock before the
    // second can start.
    host.reset();
    folders.cache.clear();
    host.emplace(Program());
    ASSERT_TRUE(host->Start("", folders));
    EXPECT_THAT(log.Lines(), testing::Contains("Warning: there is no cache folder, so shared pictures are left out: "
                                               "neither XDG_CACHE_HOME nor HOME is set to an absolute path"));
}

TEST_F(DesktopHostTest, ALockFileThatIsNoPlainFileIsLeftAloneAndRefused) {
    const TempFolder elsewhere;
    const std::string outside = elsewhere.Write("theirs", "keep");
    // Two links, one to a file that exists and one to nothing, then a folder with something in it
    // and a named pipe. Neither the entry nor what it points to may be changed by the refusal.
    const std::pair<const char*, std::function<void(const std::string&)>> entries[] = {
        {"it is a link", [&](const std::string& lock) { fs::create_symlink(outside, lock); }},
        {"it is a link", [&](const std::string& lock) { fs::create_symlink(elsewhere.Path() + "gone", lock); }},
        {"Is a directory", [](const std::string& lock) { fs::create_directories(lock + "/inside"); }},
        {"it is not a plain file", [](const std::string& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
    };
    const Folders folders = TempFolders();
    const std::string lock = folders.save + FolderLock::FILE_NAME;
    for (const auto& [reason, make] : entries) {
        SCOPED_TRACE(reason);
        fs::create_directories(folders.save);
        make(lock);
        // Looks at the entry itself and does not follow a link, so a link replaced by a plain file
        // would be noticed below.
        const fs::file_type kind = fs::symlink_status(lock).type();
        EXPECT_FALSE(DesktopHost(Program()).Start("", folders));
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(testing::EndsWith("its lock " + lock + " cannot be taken: " + reason)));
        EXPECT_EQ(fs::symlink_status(lock).type(), kind);
        // Clears the way for the next entry. Links are removed as links, so the file outside
        // outlives this and can be checked at the end.
        fs::remove_all(folders.save);
    }
    EXPECT_EQ(elsewhere.Read("theirs"), "keep");
    EXPECT_FALSE(fs::exists(elsewhere.Path() + "gone"));
}

TEST_F(DesktopHostTest, WithoutAWindowTheApplicationIsNeverToldToSave) {
    // No window can be opened at this size. The application has been made by then, as "destroyed"
    // shows, but without "background" it is not asked to save a game that never began.
    EXPECT_FALSE(Start({100000, 100000}));
    host.reset();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot open a window")));
    EXPECT_EQ(record.calls, Calls{"destroyed"});
}

TEST_F(DesktopHostTest, HoldsTheSaveFolderAndGuardsItsSavesUntilItEnds) {
    const std::string save = TempFolders().save;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(FolderLock(save).IsHeldByAnother());
    fs::remove_all(save);
    // The guard that the host has set makes the removed folder again and takes its lock anew;
    // nullopt means that it met no problem.
    EXPECT_EQ(files::guardWritablePath(), std::nullopt);
    EXPECT_TRUE(FolderLock(save).IsHeldByAnother()) << "the folder made again, and locked";

    host.reset();
    EXPECT_FALSE(FolderLock(save).IsHeldByAnother());
    fs::remove_all(save);
    // With the host gone the same call has nothing to guard, so the folder stays away.
    EXPECT_EQ(files::guardWritablePath(), std::nullopt);
    EXPECT_FALSE(fs::exists(save)) << "no guard left behind";
}

TEST_F(DesktopHostTest, HelpAndVersionPrintAndExit) {
    // Only the first entry spells out the pair; the type of the second is taken from it. Each is
    // given after a valid switch, which must not start the game.
    for (const auto& [argument, text] : {std::pair{"--help", "-rWIDTHxHEIGHT"}, {"--version", "Puzzle 1.2.3\n"}}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(DesktopHost::Main({"-instant", argument}, Program()), 0);
        EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr(text));
    }
    EXPECT_EQ(record.calls, Calls{});
}
