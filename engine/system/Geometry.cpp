#include "engine/system/Geometry.h"

#include <limits>

namespace engine {

Rect Transform::apply(const Rect& box) const {
    Rect result{apply(box.origin), {}};
    for (const Vec2 corner : {BOTTOM_RIGHT, TOP_LEFT, TOP_RIGHT})
        result = result.unitedWith({apply(box.origin + box.size.at(corner)), {}});
    return result;
}

Transform Transform::inverse() const {
    // The inverse of the matrix [a c; b d] is [d -c; -b a] / (ad - bc); the origin is then mapped back to (0, 0).
    const float determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
    const float factor = determinant != 0 ? 1 / determinant : std::numeric_limits<float>::quiet_NaN();
    Transform result{Vec2{y_axis.y, -x_axis.y} * factor, Vec2{-y_axis.x, x_axis.x} * factor, {}};
    result.origin = -result.applyToVector(origin);
    return result;
}

} // namespace engine
