#pragma once

#include "tools/bake/Bitmap.h"

#include <map>
#include <string>

/// A sprite sheet read back from its two files.
struct BakedSheet {
    struct Entry {
        bake::Rect place;
        double offset_x = 0;
        double offset_y = 0;
        bake::Size source_size;
    };

    /// `path` has no extension.
    explicit BakedSheet(const std::string& path);

    /// The picture as it was before trimming.
    bake::Bitmap Restore(const std::string& name) const;

    bake::Bitmap page;
    std::map<std::string, Entry> frames;
};
