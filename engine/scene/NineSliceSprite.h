#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite that fills whatever content size it is given: the corners keep their size and the rest stretches.
/// Its frame must be untrimmed.
class NineSliceSprite : public Sprite {
public:
    /// `capInsets` marks the part that stretches, with y running down the picture; it may have no height.
    NineSliceSprite(SpriteFrame* frame, const Rect& capInsets);

    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    static NineSliceSprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Rect _cap_insets;
};

} // namespace engine
