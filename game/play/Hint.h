#pragma once

#include "engine/system/Ref.h"
#include "framework/core/knManager.h"
#include "framework/ui/knUIPosition.h"
#include "game/model/LineKind.h"
#include "game/model/SolveStep.h"

#include <optional>
#include <string>
#include <vector>

class GMGame;
class knUIPopup;

/// Answers the hint button. It points out the plainest of the player's errors, and when there is none it explains the
/// solver's next deduction: a text in a popup, and highlights that stay on the board until the board changes.
class Hint : public knManager {
public:
    enum class State { None = 0, SolverStep = 1, WrongCells = 2, WrongLine = 3, WrongGlazik = 4 };

    static constexpr int UNLIMITED = -1;

    void SetGame(GMGame* game) { _game = game; }
    State GetState() const { return _state; }
    int GetNbHintsAvailable() const { return UNLIMITED; }

    /// Takes a hint away if one is on the board and answers false; else asks for one and answers true.
    bool Clicked();

    /// With `skipIfLineError`, an error that a number's plate shows already gives no hint.
    void Show(bool show, bool skipIfLineError);

    /// The player's grid has changed.
    void UpdateLevelState();

    /// Closes the popup that explains the hint, if it is still open.
    void ClosePopup();

    bool UICallback(const std::string& action) const { return action == "ok"; }

private:
    struct Line {
        bool row;
        int index;
    };

    std::optional<Line> _FindWrongLine() const;
    const Glazik* _FindWrongGlazik() const;

    // Each shows its kind of hint and returns the state that follows.
    State _ShowWrongLine(Line line);
    State _ShowWrongGlazik(const Glazik* glazik);
    State _ShowWrongCells(const std::vector<Coords>& cells);
    State _ShowSolverStep();

    void _Explain(const SolveStep& step);
    void _ClearExistingHint();
    void _OpenPopup(const char* id, bool row);
    void _OpenPopupLoc(const std::string& text, bool row);
    void _OpenPopupLoc(const std::string& text, knUIPosition position);

    engine::Ref<knUIPopup> _popup;
    GMGame* _game = nullptr;
    std::vector<SolveStep> _steps;
    State _state = State::None;
};
