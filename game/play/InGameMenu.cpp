/*
 * Builds the bar, the size tab and the sub-menu, and gives the bar and the tab one layout on the
 * screen and one away from it. `SetState` moves them between the two, while `Layout` measures the
 * screen, renews the layouts and applies the present state again without animation. `SetLevelInfo`
 * only fills in the texts and prepares the badge, whose entrance starts in `SetState`. Opening the
 * sub-menu changes the flag, the bar menu's input layer, the layer selector and the button's
 * picture, and closing it must undo all four.
 */
#include "game/play/InGameMenu.h"

#include "framework/core/knGameMode.h"
#include "framework/ui/knButtonLayerSelector.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "framework/ui/knUILayoutableMenuItemSprite.h"
#include "framework/ui/knUILayoutableNode.h"
#include "game/menus/GMMainMenu.h"
#include "game/model/Packs.h"
#include "game/play/GridNumber.h"
#include "game/play/OnOffLayouts.h"
#include "game/play/SubMenu.h"
#include "game/play/UI.h"

using namespace engine;

namespace {

// Both nodes hang from the same parent, so these orders put the tab behind the bar.
constexpr int BAR_Z = 50;
constexpr int SIZE_TAB_Z = -5;

// As fractions of the bar's picture.
constexpr float SUB_MENU_BUTTON_X = 0.0777778f;
constexpr float UNDO_BUTTON_X = 0.8048611f;
constexpr float HINT_BUTTON_X = 0.9291667f;
constexpr Vec2 HEADING_PLACE{0.3951389f, 0.5f};
constexpr Vec2 SHORT_NAME_PLACE{0.6805556f, 0.5f};
constexpr float HEADING_WIDTH = 0.45f;

// As fractions of the tab's picture.
constexpr Vec2 SIZE_LABEL_PLACE{0.8729166f, 0.2383721f};
constexpr Vec2 HARD_BADGE_PLACE{0.9722222f, 0.2383721f};

constexpr float SIZE_LABEL_SCALE = 0.6f;
constexpr float SIZE_TAB_OFFSCREEN_X = 0.9f;
// With a `SetState` delay of 0 the tab sets out at 2 and the badge at 3.2, when the tab has had a
// start of 1.2.
constexpr float SIZE_TAB_DELAY = 2;
constexpr float BADGE_LANDS_FROM_SCALE = 3.5f;
constexpr float BADGE_SCALE = 1.3f;
constexpr float BADGE_DELAY = 3.2f;
constexpr float BADGE_LANDING_TIME = 0.5f;

knLabel* AddLabel(Node* parent, Vec2 place) {
    knLabel* label = knLabel::create("");
    label->setColor(UI::LIGHT_BLUE);
    knScenix::PlaceRelative(parent, label, place);
    return label;
}

knUILayout* CreateLayoutAcrossTheTop() {
    return knUILayout::create(ONSCREEN, TOP_CENTER, TOP_CENTER, {1, -1});
}

} // namespace

// Defined here because the header only declares `SubMenu`, and the `unique_ptr` needs the complete
// type to destroy it.
InGameMenu::InGameMenu() = default;
InGameMenu::~InGameMenu() = default;

void InGameMenu::Install() {
    knManager::Install();
    _CreateBar();
    _CreateSizeTab();
    // Must exist before `Layout`, which places it too.
    _sub_menu = std::make_unique<SubMenu>(GetParent(), [this] { CloseSubMenu(); });
    Layout();
}

void InGameMenu::Uninstall() {
    // Comes first, while the sub-menu and the bar's menu still exist, and takes the sub-menu's
    // layer off the selector. `_state` is kept, so a later `Install` comes back in the same state.
    CloseSubMenu();
    _sub_menu.reset();
    knScenix::SafeRemoveFromParent(std::exchange(_bar, nullptr));
    knScenix::SafeRemoveFromParent(std::exchange(_size_tab, nullptr));
}

