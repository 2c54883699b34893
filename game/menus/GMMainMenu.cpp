/*
 * Runs the menu's life: building it, updating it each frame, rebuilding it after a change of
 * screen size, and taking it down. The entry screen, pack and sub-pack are static, so they can be
 * set before a menu exists and are picked up by the next install. Home and the settings must be
 * laid out before a screen is entered, because entering uses the nodes that those layouts create.
 * The search for the next level reads the save and changes nothing.
 */
#include "game/menus/GMMainMenu.h"

#include "framework/core/knLoc.h"
#include "framework/services/knAnalytics.h"
#include "framework/services/knNotifications.h"
#include "framework/ui/knScenix.h"
#include "game/menus/PackNode.h"
#include "game/model/Background.h"
#include "game/model/Packs.h"
#include "game/model/SaveData.h"
#include "game/play/OnOffLayouts.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int SECONDS_PER_DAY = 24 * 60 * 60;

struct Reminder {
    const char* name;
    int days;
};

// The days are turned into a delay in seconds when the reminders are set: 2 days become 172800 and
// 4 become 345600.
constexpr Reminder REMINDERS[] = {{"comeback", 2}, {"comeback2", 4}};
constexpr const char* REMINDER_CHANNEL = "daily";

} // namespace

GMMainMenu::GMMainMenu() : knSingleton(this) {
    AddManager(&_nav_bar);
}

// With a null pack the level is ignored, and the pack and sub-pack of the last visit stay as they
// were.
void GMMainMenu::SetEntryPoint(Screen screen, Pack* pack, int level) {
    _entry_screen = screen;
    if (pack) {
        _relevent_pack = pack;
        _relevent_subpack = Pack::GetSubPackId(level);
    }
}

// The pack pointer is not owned here, so it must be dropped before the packs are destroyed.
void GMMainMenu::ResetStatics() {
    _entry_screen = Screen::None;
    _relevent_pack = nullptr;
    _relevent_subpack = NO_SUB_PACK;
    PackNode::ForgetPackHeight();
}

void GMMainMenu::ShowNode(knUILayoutable* node, bool atOnce, float delay, float duration) {
    if (!atOnce) {
        node->Tween(ONSCREEN, duration, BUTTON_APPEAR_TWEEN, delay, knUILayoutable::TweenParam::ShowBefore);
        return;
    }
    // The at-once path ignores the delay and duration. It also ends a slide that is under way,
    // which is how FinishSlide uses it.
    node->GetNode()->setVisible(true);
    node->SetLayout(ONSCREEN);
    node->ReLayout(/*remeasure=*/true);
}

void GMMainMenu::HideNode(knUILayoutable* node, bool atOnce, float duration) {
    if (!atOnce) {
        node->Tween(OFFSCREEN, duration, BUTTON_LEAVE_TWEEN, 0, knUILayoutable::TweenParam::HideAfter);
        return;
    }
    // Actions still running on the node, such as an earlier slide, would go on moving it after it
    // was placed and hidden.
    node->GetNode()->stopAllActions();
    node->SetLayout(OFFSCREEN);
    node->GetNode()->setVisible(false);
    node->ReLayout(/*remeasure=*/true);
}

void GMMainMenu::AddUIEvent(const std::string& action) {
    knAnalytics::Get->AddEvent(knAnalytics::EventUI, knAnalytics::ParamAction, action);
}

