#pragma once

#include "engine/system/Log.h"

#include <mutex>
#include <string>
#include <vector>

/// Takes the engine log for as long as it lives, and fails the running test for every error that nobody claimed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Claims the errors logged since the last call and returns them without their prefix.
    std::vector<std::string> TakeErrors();

    /// Every line so far, errors included.
    std::vector<std::string> Lines() const;

    /// Forgets every line so far and claims the errors among them, for a driver that feeds the application without end.
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    engine::log::Sink _previous;
};
