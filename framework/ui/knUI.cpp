/*
 * Routes UI messages and builds the menus and buttons that send them. UICallback first closes the
 * popup named before the last colon, then tries the back key, the two answers of the quit popup
 * and the ad messages in turn, and gives what is left to the application. The button lists in
 * knUIPopupButtons are shared by the whole program: SetupButtonsDef fills them, ShowQuitPopup uses
 * one, and the destructor empties them.
 */
#include "framework/ui/knUI.h"

#include "framework/core/knGame.h"
#include "framework/services/knAds.h"
#include "framework/ui/knSPLDataList.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "framework/ui/knUILayoutableMenuItemSprite.h"
#include "framework/ui/knUIPopup.h"

using namespace engine;

namespace {

// The part before the colon must stay equal to QUIT_POPUP_NAME, or CloseNamedPopup would not find
// the popup that was answered.
constexpr std::string_view QUIT_MESSAGE = "quit_popup:yes";
constexpr std::string_view STAY_MESSAGE = "quit_popup:no";
constexpr std::string_view ADS_MESSAGE_PREFIX = "knAds";
/// A longer message names no popup.
constexpr std::size_t MAX_POPUP_MESSAGE_LENGTH = 63;

void CloseNamedPopup(std::string_view message) {
    const std::size_t colon = message.rfind(':');
    if (colon == std::string_view::npos || message.size() > MAX_POPUP_MESSAGE_LENGTH)
        return;
    // For "quit_popup:yes" the name is "quit_popup"; with two colons in a message, the first stays
    // part of the name.
    knUIPopup* popup = knUIPopup::FindOpenedPopupByName(message.substr(0, colon));
    if (popup && popup->params.close_on_button)
        popup->Close();
}

bool OfferBackKeyToPopup() {
    // Only the topmost popup is asked. If it is neither the quit popup nor one with back_closes,
    // the result is false and the message goes on to the application.
    knUIPopup* popup = knUIPopup::FindTopMostPopup();
    if (popup && popup->params.name == knUI::QUIT_POPUP_NAME)
        knGame::Get->Quit();
    else if (popup && popup->params.back_closes)
        popup->Close();
    else
        return false;
    return true;
}

} // namespace

knUI::~knUI() {
    for (knUIPopupButtons::List* buttons : {&knUIPopupButtons::YesNo, &knUIPopupButtons::Ok,
                                            &knUIPopupButtons::OkNoUIMessage, &knUIPopupButtons::BackNoUIMessage})
        buttons->clear();
    knUIPopup::DEFAULT_FULLSCREEN_BG_COLOR = knUIPopup::INITIAL_FULLSCREEN_BG_COLOR;
    knSPLDataList::Clear();
    knScenix::ResetRandomNames();
}

bool knUI::UICallback(const std::string& message, knUIType type) {
    CloseNamedPopup(message);
    if (message == BACK_MESSAGE && OfferBackKeyToPopup())
        return true;
    if (message == QUIT_MESSAGE) {
        knGame::Get->Quit();
        return true;
    }
    // Nothing is left to do, as CloseNamedPopup has already dealt with the popup.
    if (message == STAY_MESSAGE)
        return true;
    if (message.starts_with(ADS_MESSAGE_PREFIX))
        return knAds::Get->UIMessage(message);
    return knGame::Get->UICallback(message, type);
}

void knUI::ShowQuitPopup() {
    knUIPopup* popup = knUIPopup::Create(QUIT_POPUP_NAME);
    popup->params.text = knLoc::Get->GetText("quitmessage");
    popup->params.buttons = knUIPopupButtons::YesNo;
    popup->Open();
}

void knUI::SetupButtonsDef() {
    // The texts are looked up now, so a change of language reaches the lists only through another
    // call.
    const knLoc& loc = *knLoc::Get;
    knUIPopupButtons::YesNo = {{loc.GetText("yes"), "yes"},
                               {loc.GetText("no"), "no", knUIType::Normal, knUIPopupBtnType::Red}};
    knUIPopupButtons::Ok = {{loc.GetText("ok"), "ok"}};
    knUIPopupButtons::OkNoUIMessage = {{loc.GetText("ok"), ""}};
    knUIPopupButtons::BackNoUIMessage = {{loc.GetText("back"), "", knUIType::Back, knUIPopupBtnType::Red}};
}

void knUI::OnResolutionChanged() {
    knResolutionChangeListener::NotifyAll();
}

knUILayoutableMenu* knUI::CreateMenu(Node* parent, const std::string& name) {
    knUILayoutableMenu* menu = knUILayoutableMenu::create(name);
    if (parent)
        parent->addChild(menu);
    return menu;
}

knUILayoutableMenuItemSprite* knUI::CreateButton(Node* menu, const std::string& image, std::function<void()> callback) {
    auto* button = knUILayoutableMenuItemSprite::createWithSpriteFrameOrAnim(image, std::move(callback));
    menu->addChild(button);
    return button;
}

knUILayoutableMenuItemSprite* knUI::CreateButton(Node* menu, const std::string& image, const std::string& message,
                                                 knUIType type) {
    // Captured by value, since the button may be pressed long after the arguments of this call are
    // gone.
    return CreateButton(menu, image, [message, type] {
        if (!UICallback(message, type))
            knLog::Error("unhandled ui message %s (button)", message.c_str());
    });
}
