/*
 * Runs the tab bar of the main menu: it builds the bar, slides it in and out, and keeps the
 * highlighted tab in step with the menu's screen. Install creates the nodes off screen; Show and
 * Hide then tween between two layouts that _SetLayouts derives from the menu's share of the width.
 * A tap on a tab goes through GoTo to the menu, and the highlight follows from Update, which asks
 * the menu for its screen. Slots in _items and TABS share their indices. Show, Hide and
 * GetHeightInPixels need the nodes that exist between Install and Uninstall.
 */
#include "game/menus/NavBar.h"

#include "engine/scene/Sprite.h"
#include "framework/core/knGame.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knMenuItemSprite.h"
#include "framework/ui/knScenix.h"
#include "framework/ui/knUILayoutHelpers.h"
#include "framework/ui/knUILayoutableMenu.h"
#include "framework/ui/knUILayoutableNode.h"
#include "framework/ui/knUIPopup.h"
#include "game/menus/GMMainMenu.h"
#include "game/model/Sounds.h"
#include "game/play/Landscape.h"
#include "game/play/OnOffLayouts.h"

using namespace engine;

namespace {

struct Tab {
    std::string_view name; ///< Empty for a slot that stays free.
    Screen screen;
    bool daily;
};

// The order is that of the slots from left to right. The first entry must be a real tab, since its
// button gives the tab width and it is the fallback selection.
constexpr Tab TABS[] = {
    {"home", Screen::Home, false}, {"classic", Screen::PackSelection, false}, {"daily", Screen::PackSelection, true},
    {"", Screen::None, false},     {"settings", Screen::Settings, false},
};

constexpr int Z_ORDER = 80;
constexpr int MARGINS_Z = -1;
constexpr const char* BAR_PICTURE = "navbar_bg.png";
/// In heights of the screen.
constexpr float HIDDEN_DROP = 0.25f;
constexpr float SPACING_IN_TAB_WIDTHS = 0.2f;

// In heights of the background.
constexpr float VISIBLE_PART = 0.5f;
// The middle of the visible upper half, which runs from 0.5 to 1. It has to move along with
// VISIBLE_PART.
constexpr float TABS_Y = 0.75f;

/// The lists scroll under the bar, and a tap between two tabs must not reach the tile that is hidden there.
class BarBackground : public Sprite {
public:
    BarBackground() {
        setSpriteFrameName(BAR_PICTURE);
        setTouchEnabled(true);
    }

protected:
    TouchClaim onTouchBegan(const Touch& touch) override {
        return knScenix::IsPointInNode(touch.location, this) ? TouchClaim::Shared : TouchClaim::None;
    }
};

} // namespace

NavBar::NavBar(GMMainMenu& menu) : _menu(menu) {}

NavBar::~NavBar() = default;

void NavBar::Install() {
    knManager::Install();

    _bar = knUILayoutableNode::create("nav_bar");
    knGame::Get->GetScene()->addChild(_bar, Z_ORDER);
    _background = make<BarBackground>();
    _bar->addChild(_background);

    // In landscape the bar is only as wide as the menu, and its plain picture is drawn once more from edge to edge.
    _margins = Sprite::createWithSpriteFrameName(BAR_PICTURE);
    _margins->setTag(knScenix::NO_BOX_TAG);
    _bar->addChild(_margins, MARGINS_Z);

    _marker = Sprite::createWithSpriteFrameName("navbar_selected.png");
    _marker->setName("nb_marker");
    _marker->setAnchorPoint(TOP_CENTER);
    knScenix::PlaceRelative(_background, _marker, TOP_CENTER);

    _buttons = knUILayoutableMenu::create("nb_menu");
    _background->addChild(_buttons);
    for (const Tab& tab : TABS) {
        // A free slot still gets an item, which keeps the indices equal to those of TABS and
        // leaves a gap in the row.
        if (tab.name.empty())
            _items.emplace_back();
        else
            _CreateNBI(std::string(tab.name), [this, &tab] { GoTo(tab.screen, tab.daily); });
    }
    _PlaceItems();

    // Both layouts must exist before one of them is selected.
    _SetLayouts();
    _bar->SetLayout(OFFSCREEN);
    _bar->ReLayout(/*remeasure=*/false);
}

void NavBar::_SetLayouts() {
    const float share = Landscape::GetMenuShare();
    _margins->setVisible(share < 1);
    // The margins are a child of the bar and shrink with it, so the inverse scale restores the
    // full width: a share of 0.5 gives a scale of 2.
    _margins->setScaleX(1 / share);
    AddOnOffLayouts(_bar, knUILayout::create(ONSCREEN, BOTTOM_CENTER, CENTER, {share, -1}),
                    [](knUILayout& offscreen) { offscreen.position.y -= HIDDEN_DROP; });
}

