#pragma once

#include "framework/core/knContent.h"

/// A set of keyframe tracks, loaded into knSPLDataList.
class knContentSPL : public knContent {
public:
    knContentSPL(std::string path, bool persistent) : knContent(std::move(path), persistent) {}

    void Load() override;
};
