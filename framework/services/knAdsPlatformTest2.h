#pragma once

#include "framework/services/knAdsPlatformTest.h"

/// The second of the shell's two ad adapters.
class knAdsPlatformTest2 : public knAdsPlatformTest {
public:
    using knAdsPlatformTest::knAdsPlatformTest;

    std::string GetName() const override { return "knAdsPlatformTest2"; }
    std::string GetAnalyticsName() const override { return "test2"; }
};
