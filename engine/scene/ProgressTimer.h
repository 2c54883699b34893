#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows a part of a sprite's picture, cropped and never stretched. At p % it shows the part from 0 to p, or, reversed,
/// the part from p to 100. It has the sprite's content size, and its own colour and opacity multiply the sprite's.
/// Without a sprite it is empty.
class ProgressTimer : public Node {
public:
    enum class Type {
        Radial, ///< Sweeps clockwise from twelve o'clock.
        Bar,    ///< Grows from the left edge.
    };

    ProgressTimer(Sprite* sprite, Type type);

    static ProgressTimer* create(Sprite* sprite, Type type) { return make<ProgressTimer>(sprite, type); }

    /// Kept between 0 and 100; it starts at 0.
    float getPercentage() const { return _percentage; }
    void setPercentage(float percentage);

    void setReversed(bool reversed) { _reversed = reversed; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Sprite> _sprite;
    Type _type;
    float _percentage = 0;
    bool _reversed = false;
};

} // namespace engine
