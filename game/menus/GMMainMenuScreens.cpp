/*
 * Switches between the menu's screens and manages their scrolling. A switch hides the old screen's
 * pieces, turns both swipes off, then builds or refreshes the new screen, shows it and sets up its
 * swipe. The pack list and level grid are rebuilt on entry from the static pack, the sub-pack and
 * the daily flag, so those must be set before the switch. A new drag releases held buttons and
 * ends a slide that would compete with it.
 */
#include "engine/scene/Menu.h"
#include "framework/ui/knButtonLayerSelector.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knScenix.h"
#include "game/menus/GMMainMenu.h"
#include "game/menus/Settings.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"

using namespace engine;

namespace {

constexpr float NAV_BAR_DELAY_ON_HOME = 1.2f;
constexpr float TOP_MARGIN_IN_NAV_BARS = 0.15f;
// One and a half tiles of the list stay above the centred pack, so the player sees that there is
// more in that direction.
constexpr float TILES_ABOVE_CENTERED_PACK = 1.5f;

/// A button that scrolls along stays under the finger, and so would fire when the drag ends.
void ReleaseHeldButtons(Node* content) {
    // Menus can sit at any depth, so the whole tree under the content is walked.
    for (Node* child : content->getChildren())
        ReleaseHeldButtons(child);
    if (auto* menu = dynamic_cast<Menu*>(content))
        menu->letGo();
}

} // namespace

void GMMainMenu::SetPackSelectionScreen(bool daily) {
    _daily = daily;
    _SetScreen(Screen::PackSelection, false);
}

void GMMainMenu::SetLevelSelectionScreen(Pack* pack, int subPack) {
    _relevent_pack = pack;
    _relevent_subpack = subPack;
    _SetScreen(Screen::LevelSelection, false);
}

void GMMainMenu::_SetScreen(Screen screen, bool atOnce) {
    _LeaveScreen(atOnce);
    // Leaving reads the old value and entering the new one, so the assignment has to stand between
    // them. The swipes are turned off before entering, because entering may start one of them
    // again.
    _screen = screen;
    _scroller.Disable();
    _pager.Disable();
    _EnterScreen(atOnce);
}

void GMMainMenu::_LeaveScreen(bool atOnce) {
    switch (_screen) {
    case Screen::None:
        return;
    case Screen::Home:
        return _HideScreen(_home, atOnce);
    case Screen::PackSelection:
        return _HideScreen(_packs, atOnce);
    case Screen::LevelSelection:
        return _HideScreen(_levels, atOnce);
    case Screen::Settings:
        return _HideScreen(_settings_screen, atOnce);
    }
    knLog::Error("unhandled screen");
}

void GMMainMenu::_EnterScreen(bool atOnce) {
    switch (_screen) {
    case Screen::None:
        break;
    case Screen::Home:
        _nav_bar.Show(NAV_BAR_DELAY_ON_HOME);
        _SetupSwipe(_home_content, true, _home_header_fraction);
        _ShowScreen(_home, atOnce);
        break;
    case Screen::PackSelection:
        _nav_bar.Show(0);
        // The layout fills the list of pieces that the next call shows, so it must come first.
        _SetPacksLayout();
        _ShowScreen(_packs, atOnce);
        _SetupSwipe(_packs.node, true, 0);
        // Centring uses the scroller's range and so follows its setup. The daily list has no next
        // level to centre on and stays at its top.
        if (const auto next = _daily ? std::nullopt : _GetNextPlayableLevel(*SaveData::Main))
            _CenterPack(next->pack->GetId());
        break;
    case Screen::LevelSelection:
        _nav_bar.Hide();
        _SetLevelsLayout();
        _ShowScreen(_levels, atOnce);
        // The grid clamps the requested page, so the real one is read back: with three pages, -1
        // opens page 0 and 5 opens page 2.
        _relevent_subpack = _pager.GetCurrentPage();
        break;
    case Screen::Settings:
        // This screen is not rebuilt on entry, so its icons are brought up to date here.
        _settings->SetIcons();
        _ShowScreen(_settings_screen, atOnce);
        _SetupSwipe(_settings_screen.node, true, 0);
        break;
    }
}

