#pragma once

#include "framework/core/knContent.h"
#include "framework/core/knLifetime.h"

/// A sprite sheet, named by its ".plist" file: the picture is loaded in the background, then the frames are registered.
/// A sheet that can't be read ends the program.
class knContentSpriteFrame : public knContent {
public:
    using knContent::knContent;

    void Load() override;

private:
    knLifetime _lifetime;
};
