#pragma once

#include "engine/assets/AnimationCache.h"
#include "engine/scene/Node.h"
#include "framework/ui/knGraphics.h"
#include "tests/support/Near.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

/// A plain node of that size, added to `parent` if there is one.
inline engine::Node* Box(engine::Size size, engine::Node* parent = nullptr, engine::Vec2 position = {}) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(size);
    node->setPosition(position);
    if (parent)
        parent->addChild(node);
    return node;
}

/// Caches an animation of blank frames, each a tenth of a second long.
inline engine::Animation* CacheAnimation(const std::string& name, int frameCount) {
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    for (int frame = 0; frame < frameCount; ++frame)
        frames.emplace_back(engine::SpriteFrame::create(knGraphics::Get->GetBlankTexture(), {{}, {2, 2}}));
    auto* animation = engine::make<engine::Animation>(frames, 0.1f);
    engine::Director::get().getAnimations().add(name, animation);
    return animation;
}
