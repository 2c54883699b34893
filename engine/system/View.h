#pragma once

#include "engine/system/Geometry.h"

#include <memory>
#include <string>

namespace engine {

/// The window with its OpenGL ES context, and the frame inside it: the pixels that the program draws on. The scene is
/// laid out in design units, which are scaled to cover the frame and as a rule are the frame's pixels.
class View {
public:
    /// Opens a window of that size. Null, after a logged error, when there is no display.
    static std::unique_ptr<View> create(const std::string& title, Size size);
    ~View();

    Size getFrameSize() const;
    void setFrameSize(Size size);

    Size getDesignSize() const;
    void setDesignSize(Size size);

    /// The part of the frame that nothing covers, in frame pixels with y up.
    Rect getSafeArea() const;

    /// Dots per inch; 0 when the display does not tell.
    float getDpi() const;

    /// Converts frame pixels to design units, both measured from the top-left corner, and back.
    Vec2 frameToDesign(Vec2 point) const;
    Vec2 designToFrame(Vec2 point) const;
};

} // namespace engine
