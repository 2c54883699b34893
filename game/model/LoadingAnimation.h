#pragma once

#include "engine/system/Ref.h"
#include "framework/core/knLoadingAnimation.h"

#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine

/// Four dots that light up in turn above a progress bar. It needs no content, since it shows while the first ones load.
class LoadingAnimation : public knLoadingAnimation {
public:
    LoadingAnimation();

    void FadeIn() override;
    void Update(float progress) override;
    void FadeOut() override;

private:
    engine::Sprite* _AddBlock();

    engine::Ref<engine::Node> _root;
    /// Children of the root, from `FadeIn` to `FadeOut`.
    std::vector<engine::Sprite*> _dots;
    engine::Sprite* _bar = nullptr;
};
