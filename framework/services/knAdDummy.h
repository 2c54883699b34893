#pragma once

#include "framework/services/knAdBase.h"

/// The ad that does nothing, handed out where there is no real one so that callers need not test for null.
class knAdDummy : public knAdBase {
public:
    using knAdBase::knAdBase;

protected:
    void _Initialize() override { _SetState(knAdState::Disabled); }
    void _Load() override {}
    bool _Show() override { return true; }

    Result _InitializationComplete() override { return std::string(); }
    Result _AdLoaded() override { return std::string(); }
    Result _AdShowed() override { return std::string(); }
    bool _AdClosed() override { return true; }
};
