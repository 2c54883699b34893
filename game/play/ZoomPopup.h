#pragma once

#include <string>

class knUIPopup;
class Level;
struct ZoomPopupData;

/// Explains zooming and panning when a large grid of a new size starts, at most once a run.
class ZoomPopup {
public:
    explicit ZoomPopup(ZoomPopupData* data) : _data(data) {}

    /// Opens the popup if it is due.
    void LevelStarted(const Level* level);

    /// Notes that a grid with that longer side has been met.
    bool _MustShowPopupAtStart(int size);

    /// Not opened. Without its button the popup lies at the bottom and dims nothing.
    static knUIPopup* Popup(bool withButton);

    bool UICallback(const std::string& action) const;

private:
    ZoomPopupData* _data;
};
