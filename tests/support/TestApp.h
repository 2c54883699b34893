#pragma once

#include "tests/support/AppDriver.h"
#include "tests/support/TestGame.h"

/// The whole library at work without the game: a TestGame with all the managers, showing a blank game mode.
class TestApp : public AppDriver {
public:
    /// What is loaded before the game mode is shown. Labels need the texts; buttons and popups the sprite sheet too.
    enum class Load { Nothing, Texts, TextsAndSprites };

    /// Has the constructor launch nothing; the test calls Start or Launch when it has made its preparations.
    struct Later {};

    explicit TestApp(Load load = Load::Nothing, engine::Size screen = TestEngine::DEFAULT_SIZE);
    explicit TestApp(Later, Load load = Load::Nothing);

    TestGame& Game() { return static_cast<TestGame&>(*knGame::Get); }
    TestGameMode& Mode() { return static_cast<TestGameMode&>(*Game().GetGameMode()); }

    /// Adds the node to the game mode and returns it.
    template <class T>
    T* Add(T* node) {
        Mode().addChild(node);
        return node;
    }
};
