#pragma once

#include "engine/system/Color.h"
#include "engine/system/Geometry.h"
#include "engine/system/Ref.h"

#include <string>

/// The units of a layout's position, as bits that combine with `|`.
enum class knUIPositionType {
    Viewport = 0,
    XInScreenHeights = 0x1,
    YInScreenWidths = 0x2,
    YInNodeHeightsFromTop = 0x4, ///< Negative values go down.
    YInNodeHeightsFromBottom = 0x8,
    XInNodeWidths = 0x10,
    XInPixelsFromLeft = 0x20,
    XInPixelsFromRight = 0x40,
    YInPixelsFromTop = 0x80,
    YInPixelsFromBottom = 0x100,
    KeepX = 0x200, ///< The node stays where it is on that axis, as one that is scrolled must.
    KeepY = 0x400,
};

constexpr knUIPositionType operator|(knUIPositionType a, knUIPositionType b) {
    return static_cast<knUIPositionType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr knUIPositionType& operator|=(knUIPositionType& a, knUIPositionType b) {
    return a = a | b;
}

/// One placement of a node that suits any screen. Position and sizes are in viewport units, that is fractions of the
/// safe area, unless the position type says otherwise.
class knUILayout : public engine::RefCounted {
public:
    /// The ideal size of a node that is only placed.
    static constexpr engine::Size KEEP_SCALE{-1, -1};
    static constexpr engine::Size NO_MAXIMUM{-1, -1};

    static knUILayout* create(const std::string& name, engine::Vec2 position, engine::Vec2 pivot,
                              engine::Size idealSize, engine::Size maxSize = NO_MAXIMUM,
                              knUIPositionType positionType = knUIPositionType::Viewport,
                              std::uint8_t alpha = engine::OPAQUE);
    /// An empty name keeps this one's.
    knUILayout* Clone(const std::string& newName = {}) const;

    bool Has(knUIPositionType bit) const { return (static_cast<int>(position_type) & static_cast<int>(bit)) != 0; }
    engine::Vec2 CenteredPivot() const { return pivot - engine::CENTER; }
    /// Swaps width and height in both sizes, and returns this layout.
    knUILayout* InvertSizesXY();
    void Log() const;

    std::string name;
    engine::Vec2 position;
    /// The point of the node's box, as fractions of it, that lands on the position.
    engine::Vec2 pivot;
    /// A side of 0 or less follows from the other by the node's proportions.
    engine::Size ideal_size;
    /// Limits the side that follows from the other; 0 or less is no limit.
    engine::Size max_size;
    knUIPositionType position_type = knUIPositionType::Viewport;
    std::uint8_t alpha = engine::OPAQUE;
};