// Makes two buttons for one tab, of which _RefreshSelection shows one at a time. The lit one does
// nothing when tapped, except that settings makes a call to the platform; the unlit one runs the
// action.
void NavBar::_CreateNBI(const std::string& name, std::function<void()> action) {
    const auto createButton = [this](const std::string& picture, std::function<void()> callback) {
        Node* button =
            knUIPopup::CreateButton(_buttons, picture + ".png", std::move(callback), knUIPopupBtnType::Image);
        button->setName(picture);
        return button;
    };
    const auto onCurrentTab = [name] {
        if (name == "settings")
            knGame::CallToPlatform("debug", "debug");
    };
    _items.push_back(
        {createButton("navbar_" + name, onCurrentTab), createButton("navbar_" + name + "_off", std::move(action))});
}

void NavBar::_PlaceItems() {
    const Size bar = _background->getContentSize();
    const float tabWidth = _items.front().on->getContentSize().width;
    const int count = static_cast<int>(_items.size());
    for (int slot = 0; slot < count; ++slot) {
        const float x = knUILayoutHelpers::ComputePositionOfAlignedItemsWithSpacing(bar.width, tabWidth,
                                                                                    SPACING_IN_TAB_WIDTHS, count, slot);
        // Both versions of a tab take the same place, so switching between them does not shift the
        // picture.
        for (Node* button : {_items[slot].on, _items[slot].off}) {
            if (button)
                button->setPosition({x, TABS_Y * bar.height});
        }
    }
}

void NavBar::Uninstall() {
    knScenix::SafeRemoveFromParent(_bar);
    _bar = nullptr;
    // These point into the bar's tree, which was released above, so they must not outlast it.
    _background = _margins = _buttons = _marker = nullptr;
    _items.clear();
}

void NavBar::Update(float /*dt*/) {
    if (_bar)
        _RefreshSelection();
}

void NavBar::OnResolutionChange() {
    if (!_bar)
        return;
    _SetLayouts();
    // _shown holds the state last asked for, so the bar goes straight to its place even if a tween
    // was still on its way there.
    _bar->SetLayout(_shown ? ONSCREEN : OFFSCREEN);
}

void NavBar::Show(float delay) {
    _shown = true;
    _bar->Tween(ONSCREEN, GMMainMenu::BUTTON_APPEAR_TIME, knTweenType::QuadraticOut, delay);
}

void NavBar::Hide() {
    _shown = false;
    _bar->Tween(OFFSCREEN, GMMainMenu::BUTTON_LEAVE_TIME, GMMainMenu::BUTTON_LEAVE_TWEEN);
}

int NavBar::GetHeightInPixels() const {
    const Size bar = _background->getContentSize();
    if (bar.width == 0)
        return 0;
    const float width = Landscape::GetMenuShare() * knGraphics::Get->GetSafeSize().width;
    // The picture is scaled to the menu's width with its proportions kept. A picture of 1000 by
    // 300 on a menu 800 wide gives 300 * 0.5 * 800 / 1000 = 120. Fractions are cut off.
    return static_cast<int>(bar.height * VISIBLE_PART * width / bar.width);
}

void NavBar::GoTo(Screen screen, bool daily) {
    Sounds::Play(SoundType::ButtonAdvance);
    if (screen == Screen::PackSelection)
        _menu.SetPackSelectionScreen(daily);
    else if (screen == Screen::Home || screen == Screen::Settings)
        _menu._SetScreen(screen, false);
}

/// A screen without a tab selects the first.
std::size_t NavBar::_GetSelectedSlot() const {
    const Screen screen = _menu.GetScreen();
    // The daily flag counts only on pack selection. Otherwise a flag still set in the menu would
    // keep home and settings from matching, as their entries have false.
    const bool daily = screen == Screen::PackSelection && _menu.IsDaily();
    for (std::size_t slot = 0; slot < _items.size(); ++slot) {
        // The test for a button skips the free slot, whose entry would otherwise match
        // Screen::None.
        if (_items[slot].on && TABS[slot].screen == screen && TABS[slot].daily == daily)
            return slot;
    }
    return 0;
}

void NavBar::_RefreshSelection() {
    // The items are compared by address below, so this must stay a reference and not become a
    // copy.
    const Item& selected = _items[_GetSelectedSlot()];
    for (const Item& item : _items) {
        if (item.on) {
            item.on->setVisible(&item == &selected);
            item.off->setVisible(&item != &selected);
        }
    }
    _marker->setPositionX(selected.on->getPosition().x);
}
