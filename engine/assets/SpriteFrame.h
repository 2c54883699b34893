#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// One picture of a sheet, stored without its transparent border.
class SpriteFrame : public RefCounted {
public:
    SpriteFrame(Texture* texture, const Rect& rect, Vec2 offset, Size untrimmedSize)
        : _texture(texture), _rect(rect), _offset(offset), _untrimmed_size(untrimmedSize) {}

    /// An untrimmed frame that shows a rectangle of a texture.
    static SpriteFrame* create(Texture* texture, const Rect& rect) {
        return make<SpriteFrame>(texture, rect, Vec2{}, rect.size);
    }

    Texture* getTexture() const { return _texture; }

    /// In pixels of the texture, y down.
    const Rect& getRect() const { return _rect; }

    /// From the centre of the untrimmed picture to the centre of the trimmed one, y up.
    Vec2 getOffset() const { return _offset; }

    Size getUntrimmedSize() const { return _untrimmed_size; }

    /// Where the trimmed picture lies, measured from the bottom-left corner of the untrimmed one.
    Rect getTrimmedBox() const { return {_untrimmed_size.at(CENTER) + _offset - _rect.size.at(CENTER), _rect.size}; }

    Rect getUv() const { return _texture->toUv(_rect); }

private:
    Ref<Texture> _texture;
    Rect _rect;
    Vec2 _offset;
    Size _untrimmed_size;
};

} // namespace engine
