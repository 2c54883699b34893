/*
 * Builds the panel, a dimmer behind it and an invisible full-screen button that catches taps
 * beside the panel, then moves and fades them together. Layout has to run before the first Show,
 * since it registers the two positions between which the panel travels, and again when the screen
 * or the bar changes size. The _shown flag tells Layout whether the panel must be put back out of
 * sight.
 */
#include "game/play/SubMenu.h"

#include "engine/actions/Actions.h"
#include "framework/core/knLoc.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "framework/ui/knUILayoutableMenuItemSprite.h"
#include "framework/ui/knUILayoutableNode.h"
#include "framework/ui/knUIPopup.h"
#include "game/menus/GMMainMenu.h"
#include "game/model/SaveData.h"
#include "game/play/OnOffLayouts.h"
#include "game/play/UI.h"

#include <array>

using namespace engine;

namespace {

constexpr int DIMMER_Z = 30;
constexpr int PANEL_Z = 40;
constexpr std::uint8_t DIMMER_OPACITY = 160;

struct Entry {
    const char* color;
    const char* icon;
    const char* text_id;
    const char* message;
    float y; ///< As a fraction of the panel's picture, like BUTTON_X.
};

constexpr float BUTTON_X = 0.3631944f;
constexpr const char* SOUND_MESSAGE = "submenu:sound";
constexpr std::array<Entry, 5> ENTRIES{{
    {UI::ORANGE, "menu", "backtomenu", "submenu:back_to_menu", 0.7515152f},
    {UI::GREEN, "retry", "retry", "submenu:retry", 0.5964015f},
    {UI::YELLOW, "sound_on", "sound", SOUND_MESSAGE, 0.4412879f},
    {UI::BLUE, "save_level_state", "savelevelstate", "submenu:save_level_state", 0.2861742f},
    {UI::BLUE, "load_level_state", "restorelevelstate", "submenu:load_level_state", 0.1310606f},
}};

} // namespace

SubMenu::SubMenu(Node* parent, std::function<void()> onTapOutside) {
    _CreatePanel(parent);

    _dimmer = Sprite::createWithTexture(knGraphics::Get->GetBlankTexture());
    _dimmer->setName("black_bg");
    _dimmer->setAnchorPoint(BOTTOM_LEFT);
    _dimmer->setColor(BLACK);
    _dimmer->setVisible(false);
    parent->addChild(_dimmer, DIMMER_Z);

    // A tap while a popup is open is ignored here, so it does not close the panel underneath as
    // well.
    _closer = MenuItem::create([onTap = std::move(onTapOutside)] {
        if (!knUIPopup::IsAnyPopupOpened())
            onTap();
    });
    _closer->setName("outside closer igm");
    _closer->setAnchorPoint(BOTTOM_LEFT);
    _closer_menu = Menu::create();
    _closer_menu->setName("oc_menu igm");
    // The catcher starts disabled and is enabled only between Show and Hide; otherwise it would
    // take taps during play.
    _closer_menu->setEnabled(false);
    _closer_menu->addChild(_closer);
    parent->addChild(_closer_menu, DIMMER_Z);
}

// The parent holds these nodes too, so dropping the references alone would leave them on the
// screen. The closer and the buttons go with the nodes that contain them.
SubMenu::~SubMenu() {
    for (Node* node : std::initializer_list<Node*>{_panel, _dimmer, _closer_menu})
        knScenix::SafeRemoveFromParent(node);
}

