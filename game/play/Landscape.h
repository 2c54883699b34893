#pragma once

class knUIPopup;

/// The screens are drawn for an upright frame and take their sizes from its width, which on a frame that lies on its
/// side makes them too tall. These take the sizes from the height there, and change nothing on an upright frame.
namespace Landscape {

/// The part of the screen's width that a centred column takes which is that many screen heights wide, at most one.
float GetColumnShare(float widthInScreenHeights);

/// The column of the main menu, which is as wide for its height as the default window.
float GetMenuShare();

/// The popups' font scale at which text is as small for the screen's height as it is in the default window.
float GetFontScale();

/// Gives a popup, not yet opened, that font scale. Comes after the popup has got its own `on_resolution_change`.
void KeepTextSmall(knUIPopup* popup);

} // namespace Landscape
