/*
 * Drives a whole game through launch, mode switches, background, quitting and restart, and checks
 * the order in which things happen. The managers, contents, modes and loading animation below
 * append what is done to them to one shared story. The fixture steps the app frame by frame and
 * takes the story after each step, so an expected list shows which events share a frame. The last
 * tests cover launch options, search paths and a missing version file.
 */
#include "framework/core/knContentFunc.h"
#include "framework/core/knGenerics.h"
#include "framework/core/knLoadingAnimation.h"
#include "framework/ui/knUIPopup.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Texts = knGame::Texts;

/// What has happened since it was last taken. Everything below writes here.
Texts story;

// The exchange leaves an empty story behind, so an empty result means that nothing was recorded
// since the last call.
std::string TakeStory() {
    return knGenerics::Join(std::exchange(story, {}), ", ");
}

// The hook runs after the installation is recorded, so managers added from it appear later in the
// story.
struct Manager : knManager {
    std::string id;
    std::function<void()> on_install = [] {};

    explicit Manager(std::string name) : id(std::move(name)) {}

    void Install() override {
        story.push_back("install " + id);
        on_install();
    }
    void Uninstall() override { story.push_back("uninstall " + id); }
    void Update(float) override { story.push_back("update " + id); }
    void PostUpdate(float) override { story.push_back("post " + id); }
};

struct Content : knContent {
    using knContent::knContent;

    void Load() override {
        knContent::Load();
        story.push_back("load " + GetName());
    }
    void Unload() override {
        knContent::Unload();
        story.push_back("unload " + GetName());
    }
};

struct Animation : knLoadingAnimation {
    void FadeIn() override { story.push_back("fade in"); }
    // Progress arrives as a fraction and is told in whole percent: 1/3 becomes 33%.
    void Update(float progress) override { story.push_back(knFormat("%.0f%%", progress * 100)); }
    void FadeOut() override { story.push_back("fade out"); }
};

struct Mode : knGameMode {
    int id;

    explicit Mode(int modeId) : id(modeId) { story.push_back(knFormat("make %d", id)); }
    ~Mode() override { story.push_back(knFormat("destroy %d", id)); }

    bool UICallback(const std::string& message) override {
        // Quit runs inside the mode's own callback, and the lines after it still use the mode, so
        // the game must keep it alive until the callback returns.
        if (message == "quit")
            knGame::Get->Quit();
        story.push_back(knFormat("%d heard %s", id, message.c_str()));
        return true;
    }
};

struct Game : TestGame {
    Animation animation;
    Content kept{"kept", true}, first{"first", false}, shared{"shared", false}, second{"second", false};
    Manager a{"a"}, b{"b"}, x{"x"}, y{"y"};
    std::function<void(Mode&)> prepare_mode = [](Mode&) {};

    // The managers and contents are members of this class and are destroyed before the base
    // class's destructor runs, so the game has to let go of them here.
    ~Game() override { Term(); }

    // An id of 0 or less yields no mode. prepare_mode runs before the game receives the mode, so
    // managers added there are in place when it installs them.
    knGameMode* CreateGameMode(int id) override {
        Mode* mode = id > 0 ? engine::make<Mode>(id) : nullptr;
        if (mode)
            prepare_mode(*mode);
        return mode;
    }

    void onEnterBackground() override {
        knGame::onEnterBackground();
        // Records whether the mode still existed at the time of saving, which matters when
        // quitting.
        story.push_back(GetGameMode() ? "save with the mode" : "save");
    }
};

class knGameTest : public testing::Test {
protected:
    // The story is global and may still hold what the previous test's teardown wrote.
    knGameTest() { story.clear(); }

    /// Steps frames and tells what happened in each.
    Texts Frames(int count) {
        Texts frames;
        while (count-- > 0) {
            app->Advance();
            frames.push_back(TakeStory());
        }
        return frames;
    }

    std::unique_ptr<Game> unlaunched = std::make_unique<Game>();
    // The reference stays valid after launch, because moving the pointer into the app does not
    // move the game itself.
    Game& game = *unlaunched;
    // The factory gives its game away, so this app can be launched once; a second launch would get
    // a null pointer.
    AppDriver app{[this] { return std::move(unlaunched); }};
};

TEST_F(knGameTest, TheLibrarysManagersFollowTheGamesInAFixedOrder) {
    game.AddManager(&game.a);
    game.AddManager(nullptr);
    app.Launch();
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre("invalid manager"));

    Texts names;
    // Digits at the front of a name are cut off, so that "6knSave" would compare as "knSave".
    for (const knManager* manager : game.GetManagers())
        names.push_back(manager->GetName().substr(manager->GetName().find_first_not_of("0123456789")));
    EXPECT_EQ(knGenerics::Join(names, " "),
              "<unknown> knGenericsImpl knSave knDebug knUI knButtonLayerSelector knGraphics knAudio knCloudSave knGPG "
              "knInput knSwipes knProfiler knConsent knFirebase knAnalytics knKochava knAds knNet knMoreGames "
              "knNotifications knShare knLeaderboards");
}

