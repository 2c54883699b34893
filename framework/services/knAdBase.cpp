/*
 * Runs the life of one ad as a state machine. Load, Show and Hide only set request flags; Update
 * steps the machine, which consumes a flag in the state that can serve it and polls the subclass
 * for the outcome of each operation. Failures wait out a delay and start again from
 * initialisation, as does an ad that was shown and closed. Results go to analytics, and events go
 * to knAds.
 */
#include "framework/services/knAdBase.h"

#include "framework/core/knGame.h"
#include "framework/core/knGenerics.h"
#include "framework/services/knAds.h"
#include "framework/services/knAnalytics.h"

#include <array>
#include <utility>

namespace {

// These limits are compared with the time in the current state, in the unit of Update's dt.
constexpr float RETRY_DELAY = 30;
constexpr float LAUNCH_TIMEOUT = 100;
constexpr float CLOSE_TIMEOUT = 180;

// Every step counts the whole frame time, so after a frame longer than the retry delay an ad that fails at once would
// go round for ever. No real chain of transitions comes near this.
constexpr int MAX_STEPS_PER_UPDATE = 32;

constexpr std::size_t MAX_ERROR_LENGTH = 31;

// Both tables are indexed by the enum's number, so their order must follow the enums.
constexpr std::array TYPE_NAMES = {"interstitial", "rewarded", "banner"};
constexpr std::array STATE_NAMES = {"DISABLED",   "FAILURE",   "TO_INITIALIZE", "INITIALIZING", "INITIALIZED",
                                    "LOADING_AD", "LOADED_AD", "LAUNCHED_AD",   "SHOWING_AD",   "SHOWED_AD"};

std::optional<knAdState> ForcedState() {
    return knAds::Get ? knAds::Get->GetForcedState() : std::nullopt;
}

// Update does nothing for a Disabled ad, so one that starts that way stays there unless a subclass
// changes its state.
knAdState InitialState(knAdType type) {
    return knGame::_googleplay_instant && type == knAdType::Interstitial ? knAdState::Disabled
                                                                         : knAdState::ToInitialize;
}

} // namespace

knAdBase::knAdBase(knAdType type) : _state(InitialState(type)), _type(type) {}

// True means only that the request is posted. It is consumed in Initialized, so one posted during
// a show serves the next round.
bool knAdBase::Load() {
    if (_state == knAdState::Disabled && !ForcedState())
        return false;
    _load_requested = true;
    return true;
}

// An ad already on screen gets no request, which would otherwise show the next one unasked.
// Clearing the hide request lets Show cancel a Hide that has not been served yet.
void knAdBase::Show() {
    if (_GetState() != knAdState::ShowingAd)
        _show_requested = true;
    _hide_requested = false;
}

void knAdBase::Hide() {
    if (_type != knAdType::Banner)
        knLog::Error("invalid type");
    if (_GetState() == knAdState::ShowingAd)
        _hide_requested = true;
    // A banner that is still loading must not appear after it was hidden.
    _show_requested = false;
}

// An ad that is launched or on screen is left to finish.
void knAdBase::Unload() {
    if (_state == knAdState::Failure || _state == knAdState::LoadingAd || _state == knAdState::LoadedAd)
        _SetState(knAdState::ToInitialize);
}

// Several transitions can happen in one call: if the subclass has its results ready, ToInitialize
// can reach LoadingAd within a single frame. The first step that leaves the state unchanged ends
// the loop.
void knAdBase::Update(float dt) {
    if (_state == knAdState::Disabled)
        return;
    for (int step = 0; step < MAX_STEPS_PER_UPDATE; ++step) {
        const knAdState before = _state;
        _UpdateStateMachine(dt);
        if (_state == before)
            return;
    }
}

knAdState knAdBase::_GetState() const {
    return ForcedState().value_or(_state);
}

std::string knAdBase::DEBUG_Errors() const {
    return "I:" + _init_result + " L:" + _load_result + " S:" + _show_result;
}

const char* knAdBase::AdTypeStr(knAdType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < TYPE_NAMES.size() ? TYPE_NAMES[index] : "??";
}

const char* knAdBase::_state_to_str(knAdState state) {
    const auto index = static_cast<std::size_t>(state);
    return index < STATE_NAMES.size() ? STATE_NAMES[index] : "(unknown)";
}

