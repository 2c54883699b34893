/*
 * Builds a TestGame in its first mode, with the contents that the load level asks for.
 */
#include "tests/support/TestApp.h"

#include "framework/core/knContentSpriteFrame.h"

namespace {

std::unique_ptr<knGame> MakeGame(TestApp::Load load) {
    auto game = std::make_unique<TestGame>();
    knContentLoader::List contents;
    if (load != TestApp::Load::Nothing)
        contents.push_back(&game->GetLoc());
    if (load == TestApp::Load::TextsAndSprites)
        contents.push_back(game->AddContent<knContentSpriteFrame>("1.plist", true));
    game->SetGameModeId(TestGame::FIRST_MODE, contents);
    return game;
}

} // namespace

TestApp::TestApp(Load load, engine::Size screen) : TestApp(Later{}, load) {
    // The size must be set between construction and Start, hence the Later constructor, which
    // launches nothing.
    GetDevice().screen = screen;
    Start();
}

TestApp::TestApp(Later, Load load) : AppDriver([load] { return MakeGame(load); }) {}
