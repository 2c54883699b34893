#pragma once

#include "framework/ui/knUIType.h"

#include <string>
#include <vector>

enum class knUIPopupBtnType {
    Image = -1, ///< Shows the sprite frame that its text names.
    Green = 0,
    Red = 1,
};

struct knUIPopupButtonDef {
    std::string text;
    /// Sent behind the popup's name and a colon. With an empty one the button only closes the popup.
    std::string ui_message;
    knUIType ui_type = knUIType::Normal;
    knUIPopupBtnType bg_type = knUIPopupBtnType::Green;
    float scale = 1;
};

/// The standard rows of buttons, which knUI::SetupButtonsDef fills in the current language.
struct knUIPopupButtons {
    using List = std::vector<knUIPopupButtonDef>;

    static inline List YesNo; ///< Sends "yes" or "no".
    static inline List Ok;    ///< Sends "ok".
    static inline List OkNoUIMessage;
    static inline List BackNoUIMessage;
    static inline const List None;
};
