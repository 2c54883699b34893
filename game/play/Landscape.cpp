/*
 * Turns sizes given in screen heights into shares of the width and font scales, and answers 1 on
 * an upright screen.
 */
#include "game/play/Landscape.h"

#include "framework/ui/knGraphics.h"
#include "framework/ui/knUIPopup.h"

namespace {

constexpr float MENU_WIDTH_IN_SCREEN_HEIGHTS = 0.69f;
constexpr float LETTERS_PER_SCREEN_HEIGHT = 22.5f;

} // namespace

float Landscape::GetFontScale() {
    if (!knGraphics::Get->IsLandscape())
        return 1;
    // A height of 1080 allows 48 per letter; letters 24 wide then get scale 2.
    return knGraphics::Get->GetSafeSize().height / LETTERS_PER_SCREEN_HEIGHT / knUIPopup::GetLetterWidthOnScreen();
}

float Landscape::GetColumnShare(float widthInScreenHeights) {
    const knGraphics& screen = *knGraphics::Get;
    // 0.69 heights at an aspect ratio of 1.725 is 0.4 of the width.
    return screen.IsLandscape() ? widthInScreenHeights / screen.GetAspectRatio() : 1;
}

float Landscape::GetMenuShare() {
    return GetColumnShare(MENU_WIDTH_IN_SCREEN_HEIGHTS);
}

void Landscape::KeepTextSmall(knUIPopup* popup) {
    knUIPopupParams& params = popup->params;
    params.font_scale = GetFontScale();
    // The popup's own handler moves in here and runs after the scale is renewed.
    params.on_resolution_change = [&params, own = std::move(params.on_resolution_change)] {
        params.font_scale = GetFontScale();
        if (own)
            own();
    };
}
