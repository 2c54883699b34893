/*
 * Replaces the running game mode by another and loads the contents in between. The setters only
 * record a request; _UpdateSwitch notices that it differs from the current id, starts the switch,
 * drives the loader on each later call and finishes once the loader is done. The old mode is
 * removed before loading begins and the new one is created after it has ended.
 */
#include "framework/core/knGame.h"
#include "framework/core/knGameMode.h"
#include "framework/core/knLoadingAnimation.h"
#include "framework/debug/knDebug.h"

namespace {

constexpr int GAME_MODE_Z_ORDER = 0;

} // namespace

void knGame::SetGameModeId(int id) {
    // Asking for the running mode restarts it. With mode 3 running, a request for 3 sets the
    // current id to NO_GAME_MODE, so the two ids differ and _UpdateSwitch sees a switch to make.
    if (id == _game_mode_id)
        _game_mode_id = NO_GAME_MODE;
    _requested_id = id;
}

void knGame::SetGameModeId(int id, const knContentLoader::List& contents) {
    if (_loader.IsBusy())
        knLog::Error("can't change game mode right now with contents");
    _next_contents = contents;
    SetGameModeId(id);
}

void knGame::SetUnnumberedGameMode(std::function<knGameMode*()> create) {
    // Kept until _FinishSwitch calls it, possibly many updates later, so whatever the function
    // captures must live that long.
    _create_unnumbered = std::move(create);
    SetGameModeId(UNNUMBERED_GAME_MODE);
}

void knGame::_UpdateSwitch(float dt) {
    if (!_loader.IsBusy()) {
        // A request made during loading waits until the loader is idle again, and of several only
        // the last id counts.
        if (_requested_id != _game_mode_id)
            _StartSwitch();
        return;
    }

    _loader.Update(dt);
    if (_loading_animation)
        _loading_animation->Update(_loader.GetPercent());
    if (_loader.GetStatus() == knContentLoader::Status::Done)
        _FinishSwitch();
}

void knGame::_StartSwitch() {
    _game_mode_id = _requested_id;
    _loader.AddToUnload(_current_contents);
    _loader.AddToLoad(_next_contents);
    // The exchange also empties _next_contents, so a later switch by id alone does not load these
    // contents again.
    _current_contents = std::exchange(_next_contents, {});
    // Persistent contents are dropped from the list, which keeps the next switch from handing them
    // to AddToUnload.
    std::erase_if(_current_contents, [](const knContent* content) { return content->IsPersistent(); });
    _RemoveGameMode();

    // With nothing to load or unload, the new mode is in place before this call returns.
    if (!_loader.HasJobs()) {
        _FinishSwitch();
        return;
    }
    _loader.SetInited();
    if (_loading_animation)
        _loading_animation->FadeIn();
}

void knGame::_FinishSwitch() {
    if (_loading_animation)
        _loading_animation->FadeOut();
    _loader.SetIdle();

    _game_mode = _game_mode_id == UNNUMBERED_GAME_MODE ? _create_unnumbered() : CreateGameMode(_game_mode_id);
    // The id already counts as current, so after a null result the scene stays without a mode
    // until the next request.
    if (!_game_mode)
        return;
    _game_mode->setName("game mode");
    _scene->addChild(_game_mode, GAME_MODE_Z_ORDER, GAME_MODE_TAG);
}

void knGame::_RemoveGameMode() {
    // Two game modes may never exist at once, so this is the one node that the inspector may not keep.
    if (knDebug::Get)
        knDebug::Get->GetNavigator().Deselect(_game_mode);
    if (_game_mode)
        _game_mode->removeFromParent();
    _game_mode = nullptr;
}
