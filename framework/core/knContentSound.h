#pragma once

#include "framework/core/knContent.h"

/// A sound effect, preloaded through knAudio.
class knContentSound : public knContent {
public:
    knContentSound(std::string effectName, bool persistent) : knContent(std::move(effectName), persistent) {}

    void Load() override;
};
