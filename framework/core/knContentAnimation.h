#pragma once

#include "framework/core/knContent.h"

namespace engine {
class SpriteFrame;
}

/// A frame animation made of sprite frames that are loaded already: "name.0000.png" or "name.000.png" onwards,
/// numbered one by one or by twos. It enters the animation cache under the last part of its name.
class knContentAnimation : public knContent {
public:
    knContentAnimation(std::string name, bool persistent) : knContent(std::move(name), persistent) {}

    void Load() override;
    void Unload() override;

private:
    std::string _AnimationName() const;
    engine::SpriteFrame* _FindFrame(int number) const;

    bool _three_digits = false;
};