void SubMenu::_CreatePanel(Node* parent) {
    _panel = knUILayoutableNode::create("submenu");
    parent->addChild(_panel, PANEL_Z);
    Sprite* picture = Sprite::createWithSpriteFrameName("igm_submenu_bg.png");
    _panel->addChild(picture);
    _panel_size = picture->getContentSize();

    knUILayoutableMenu* menu = knUI::CreateMenu(picture, "igm_sm");
    menu->SetInputLayer(INPUT_LAYER);
    for (const Entry& entry : ENTRIES) {
        knUILayoutableMenuItemSprite* button =
            UI::CreateButton(menu, entry.color, entry.icon, knLoc::Get->GetText(entry.text_id), entry.message, false);
        knScenix::PlaceRelative(picture, button, {BUTTON_X, entry.y});
        // UI::CreateButton names a button after its message, which is how the sound button is
        // recognised. It is kept because its icon changes later.
        if (button->getName() == SOUND_MESSAGE)
            _sound_button = button;
    }
}

void SubMenu::Layout(float barHeight) {
    const Rect& screen = knGraphics::Get->GetSafeArea();
    const float heightAtFullWidth = screen.size.width * _panel_size.height / _panel_size.width;
    knUILayout* onscreen = knUILayout::create(ONSCREEN, TOP_CENTER, TOP_CENTER, {1, -1});
    if (heightAtFullWidth > screen.size.height) {
        // On a wide screen the lower buttons would be out of reach. The panel shrinks until the part that the bar
        // does not cover just fills the height below the bar.
        const float shrink = (screen.size.height - barHeight) / (heightAtFullWidth - barHeight);
        // With a screen of 1600 by 1000, a bar of 200 and a panel 1800 high at full width, the
        // share of the width is (1000 - 200) / (1800 - 200) = 0.5. The panel is then 900 high, of
        // which the bar hides 100 and leaves 800.
        onscreen = knUILayout::create(ONSCREEN, BOTTOM_LEFT, BOTTOM_LEFT, {shrink, -1});
    }
    // Putting the panel's bottom edge at the top of the screen hides it just above, whichever of
    // the two layouts was chosen.
    AddOnOffLayouts(_panel, onscreen, [](knUILayout& away) {
        away.position.y = 1;
        away.pivot.y = 0;
    });
    // A closed panel is moved to the new off-screen place at once, with no visible slide.
    if (!_shown)
        GMMainMenu::HideNode(_panel, true, 0);

    const Size frame = knGraphics::Get->GetFrameSize();
    // The dimmer is scaled to the whole frame, while the closer below covers the safe area only.
    _dimmer->setScale(frame.width / _dimmer->getContentSize().width, frame.height / _dimmer->getContentSize().height);
    _closer_menu->setPosition(screen.origin);
    _closer->setContentSize(screen.size);
}

void SubMenu::Show() {
    _shown = true;
    GMMainMenu::ShowNode(_panel, false, 0, GMMainMenu::BUTTON_APPEAR_TIME);
    UpdateSoundIcon();

    // A Hide that is still running ends by hiding the dimmer. Left alone, it would do so after the
    // panel has opened again.
    _dimmer->stopAllActions();
    _dimmer->setOpacity(0);
    _dimmer->setVisible(true);
    _dimmer->runAction(knTween::Tween(actions::fadeTo(GMMainMenu::BUTTON_APPEAR_TIME, DIMMER_OPACITY),
                                      GMMainMenu::BUTTON_APPEAR_TWEEN));
    _closer_menu->setEnabled(true);
}

void SubMenu::Hide() {
    _shown = false;
    // Disabled before the panel has left, so that a second tap during the slide does not run
    // onTapOutside again.
    _closer_menu->setEnabled(false);
    GMMainMenu::HideNode(_panel, false, GMMainMenu::BUTTON_LEAVE_TIME);

    _dimmer->stopAllActions();
    _dimmer->runAction(actions::sequence(
        {knTween::Tween(actions::fadeTo(GMMainMenu::BUTTON_LEAVE_TIME, 0), GMMainMenu::BUTTON_LEAVE_TWEEN),
         actions::hide()}));
}

// Show calls this too, so a sound setting changed while the panel was closed is picked up when it
// opens.
void SubMenu::UpdateSoundIcon() {
    UI::SetIcon(_sound_button, SaveData::Main->sound ? "sound_on" : "sound_off");
}