std::optional<GMMainMenu::PlayableLevel> GMMainMenu::_GetNextPlayableLevel(SaveData& save) {
    Packs& packs = *Packs::Get;
    Pack* latest = packs.GetPack(save.latest_level_pack_id);
    const int latestLevel = save.latest_level_level_id;
    // The save may name a pack that is not found, or a level past the pack's end. Both fall back
    // to the first level of the first classic pack, whatever its progress.
    if (!latest || latestLevel >= latest->GetNbLevels()) {
        if (packs.GetNbClassicPacks() == 0)
            return std::nullopt;
        return PlayableLevel{packs.GetClassicPack(0), 0};
    }

    if (latest->IsDaily())
        knLog::Error("we should not save non classic packs");
    // A negative index names no level, so the search starts from the latest pack's first one.
    if (latestLevel >= 0 && IsInProgress(save.GetPackSave(latest)->GetLevelStatus(latestLevel)))
        return PlayableLevel{latest, latestLevel};
    // Level 4 makes the search start at 5, and -1 makes it start at 0; the clamp keeps lower
    // values from becoming a negative index.
    const int firstLevel = std::max(latestLevel + 1, 0);

    const int latestOrder = packs.GetOrderFromClassicPackId(latest->GetId());
    if (latestOrder < 0)
        return std::nullopt;
    // Only the latest pack starts part of the way in; later packs start at level 0. Nothing wraps
    // round, so uncompleted levels before the latest one are not offered, and the result can be
    // empty while some remain.
    for (int order = latestOrder; order < packs.GetNbClassicPacks(); ++order) {
        Pack* pack = packs.GetClassicPack(order);
        const PackSave& progress = *save.GetPackSave(pack);
        for (int level = pack == latest ? firstLevel : 0; level < pack->GetNbLevels(); ++level) {
            if (!progress.IsCompletedLevel(level))
                return PlayableLevel{pack, level};
        }
    }
    return std::nullopt;
}

void GMMainMenu::Install() {
    knGameMode::Install();

    _root = knScenix::Node("main mainmenu");
    addChild(_root);
    Background::Get->GenerateBackground(BackgroundType::Single, 0);
    for (const auto& [screen, name] : {std::pair{&_home, "home_node"},
                                       {&_packs, "packs_node"},
                                       {&_levels, "levels_node"},
                                       {&_settings_screen, "settings_node"}}) {
        screen->node = knScenix::Node(name);
        _root->addChild(screen->node);
    }

    _SetMainLayouts();
    _SetScreen(_entry_screen == Screen::None ? Screen::Home : _entry_screen, false);
    // The entry screen serves one install. Unless it is set again, the next menu opens on home.
    _entry_screen = Screen::None;
    _SetNotification();
}

void GMMainMenu::Uninstall() {
    knGameMode::Uninstall();
    // The member is already null when the old root is removed, so a later Rebuild returns early
    // instead of using freed nodes.
    knScenix::SafeRemoveFromParent(std::exchange(_root, nullptr));
}

void GMMainMenu::Update(float dt) {
    knGameMode::Update(dt);
    // Keeps the static sub-pack in step with the page the player swiped to, so that a rebuild of
    // the grid opens on the same page.
    if (_screen == Screen::LevelSelection)
        _relevent_subpack = _pager.GetCurrentPage();
    _NoticeNewDrag(_scroller);
    _NoticeNewDrag(_pager);
    _cloud_ui.Update(dt);
}

void GMMainMenu::OnResolutionChange() {
    Background::Get->GenerateBackground(BackgroundType::Single, 0);
    Rebuild();
}

void GMMainMenu::Rebuild() {
    if (!_root)
        return;

    // A new layout would cut short the slide of a screen that is still leaving, before the end that hides it.
    _HideScreen(_packs, true);
    _HideScreen(_levels, true);

    _SetMainLayouts();
    // Entering the present screen again rebuilds its list or grid and sets up scrolling for the
    // new size, without a slide.
    _SetScreen(_screen, true);
}

void GMMainMenu::_SetNotification() {
    const knLoc& loc = *knLoc::Get;
    for (const Reminder& reminder : REMINDERS) {
        knNotifications::Get->Set(reminder.name, reminder.days * SECONDS_PER_DAY, loc.GetText("notificationtext"),
                                  REMINDER_CHANNEL, loc.GetText("daily_packs"));
    }
}
