#pragma once

#include <string>

class knUIPopup;
struct RateUsData;

/// Asks the player to rate the game once they have solved enough levels, never at the very start of a sitting, and
/// never again after a yes or a refusal.
class RateUs {
public:
    explicit RateUs(RateUsData* data) : _data(data) {}

    /// Counts a solved level, and returns the prompt, not opened, when it is due.
    knUIPopup* LevelCompleted() { return _LevelCompleted() ? Popup() : nullptr; }
    bool _LevelCompleted();

    /// Not opened.
    static knUIPopup* Popup();

    bool UICallback(const std::string& action);

    /// Has the prompt come with the next solved level, whatever was answered before.
    void DEBUG_MakeDue();

private:
    void _Skip();
    void _Refuse();

    RateUsData* _data;
};
