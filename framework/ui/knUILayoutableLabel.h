#pragma once

#include "framework/ui/knLabel.h"
#include "framework/ui/knUILayoutableKind.h"

/// A label with layouts.
class knUILayoutableLabel : public knUILayoutableKind<knLabel> {
public:
    /// Null when the font cannot be read.
    static knUILayoutableLabel* createWithBMFont(const std::string& fontFile, const std::string& text,
                                                 engine::TextAlignment alignment = engine::TextAlignment::Left,
                                                 int maxLineWidth = 0, engine::Vec2 imageOffset = {});
};
