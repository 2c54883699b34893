/*
 * Takes the application through launch, loading, restart and resizing on a test engine. Restart
 * enters the background before it kills, so that the application gets its usual chance to save.
 */
#include "tests/support/AppDriver.h"

#include "framework/core/knTest.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

AppDriver::~AppDriver() {
    Kill();
    knTest::TestMode = false;
    knTest::UTCTime.reset();
}

void AppDriver::Launch() {
    // Each of these would take precedence over LANG.
    for (const char* overriding : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        unsetenv(overriding);
    setenv("LANG", _device.language.c_str(), true);

    _engine.emplace(_device.screen);
    files::setSearchPaths({_device.data_folder});
    files::setWritablePath(_save_folder.Path());
    EXPECT_TRUE(_engine->Launch(_factory()));

    // Added only after the launch, and in front, so that these files win over the data folder's.
    std::vector<std::string> paths = files::getSearchPaths();
    paths.insert(paths.begin(), _extra_data.Path());
    files::setSearchPaths(std::move(paths));
}

void AppDriver::FinishLoading() {
    EXPECT_TRUE(Engine().AdvanceUntil([] { return !knGame::Get->IsSwitchingGameMode(); })) << "loading never ended";
}

void AppDriver::Start() {
    Launch();
    FinishLoading();
}

void AppDriver::Restart() {
    Engine().EnterBackground();
    Kill();
    Start();
}

void AppDriver::Resize(Size size) {
    _device.screen = size;
    Engine().Resize(size);
    Engine().Advance();
}
