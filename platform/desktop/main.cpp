/*
 * Describes the game to the desktop host as a set of callbacks, then hands control to the host
 * until the program ends. The callbacks refer to locals of main, which outlive the host's run.
 */
#include "framework/debug/knDebug.h"
#include "framework/ui/knButtonLayerSelector.h"
#include "framework/ui/knUIPopup.h"
#include "game/menus/GMMainMenu.h"
#include "game/model/Brox.h"
#include "game/model/SaveData.h"
#include "game/play/GMGame.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DesktopShell.h"

#include <optional>

namespace {

// The first match wins, so the order of the checks is the rule. A popup over a board gives Scroll
// while the input layer is above the base one; on the base layer the same popup falls through to
// Board.
PointerMode GetPointerMode() {
    if (knDebug::IsOverlayOpen())
        return PointerMode::Overlay;
    // A scroll is acted out by one finger, which would paint a board that no input layer shields.
    if (knUIPopup::IsAnyPopupOpened() &&
        knButtonLayerSelector::Get->GetCurrentLayer() > knButtonLayerSelector::BASE_LAYER)
        return PointerMode::Scroll;
    if (GMGame::Get)
        return PointerMode::Board;
    if (GMMainMenu::Get)
        return GMMainMenu::Get->GetScreen() == Screen::LevelSelection ? PointerMode::Page : PointerMode::Scroll;
    return PointerMode::None;
}

} // namespace

int main(int argc, char** argv) {
    DesktopAnalytics analytics;
    std::optional<DesktopShell> shell;

    DesktopProgram program{.title = "Brox", .version = BROX_VERSION, .pointer_mode = GetPointerMode};
    program.create = [&](const std::string& switches, const Folders& folders) {
        // The shell is in place before the game is constructed.
        shell.emplace(folders.cache, BROX_VERSION);
        return std::make_unique<Brox>(switches.c_str());
    };
    program.window_size = [] { return knGame::DefaultResolutionSize; };
    program.is_loading = [] { return knGame::Get->IsSwitchingGameMode(); };
    // The optional is dereferenced unchecked, so create has to have run by then.
    program.before_shutdown = [&] { shell->Stop(); };
    // Without save data there is nothing to lose, and the answer is no.
    program.lost_progress = [] { return SaveData::Main && SaveData::Main->HasLastSaveFailed(); };
    return DesktopHost::Main({argv + 1, argv + argc}, std::move(program));
}
