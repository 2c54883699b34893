#pragma once

/// What the wheel and the right mouse button mean on the screen that is showing.
enum class PointerMode {
    None,    ///< Neither does anything.
    Scroll,  ///< The wheel drags a list up and down.
    Page,    ///< The wheel flicks sideways from page to page.
    Board,   ///< Two fingers are mimed: a pinch for the wheel, a pan for the right button.
    Overlay, ///< The wheel and typed text go to the engine's listeners as they are.
};