// b is added while a is being installed and y while x is, and each is still installed in the same
// pass. The game's managers are updated before those of the mode.
TEST_F(knGameTest, ManagersAreDrivenInOrderAlsoThoseAddedOnTheWay) {
    game.AddManager(&game.a);
    game.a.on_install = [&] { game.AddManager(&game.b); };
    game.prepare_mode = [&](Mode& mode) { mode.AddManager(&game.x); };
    game.x.on_install = [&] { game.x.GetParent()->AddManager(&game.y); };
    game.SetGameModeId(1);
    app.Launch();
    EXPECT_EQ(TakeStory(), "install a, install b");
    EXPECT_THAT(Frames(1),
                ElementsAre("make 1, install x, install y, update a, update b, update x, update y, post a, post b"));

    app->EnterBackground();
    // Saving happens once, and no manager is updated while the app is in the background.
    EXPECT_THAT(Frames(2), ElementsAre("save with the mode", ""));
    app.Kill();
    // The mode's managers go first, in the order they were added, then the mode, then the game's
    // managers in reverse.
    EXPECT_EQ(TakeStory(), "uninstall x, uninstall y, destroy 1, uninstall b, uninstall a");
}

TEST_F(knGameTest, AGameModeTakesOverAManagerThatHadAParentButNotANullOne) {
    game.prepare_mode = [&](Mode& mode) {
        mode.AddManager(nullptr);
        mode.AddManager(&game.x);
    };
    game.SetGameModeId(1);
    app.Start();
    game.SetGameModeId(2);
    app.FinishLoading();
    // Both modes are given the null and x. The second one finds x still tied to the first, which
    // is logged, but takes it over all the same.
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre("invalid manager", "invalid manager", "already a parent?"));
    EXPECT_EQ(game.x.GetParent(), game.GetGameMode());
}

TEST_F(knGameTest, ASwitchDoesOneJobAFrameBehindTheAnimation) {
    game.SetLoadingAnimation(&game.animation);
    game.SetGameModeId(1, {&game.kept, &game.first, &game.shared});
    app.Launch();
    // Three contents make steps of a third, and each frame does one job before it reports the
    // progress reached so far.
    EXPECT_THAT(Frames(6), ElementsAre("fade in", "load kept, 0%", "load first, 33%", "load shared, 67%",
                                       "100%, fade out, make 1", ""));
    EXPECT_EQ(game.GetScene()->getChildByTag(103), game.GetGameMode());

    game.SetGameModeId(2, {&game.shared, &game.second});
    // "shared" is wanted again and "kept" is marked to stay, so neither is touched. That leaves
    // two jobs, one unload and one load, and steps of 50%.
    EXPECT_THAT(Frames(4),
                ElementsAre("destroy 1, fade in", "unload first, 0%", "load second, 50%", "100%, fade out, make 2"));
}

TEST_F(knGameTest, ARequestMadeWhileLoadingIsServedAfterOneFrameOfTheFirstMode) {
    // Asks for mode 2 while the contents of mode 1 are being loaded. Mode 1 is still made and
    // lives for one frame before the switch.
    knContentFunc choose("choose", false, 0, [&] { game.SetGameModeId(2); });
    game.SetGameModeId(1, {&choose});
    app.Launch();
    EXPECT_THAT(Frames(6), ElementsAre("", "", "make 1", "destroy 1", "", "make 2"));

    game.SetGameModeId(3, {&game.first});
    app->Advance();
    game.SetGameModeId(4, {&game.second});
    // The request is reported because it brings contents during a load, yet it is carried out:
    // mode 3 appears first, and then "first" makes way for "second".
    EXPECT_THAT(app.Log().TakeErrors(), ElementsAre("can't change game mode right now with contents"));
    app.FinishLoading();
    EXPECT_EQ(TakeStory(), "destroy 2, load first, make 3, destroy 3, unload first, load second, make 4");
}

TEST_F(knGameTest, TheCurrentIdRebuildsAndAnUnknownOneShowsNothing) {
    game.SetGameModeId(1);
    app.Start();
    game.SetGameModeId(1);
    // The rebuild is still pending here, so the message gets no answer and no "heard" enters the
    // story.
    EXPECT_FALSE(game.UICallback("", knUIType::Normal));
    EXPECT_THAT(Frames(2), ElementsAre("make 1, destroy 1, make 1", ""));

    game.SetGameModeId(0);
    // CreateGameMode returned null for 0, so the old mode goes and none follows; messages then
    // find nobody to answer.
    EXPECT_THAT(Frames(2), ElementsAre("destroy 1", ""));
    EXPECT_FALSE(game.UICallback("anyone?", knUIType::Normal));
}