void InGameMenu::_CreateBar() {
    _bar = knUILayoutableNode::create("igm");
    GetParent()->addChild(_bar, BAR_Z);
    _bar_picture = Sprite::createWithSpriteFrameName("igm_bg.png");
    _bar->addChild(_bar_picture);
    _bar_menu = knUI::CreateMenu(_bar_picture, "igm");

    const auto addButton = [this](const char* image, const char* message, knUIType type, float x) {
        knUILayoutableMenuItemSprite* button = knUI::CreateButton(_bar_menu, image, message, type);
        button->setName(image);
        knScenix::PlaceRelative(_bar_picture, button, {x, CENTER.y});
        return button;
    };
    _sub_menu_button = addButton("button_submenu", "submenu", knUIType::Back, SUB_MENU_BUTTON_X);
    _undo_button = addButton("button_undo", "undo", knUIType::Silent, UNDO_BUTTON_X);
    _hint_button = addButton("button_help", "hint", knUIType::Silent, HINT_BUTTON_X);

    _pack_heading = AddLabel(_bar_picture, HEADING_PLACE);
    _pack_short_name = AddLabel(_bar_picture, SHORT_NAME_PLACE);
}

void InGameMenu::_CreateSizeTab() {
    _size_tab = knUILayoutableNode::create("igm_size");
    GetParent()->addChild(_size_tab, SIZE_TAB_Z);
    Sprite* picture = Sprite::createWithSpriteFrameName("igm_size.png");
    _size_tab->addChild(picture);

    _size_label = AddLabel(picture, SIZE_LABEL_PLACE);
    _size_label->setName("size label");
    _size_label->setScale(SIZE_LABEL_SCALE);

    // The badge is large while it lands, which must not count as the tab's size.
    _hard_badge = Sprite::createWithSpriteFrameName("pack_hard.png");
    _hard_badge->setName("hard badge");
    _hard_badge->setTag(knScenix::NO_BOX_TAG);
    knScenix::PlaceRelative(picture, _hard_badge, HARD_BADGE_PLACE);
}

void InGameMenu::Layout() {
    _LayoutPackName();
    // The position stays at the top centre, but the pivot moves to the bar's lower edge, so the
    // whole bar rests above the screen.
    AddOnOffLayouts(_bar, CreateLayoutAcrossTheTop(), [](knUILayout& away) {
        away.pivot = BOTTOM_CENTER;
        away.alpha = 0;
    });
    // The tab is as wide as the screen and goes from x 0.5 to 0.9. That carries the size label
    // from 0.87 to 1.27 screen widths, past the right edge.
    AddOnOffLayouts(_size_tab, CreateLayoutAcrossTheTop(),
                    [](knUILayout& away) { away.position.x = SIZE_TAB_OFFSCREEN_X; });

    const Rect& screen = knGraphics::Get->GetSafeArea();
    const Size picture = _bar_picture->getContentSize();
    // The bar's picture is stretched to the safe width and keeps its proportions. A picture of
    // 1440 by 160 on a safe area of 720 by 1280 gives a bar of 80, a board of 720 by 1200 and a
    // normalized height of 0.9375.
    const float barHeight = screen.size.width * picture.height / picture.width;
    _board_area = {screen.origin, {screen.size.width, screen.size.height - barHeight}};
    _normalized_board_area = {{}, {1, _board_area.size.height / screen.size.height}};

    _sub_menu->Layout(barHeight);
    // Passing the present state without animation gets past the early return in `SetState`, so the
    // new layouts take effect, and an open sub-menu stays open.
    SetState(_state, false, 0);
}

void InGameMenu::_LayoutPackName() {
    // `Install` lays out before any level is set, when the heading has no text to fit.
    if (!_pack_heading->getString().empty())
        _pack_heading->ScaleToFit(HEADING_WIDTH * _bar_picture->getContentSize().width, knLabel::UNBOUNDED, 1);
}

