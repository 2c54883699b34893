#pragma once

/// Where a glazik points, from its bulb towards its tip. The numbers are in the level texts.
enum class Direction : int { Left = 0, Right = 1, Down = 2, Up = 3 };

enum class Orientation { Horizontal = 1, Vertical = 2 };

constexpr bool IsHorizontal(Direction direction) {
    return direction == Direction::Left || direction == Direction::Right;
}

constexpr Orientation GetOrientation(Direction direction) {
    return IsHorizontal(direction) ? Orientation::Horizontal : Orientation::Vertical;
}

constexpr int GetXDisplacement(Direction direction) {
    return direction == Direction::Left ? -1 : direction == Direction::Right ? 1 : 0;
}

/// Rows count downwards.
constexpr int GetYDisplacement(Direction direction) {
    return direction == Direction::Up ? -1 : direction == Direction::Down ? 1 : 0;
}

/// The clockwise turn, in degrees, of a picture that was drawn pointing up.
constexpr float GetSpriteAngle(Direction direction) {
    switch (direction) {
    case Direction::Left:
        return -90.0f;
    case Direction::Right:
        return 90.0f;
    case Direction::Down:
        return 180.0f;
    default:
        return 0.0f;
    }
}

constexpr Direction GetOpposite(Direction direction) {
    switch (direction) {
    case Direction::Left:
        return Direction::Right;
    case Direction::Down:
        return Direction::Up;
    case Direction::Up:
        return Direction::Down;
    default:
        return Direction::Left;
    }
}
