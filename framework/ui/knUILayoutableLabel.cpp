/*
 * Makes a bare label first, then hands it the font, text and line settings through _Init, whose
 * failure turns the result into null.
 */
#include "framework/ui/knUILayoutableLabel.h"

using namespace engine;

knUILayoutableLabel* knUILayoutableLabel::createWithBMFont(const std::string& fontFile, const std::string& text,
                                                           TextAlignment alignment, int maxLineWidth,
                                                           Vec2 imageOffset) {
    auto* label = make<knUILayoutableLabel>();
    return label->_Init(fontFile, text, alignment, maxLineWidth, imageOffset) ? label : nullptr;
}
