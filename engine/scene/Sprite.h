#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture. Its content size is the picture's untrimmed size; its anchor starts at the centre.
/// A picture that cannot be found is logged and leaves the sprite empty.
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame* frame = nullptr);

    static Sprite* createWithFile(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    /// Null for an empty sprite.
    SpriteFrame* getSpriteFrame() const { return _frame; }
    Texture* getTexture() const { return _frame ? _frame->getTexture() : nullptr; }

    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrameName(const std::string& name);

    /// Shows the whole of a texture.
    void setTexture(Texture* texture);

    /// Shows a rectangle of the present texture, in its pixels with y down.
    void setTextureRect(const Rect& rect);

    /// Mirrors the picture inside the content box; the children stay as they are.
    void setFlippedX(bool flipped) { _flipped_x = flipped; }
    void setFlippedY(bool flipped) { _flipped_y = flipped; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<SpriteFrame> _frame;
    bool _flipped_x = false;
    bool _flipped_y = false;
};

} // namespace engine
