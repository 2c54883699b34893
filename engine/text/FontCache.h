#pragma once

#include "engine/text/BitmapFont.h"

namespace engine {

/// Bitmap fonts by file name, each read once.
class FontCache {
public:
    /// Null when the font cannot be read; that is logged the first time only.
    BitmapFont* load(const std::string& file) {
        const auto [entry, isNew] = _fonts.try_emplace(file);
        if (isNew)
            entry->second = BitmapFont::load(file);
        return entry->second;
    }

private:
    std::map<std::string, Ref<BitmapFont>> _fonts;
};

} // namespace engine
