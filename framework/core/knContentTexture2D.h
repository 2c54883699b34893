#pragma once

#include "framework/core/knContent.h"
#include "framework/core/knLifetime.h"

#include <functional>

/// A picture, loaded into the texture cache in the background. It stays there when the content is unloaded.
class knContentTexture2D : public knContent {
public:
    knContentTexture2D(std::string fileName, bool persistent, float expectedTime = 0);

    /// For a picture whose file is only known when its turn comes.
    knContentTexture2D(std::string name, std::function<std::string()> getFileName, bool persistent,
                       float expectedTime = 0);

    void Load() override;
    void LoadUpdate(float dt) override;

private:
    std::function<std::string()> _get_file_name;
    knLifetime _lifetime;
};