void GMMainMenu::_ShowScreen(const ScreenNodes& screen, bool atOnce) {
    for (knUILayoutable* piece : screen.pieces)
        ShowNode(piece, atOnce, 0, BUTTON_APPEAR_TIME);
}

void GMMainMenu::_HideScreen(const ScreenNodes& screen, bool atOnce) {
    for (knUILayoutable* piece : screen.pieces)
        HideNode(piece, atOnce, BUTTON_LEAVE_TIME);
}

/// Hangs the node from the top of the band above the navigation bar, and lets it scroll if it is taller than that.
void GMMainMenu::_SetupSwipe(Node* node, bool belowMargin, float topFraction) {
    _scroller.Disable();
    // The box is measured with the node at the origin, so its edges can be used directly as
    // offsets below.
    node->setPosition({0, 0});
    const Rect box = knScenix::ComputeWorldBox(node);

    const float height = knGraphics::Get->GetFrameSize().height;
    const Rect& safeArea = knGraphics::Get->GetSafeArea();
    const auto barHeight = static_cast<float>(_nav_bar.GetHeightInPixels());
    const float topInset = height - safeArea.maxY();
    const float top = height * (1 - topFraction) - (belowMargin ? TOP_MARGIN_IN_NAV_BARS * barHeight : 0);

    const Vec2 showingTop{0, top - topInset - box.maxY()};
    const Vec2 showingBottom{0, safeArea.minY() + barHeight - box.minY()};
    node->setPosition(showingTop);
    // Take a height of 1000, a top inset of 40, a bar of 100, no bottom inset, a top fraction of
    // 0.2 and the margin. The top is 800 - 15 = 785, so content from 0 down to -900 has its top
    // showing at 745 and its bottom at 1000, and scrolls by 255. Content down to -500 needs only
    // 600 for its bottom, so it fits and stays still.
    if (showingTop.y < showingBottom.y) {
        const Rect band = Rect::fromCorners({0, barHeight / height}, {1, 1 - topFraction});
        _scroller.Init(band, node, showingTop, showingBottom, /*inertia=*/true, knButtonLayerSelector::BASE_LAYER);
    }
}

void GMMainMenu::_CenterPack(const std::string& packId) {
    const int order = Packs::Get->GetOrderFromClassicPackId(packId);
    if (order < 0)
        return;
    // The pack of order 4 scrolls 2.5 tiles off the top. Order 0 gives -1.5, which lies before the
    // start of the list; the bounds check afterwards pulls such places back.
    const float tilesScrolledOff = static_cast<float>(order) - TILES_ABOVE_CENTERED_PACK;
    _scroller.SetSwipablePosition(
        {_packs.node->getPosition().x, _scroller.GetMinPosition().y + _pack_pitch * tilesScrolledOff});
    _scroller.EnsureSwipableIsInBounds();
}

void GMMainMenu::_NoticeNewDrag(knSwipeBase& scroller) {
    // Acts only in the state that marks a fresh drag, so buttons are not released again on later
    // frames of the same drag.
    if (scroller.GetState() != knSwipeState::JustActive)
        return;
    ReleaseHeldButtons(scroller.GetSwipable());
    // It takes the finger again in the next frame, from the content's new place.
    if (FinishSlide(scroller))
        scroller.Reset();
}

bool GMMainMenu::FinishSlide(const knSwipeBase& scroller) {
    Node* content = scroller.GetSwipable();
    // The tween is looked for on the scrolled node itself. Home's content and the level grid are
    // pieces that slide; the pack list and the settings scroll a parent of the sliding pieces, so
    // no slide is found there.
    if (!content || !content->getActionByTag(knUILayoutable::TWEEN_TAG))
        return false;
    ShowNode(knScenix::ConvertToLayoutable(content), true, 0, 0);
    return true;
}

// Pack selection gives "packsel_daily" or "packsel_classic"; having no screen gives "unknown".
std::string GMMainMenu::_GetScreenName() const {
    const std::string kind = _daily ? "daily" : "classic";
    switch (_screen) {
    case Screen::Home:
        return "home";
    case Screen::PackSelection:
        return "packsel_" + kind;
    case Screen::LevelSelection:
        return "levelsel_" + kind;
    case Screen::Settings:
        return "settings";
    default:
        return "unknown";
    }
}
