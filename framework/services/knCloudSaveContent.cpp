/*
 * Works out its state afresh at Load and at each LoadUpdate, so it turns to Loaded once no load is
 * pending or running, the backend is disconnected or MAX_WAIT has passed.
 */
#include "framework/services/knCloudSaveContent.h"

#include "framework/core/knGame.h"
#include "framework/services/knCloudSave.h"

namespace {

constexpr float MAX_WAIT = 3;

} // namespace

void knCloudSaveContent::Load() {
    knContent::Load();
    _UpdateState();
}

void knCloudSaveContent::LoadUpdate(float dt) {
    knContent::LoadUpdate(dt);
    _UpdateState();
}

void knCloudSaveContent::_UpdateState() {
    _state = _IsWorthWaiting() ? State::Loading : State::Loaded;
}

bool knCloudSaveContent::_IsWorthWaiting() const {
    if (!knGame::_googleplay_instant || GetTimeSpent() > MAX_WAIT)
        return false;
    const knCloudSaveInterface* backend = knCloudSave::Get->GetBackend();
    // A pending load has not reached the backend yet, so IsLoading alone would miss it.
    return backend && !backend->IsDisconnected() && (knCloudSave::Get->IsLoadPending() || backend->IsLoading());
}