void knAdBase::Analytics(const std::string& type, const std::string& state, const std::string& error,
                         const std::string& provider) {
    if (!knAnalytics::Get)
        return;
    // Cut after cleaning, so the limit applies to the text that is sent.
    const std::string cleaned = knGenerics::Sanitize(error).substr(0, MAX_ERROR_LENGTH);
    knAnalytics::Get->AddEvent("ads2", "ad_type", type, "ad_state", state, "error", cleaned, "provider", provider);
}

// Restarts the clock that the retry delay and the timeouts go by; assigning _state directly would
// carry over the old time.
void knAdBase::_SetState(knAdState state) {
    _state = state;
    _time_in_state = 0;
}

void knAdBase::_Event(knAdsEvent event) const {
    if (knAds::Get)
        knAds::Get->Notify(_type, event);
}

void knAdBase::_UpdateStateMachine(float dt) {
    _time_in_state += dt;
    switch (_state) {
    case knAdState::Disabled:
        break;
    case knAdState::Failure:
        if (_time_in_state > RETRY_DELAY)
            _SetState(knAdState::ToInitialize);
        break;
    case knAdState::ToInitialize:
        _Initialize();
        _SetState(knAdState::Initializing);
        break;
    case knAdState::Initializing:
        _StepInitializing();
        break;
    case knAdState::Initialized:
        if (std::exchange(_load_requested, false)) {
            _Load();
            _SetState(knAdState::LoadingAd);
        }
        break;
    case knAdState::LoadingAd:
        _StepLoading();
        break;
    case knAdState::LoadedAd:
        _StepLoaded();
        break;
    case knAdState::LaunchedAd:
        _StepLaunched();
        break;
    case knAdState::ShowingAd:
        _StepShowing();
        break;
    case knAdState::ShowedAd:
        _Event(knAdsEvent::ClosedAd);
        _SetState(knAdState::ToInitialize);
        break;
    }
    // Runs after the switch in whichever state the ad is. A reward posted while the ad is showing
    // therefore goes out before ClosedAd, which takes a later step. Several GiveReward calls
    // before a step count as one.
    if (std::exchange(_reward_pending, false))
        _Event(knAdsEvent::Reward);
}

void knAdBase::_StepInitializing() {
    if (const Result result = _InitializationComplete())
        _SetState(_Conclude(_init_result, *result) ? knAdState::Initialized : knAdState::Failure);
}

void knAdBase::_StepLoading() {
    if (const Result result = _AdLoaded())
        _SetState(_Conclude(_load_result, *result) ? knAdState::LoadedAd : knAdState::Failure);
}

// The request is used up even when _Show declines, and the ad then stays loaded until the next
// Show. A banner skips LaunchedAd, so it sends no FullscreenAdVisible event.
void knAdBase::_StepLoaded() {
    if (std::exchange(_show_requested, false) && _Show())
        _SetState(_type == knAdType::Banner ? knAdState::ShowingAd : knAdState::LaunchedAd);
}

void knAdBase::_StepLaunched() {
    const Result result = _AdShowed();
    if (!result && _time_in_state <= LAUNCH_TIMEOUT)
        return;
    // A result that arrives in the same step as the timeout still counts; ErrorTimeout stands in
    // only when there is none.
    if (_Conclude(_show_result, result.value_or(ErrorTimeout))) {
        _Event(knAdsEvent::FullscreenAdVisible);
        _SetState(knAdState::ShowingAd);
    } else {
        _SetState(knAdState::Failure);
    }
}

void knAdBase::_StepShowing() {
    if (_type == knAdType::Banner) {
        if (std::exchange(_hide_requested, false)) {
            _Hide();
            // The banner stays loaded, so it can be shown again without a new Load.
            _SetState(knAdState::LoadedAd);
        }
    } else if (_AdClosed()) {
        _SetState(knAdState::ShowedAd);
    } else if (_time_in_state > CLOSE_TIMEOUT) {
        // This way out bypasses ShowedAd, so no ClosedAd event is sent.
        _SetState(knAdState::Failure);
    }
}

// Must run before the state changes, because _Analytics reports _state as the operation that
// ended. The callers ensure this by passing its outcome to _SetState or branching on it first.
bool knAdBase::_Conclude(std::string& kept, std::string result) {
    kept = std::move(result);
    _Analytics(kept);
    return kept == ErrorSuccess;
}

void knAdBase::_Analytics(const std::string& result) const {
    Analytics(AdTypeStr(), _state_to_str(_state), result, GetProviderFullName());
}
