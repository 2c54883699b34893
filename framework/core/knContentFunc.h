/*
 * Wraps a callable as a content, so that the loader can run it as a job.
 */
#pragma once

#include "framework/core/knContent.h"

#include <functional>

/// A loading step that runs a function.
class knContentFunc : public knContent {
public:
    knContentFunc(std::string name, bool persistent, float expectedTime, std::function<void()> function)
        : knContent(std::move(name), persistent, expectedTime), _function(std::move(function)) {}

    void Load() override;

private:
    // May be empty; Load then skips the call.
    std::function<void()> _function;
};