TEST_F(knGameTest, QuitSavesFirstAndMayComeFromTheGameModeItself) {
    game.SetGameModeId(1);
    app.Start();
    EXPECT_TRUE(game.UICallback("quit", knUIType::Normal));
    EXPECT_EQ(TakeStory(), "make 1, save with the mode, 1 heard quit, destroy 1");
    EXPECT_TRUE(app->GetDirector().hasEnded());

    // The host then shuts down, which would send it to the background a second time.
    app->EnterBackground();
    // Quitting has already saved, so this trip to the background must not do it again. After a
    // return to the foreground the next one saves as usual, by now without a mode.
    EXPECT_EQ(TakeStory(), "");
    app->EnterForeground();
    app->EnterBackground();
    EXPECT_EQ(TakeStory(), "save");
}

TEST(knGame, NoPopupSurvivesASwitchOrARestart) {
    TestApp app(TestApp::Load::TextsAndSprites);
    const auto openPopup = [&] {
        knUIPopup::Create("question")->Open();
        // One frame passes before the popup is looked for.
        app->Advance();
        ASSERT_NE(knUIPopup::FindTopMostPopup(), nullptr);
    };
    openPopup();
    app.Game().SetGameModeId(0);
    app->Advance();
    EXPECT_EQ(knUIPopup::FindTopMostPopup(), nullptr);

    openPopup();
    app.Restart();
    EXPECT_EQ(knUIPopup::FindTopMostPopup(), nullptr);
}

// The manager belongs to the derived class and is gone when the base destructor runs, while the
// game still has its pointer on the list. That destructor must therefore not call it, whichever of
// the first frames the game dies in.
TEST(knGame, MayBeDestroyedInAnyFrameOfLoadingWithoutTerm) {
    struct Forgetful : TestGame {
        std::unique_ptr<Manager> manager = std::make_unique<Manager>("gone");
    };
    AppDriver app([] {
        // Each launch builds a new game, so one app can be launched and killed in every round.
        auto game = std::make_unique<Forgetful>();
        game->AddManager(game->manager.get());
        game->SetGameModeId(1, {&game->GetLoc()});
        return game;
    });
    for (int frames = 0; frames < 8; ++frames) {
        app.Launch();
        app->Advance(frames);
        app.Kill();
        EXPECT_EQ(knGenerics::Get, nullptr);
    }
}

// The size has to follow -r directly. A missing or overflowing number leaves its side at 100, and
// after a bad width the height is not read either: the 600 behind 99999999999 is ignored. Signs
// are accepted. A null pointer gives 500 by 720 instead.
TEST(knGame, LaunchSwitches) {
    const std::tuple<const char*, engine::Size, bool> cases[] = {
        {"-r800x600 -instant", {800, 600}, true},
        {nullptr, {500, 720}, false},
        {"-r 800x600", {100, 100}, false},
        {"--run", {100, 100}, false},
        {"-r640", {640, 100}, false},
        {"-r+640x-480", {640, -480}, false},
        {"-r99999999999x600", {100, 100}, false},
        {"-r800x99999999999", {800, 100}, false},
    };
    for (const auto& [switches, size, instant] : cases) {
        const TestGame game(switches);
        EXPECT_EQ(knGame::DefaultResolutionSize, size);
        EXPECT_EQ(knGame::_googleplay_instant, instant);
    }
}

TEST(knGame, HighDefinitionNeedsALargeFrameAndAnInstalledApp) {
    // One side above 1280 is enough, whichever it is: 1280 by 720 stays with sd, 720 by 1281 gets
    // hd. An instant app stays with sd even at 1281.
    const std::tuple<engine::Size, bool, Texts> cases[] = {
        {{1280, 720}, false, {"sd/", ""}}, {{720, 1281}, false, {"hd/", "sd/", ""}}, {{1281, 720}, true, {"sd/", ""}}};
    for (const auto& [screen, instant, folders] : cases) {
        // The launch is put off because the screen and the instant flag have to be set before the
        // game picks its folders.
        TestApp app{TestApp::Later{}};
        app.GetDevice().screen = screen;
        app.Shell().Send("googleplay_instant", {instant ? "1" : "0"});
        app.Launch();

        // Extra data is searched first, then hd where it applies, then sd, and the plain data
        // folder last.
        Texts expected = {app.ExtraData().Path()};
        for (const std::string& folder : folders)
            expected.push_back(Paths::Data() + folder);
        EXPECT_EQ(engine::files::getSearchPaths(), expected);
        EXPECT_NE(app.Game().GetVersion(), "");
    }
}

TEST(knGame, StartsWithoutAVersionFile) {
    TestApp app{TestApp::Later{}};
    // The save folder serves as the data folder here and has no version file, which is logged but
    // does not keep the game mode from being made.
    app.GetDevice().data_folder = app.SaveFolder().Path();
    app.Start();
    EXPECT_THAT(app.Log().TakeErrors(), testing::Contains("could not load version"));
    EXPECT_NE(app.Game().GetGameMode(), nullptr);
}

} // namespace
