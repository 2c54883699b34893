/*
 * Creates the library's managers, keeps them in _library_managers and registers each with the game
 * through AddManager. The order of the type list is the order of both creation and registration,
 * so moving a name there changes when its manager comes to life. _DestroyGraphics takes a single
 * manager out of that list and destroys it ahead of the others.
 */
#include "framework/core/knAudio.h"
#include "framework/core/knGame.h"
#include "framework/core/knGenericsImpl.h"
#include "framework/core/knNet.h"
#include "framework/core/knProfiler.h"
#include "framework/debug/knDebug.h"
#include "framework/save/knSave.h"
#include "framework/services/knAds.h"
#include "framework/services/knAnalytics.h"
#include "framework/services/knCloudSave.h"
#include "framework/services/knConsent.h"
#include "framework/services/knFirebase.h"
#include "framework/services/knGPG.h"
#include "framework/services/knKochava.h"
#include "framework/services/knLeaderboards.h"
#include "framework/services/knMoreGames.h"
#include "framework/services/knNotifications.h"
#include "framework/services/knShare.h"
#include "framework/ui/knButtonLayerSelector.h"
#include "framework/ui/knGraphics.h"
#include "framework/ui/knInput.h"
#include "framework/ui/knSwipes.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUIPopup.h"

namespace {

template <class... Managers>
std::vector<std::unique_ptr<knManager>> MakeInOrder() {
    // The fold over the comma runs from left to right, so a manager is fully constructed before
    // the constructor of the next one starts.
    std::vector<std::unique_ptr<knManager>> managers;
    (managers.push_back(std::make_unique<Managers>()), ...);
    return managers;
}

} // namespace

void knGame::_CreateLibraryManagers() {
    // The member is assigned after the last constructor has returned; a constructor that looked
    // into _library_managers would not find its predecessors there.
    _library_managers =
        MakeInOrder<knGenericsImpl, knSave, knDebug, knUI, knButtonLayerSelector, knGraphics, knAudio, knCloudSave,
                    knGPG, knInput, knSwipes, knProfiler, knConsent, knFirebase, knAnalytics, knKochava, knAds, knNet,
                    knMoreGames, knNotifications, knShare, knLeaderboards>();
    // The vector keeps the ownership and AddManager gets a plain pointer.
    for (const auto& manager : _library_managers)
        AddManager(manager.get());
}

void knGame::_DestroyGraphics() {
    // Held as a knManager pointer, so that it compares with the entries. When there is no
    // knGraphics, it is null and matches none of them; otherwise erasing the entry deletes the
    // manager.
    const knManager* graphics = knGraphics::Get;
    std::erase_if(_library_managers, [&](const auto& manager) { return manager.get() == graphics; });
}

void knGame::_ClosePopups() {
    knUIPopup::ForceCloseAllPopups();
}
