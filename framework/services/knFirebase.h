#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

/// The manager of the remote services. They run in the shell and ask nothing of native code.
class knFirebase : public knManager, public knSingleton<knFirebase> {
public:
    knFirebase() : knSingleton(this, "already existing knFirebase singleton") {}

    ~knFirebase() override {
        if (!Get)
            knLog::Error("destroying already destroyed firebase singleton");
        Get = nullptr;
    }
};