// An animated call for the present state does nothing, so it can't restart an entrance. The delay
// counts only for showing; hiding starts at once.
void InGameMenu::SetState(State state, bool animate, float delay) {
    if (state == _state && animate)
        return;
    if (state != _state)
        CloseSubMenu();
    _state = state;

    // The buttons switch at once, even when the bar itself takes time to leave.
    _hint_button->setVisible(state == State::Full);
    _undo_button->setVisible(state == State::Full);
    if (state == State::Hidden) {
        GMMainMenu::HideNode(_bar, !animate, GMMainMenu::BUTTON_LEAVE_TIME);
        GMMainMenu::HideNode(_size_tab, !animate, GMMainMenu::BUTTON_LEAVE_TIME);
        return;
    }

    GMMainMenu::ShowNode(_bar, !animate, delay, GMMainMenu::BUTTON_APPEAR_TIME);
    if (!_show_size)
        return;
    GMMainMenu::ShowNode(_size_tab, !animate, delay + SIZE_TAB_DELAY, GMMainMenu::BUTTON_APPEAR_TIME);
    // The badge of a level that isn't hard is invisible and gets no landing.
    if (_hard_badge->isVisible()) {
        GridNumber::FadeInWithScale(_hard_badge, !animate, OPAQUE, BADGE_LANDS_FROM_SCALE, BADGE_SCALE, BADGE_DELAY,
                                    BADGE_LANDING_TIME);
    }
}

// Leaves the badge transparent even on a hard level. It appears with the next `SetState` that gets
// as far as showing the tab, so that call has to come after this one.
void InGameMenu::SetLevelInfo(const Pack* pack, int width, int height, bool hard) {
    _pack_heading->setString(pack->GetName(PackName::Heading));
    // The fit depends on the text's width, so it is redone for each new name.
    _LayoutPackName();
    _pack_short_name->setString(pack->GetName(PackName::Short));
    _size_label->setString(Packs::SizeStringFromLevelSize(width, height));

    // A landing left over from the level before would show the badge again. Left at its final look, the badge would
    // count as landed and ride in with the tab instead of landing on every hard level.
    _hard_badge->stopAllActions();
    _hard_badge->setOpacity(0);
    _hard_badge->setVisible(hard);
}

// Hiding acts at once, but showing only sets the flag: the tab comes in with the next `SetState`
// that shows the bar.
void InGameMenu::ShowSize(bool show) {
    _show_size = show;
    if (!show)
        GMMainMenu::HideNode(_size_tab, true, 0);
}

void InGameMenu::OpenSubMenu() {
    // A second call returns here, so the layer is added to the selector only once per opening.
    if (std::exchange(_sub_menu_open, true))
        return;
    _sub_menu->Show();
    // The bar's menu moves to the sub-menu's layer, so the button that now closes it still
    // answers. `Input` reads the board only while the base layer is current.
    _bar_menu->SetInputLayer(SubMenu::INPUT_LAYER);
    knButtonLayerSelector::Get->Add(SubMenu::INPUT_LAYER);
    _sub_menu_button->UpdateSprites("button_submenu_close");
}

void InGameMenu::CloseSubMenu() {
    // Does nothing when already closed, which lets `Uninstall` and `SetState` call it without
    // asking. The flag falls first, so a nested call also ends here.
    if (!std::exchange(_sub_menu_open, false))
        return;
    _bar_menu->SetInputLayer(knButtonLayerSelector::BASE_LAYER);
    knButtonLayerSelector::Get->Remove(SubMenu::INPUT_LAYER);
    _sub_menu->Hide();
    _sub_menu_button->UpdateSprites("button_submenu");
}

void InGameMenu::ToggleSubMenu() {
    if (_sub_menu_open)
        CloseSubMenu();
    else
        OpenSubMenu();
}

void InGameMenu::UpdateSoundIcon() {
    _sub_menu->UpdateSoundIcon();
}
