#pragma once

namespace engine {

/// The keys that anything listens to: the back key, and what the developer overlay needs.
enum class Key {
    Back = 6,
    F12,
    LeftShift,
    RightShift,
    Control,
    Alt,
    Tab,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    Delete,
    Backspace,
    Space,
    Enter,
    A,
    C,
    V,
    X,
    Y,
    Z,
};

} // namespace engine
