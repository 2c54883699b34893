#pragma once

#include "framework/debug/knDebug.h"
#include "tests/support/OverlayDriver.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The library with its overlay open, on a screen that leaves room beside and below the windows.
class OverlayFixture : public testing::Test {
protected:
    /// Where no window opens.
    static constexpr engine::Vec2 FREE_SPOT{250, 100};

    OverlayFixture() { overlay.Toggle(); }

    TestApp app{TestApp::Load::TextsAndSprites, {1000, 800}};
    OverlayDriver overlay{app};
};
