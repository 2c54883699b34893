/*
 * Decides after a solved level whether to ask for a rating, builds the prompt and records the
 * answer. The counters and answers live in the RateUsData passed in, so what LevelCompleted checks
 * is what UICallback wrote earlier.
 */
#include "game/play/RateUs.h"

#include "framework/core/knGenerics.h"
#include "framework/core/knLoc.h"
#include "framework/ui/knUIPopup.h"
#include "game/model/RateUsData.h"
#include "game/play/EOL.h"
#include "game/play/GMGame.h"
#include "game/play/Landscape.h"

namespace {

constexpr int MIN_LEVELS_THIS_RUN = 3;
constexpr int LEVELS_AFTER_LATER = 10;

// The id is both the key of the text and the word that UICallback compares with, so a change to
// one needs the same change there.
knUIPopupButtonDef Answer(const char* id, knUIPopupBtnType background) {
    return {knLoc::Get->GetText(id), id, knUIType::Normal, background};
}

} // namespace

bool RateUs::_LevelCompleted() {
    int& countdown = _data->levels_to_complete_until_display;
    // The countdown stays at zero once it gets there, so a prompt that got no answer is due again
    // with the next level.
    countdown = countdown > 0 ? countdown - 1 : 0;
    ++_data->levels_completed_this_run;
    return !_data->rated && !_data->refused_forever && !_data->skipped_this_run && countdown == 0 &&
           _data->levels_completed_this_run >= MIN_LEVELS_THIS_RUN;
}

knUIPopup* RateUs::Popup() {
    knUIPopup* popup = knUIPopup::Create("rateus");
    popup->params.text = knLoc::Get->GetText("rateus");
    popup->params.buttons = {Answer("yes", knUIPopupBtnType::Green), Answer("later", knUIPopupBtnType::Red),
                             Answer("never", knUIPopupBtnType::Red)};
    popup->params.position = knUIPosition::Bottom;
    popup->params.layer = EOL::INPUT_LAYER;
    popup->params.fullscreen_bg = false;
    Landscape::KeepTextSmall(popup);
    return popup;
}

// False means that the action is none of this prompt's three answers, and nothing has been
// changed.
bool RateUs::UICallback(const std::string& action) {
    if (action == "yes") {
        GMGame::AddUIEvent("rate_ok");
        knGenerics::RateGame();
        _data->rated = true;
    } else if (action == "later") {
        GMGame::AddUIEvent("rate_later");
        _Skip();
    } else if (action == "never") {
        GMGame::AddUIEvent("rate_never");
        _Refuse();
    } else {
        return false;
    }
    return true;
}

void RateUs::DEBUG_MakeDue() {
    _data->rated = _data->refused_forever = _data->skipped_this_run = false;
    _data->levels_to_complete_until_display = 0;
    _data->levels_completed_this_run = MIN_LEVELS_THIS_RUN;
}

void RateUs::_Skip() {
    _data->skipped_this_run = true;
    // The tenth level solved from now brings this to zero. Until skipped_this_run is cleared, the
    // levels still count down but no prompt comes.
    _data->levels_to_complete_until_display = LEVELS_AFTER_LATER;
}

void RateUs::_Refuse() {
    _data->refused_forever = true;
}
