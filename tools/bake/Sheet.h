#pragma once

#include "tools/bake/Bitmap.h"

#include <map>
#include <string>

namespace bake {

/// What a sheet keeps of one picture.
struct Frame {
    Bitmap bitmap;
    /// Where `bitmap` lies in the whole picture.
    Rect area;
    Size source_size;
    /// The file that asked for the picture.
    std::string origin;

    static Frame Whole(const Bitmap& picture, std::string origin);
    static Frame Trimmed(const Bitmap& picture, std::string origin);
    Frame Halved() const;
};

/// A sprite sheet: many frames packed into one picture, and the property list that finds them again.
///
/// A texel of the third mipmap covers a block of 8×8 pixels, and filtering reads one texel beyond a frame. So frames
/// start on the grid of such blocks, a clear block separates them, and a frame whose picture reaches its own edge is
/// extruded by one more block.
class Sheet {
public:
    void Add(const std::string& name, Frame frame);

    /// Writes `path`.png, which is `side` pixels square, and `path`.plist.
    void Save(const std::string& path, int side) const;

private:
    std::map<std::string, Frame> _frames;
};

} // namespace bake
