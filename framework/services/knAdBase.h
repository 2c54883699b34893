#pragma once

#include "engine/system/Geometry.h"
#include "framework/services/knAdState.h"
#include "framework/services/knAdType.h"
#include "framework/services/knAdsEvent.h"

#include <optional>
#include <string>

/// One ad and the state machine that takes it from initialisation through loading and showing, and round again.
/// Callers only post requests, which wait for the state that can serve them. A subclass starts each operation and
/// tells how it ended.
class knAdBase {
public:
    static constexpr const char* ErrorSuccess = "Success";
    static constexpr const char* ErrorTimeout = "Timeout";

    explicit knAdBase(knAdType type);
    knAdBase(const knAdBase&) = delete;
    knAdBase& operator=(const knAdBase&) = delete;
    virtual ~knAdBase() = default;

    /// False when the ad is disabled.
    virtual bool Load();
    virtual void Show();

    /// For banners.
    void Hide();

    /// Drops a loading, loaded or failed ad. Posted requests stay.
    virtual void Unload();
    void GiveReward() { _reward_pending = true; }

    /// Steps the machine until it rests.
    virtual void Update(float dt);

    knAdType GetType() const { return _type; }

    /// The state that callers go by: the one forced from the debug page, or else the ad's own.
    knAdState _GetState() const;
    knAdState GetOwnState() const { return _state; }
    float GetTimeInState() const { return _time_in_state; }

    virtual engine::Rect GetBannerAdRect() const { return {}; }
    virtual std::string GetProviderFullName() const { return "unknown"; }

    virtual std::string DEBUG_ExtraInfo() const { return {}; }
    std::string DEBUG_Errors() const;

    const char* AdTypeStr() const { return AdTypeStr(_type); }
    static const char* AdTypeStr(knAdType type);
    static const char* _state_to_str(knAdState state);

    /// Records how an operation ended. The error comes from an ad network, so it is cleaned and cut first.
    static void Analytics(const std::string& type, const std::string& state, const std::string& error,
                          const std::string& provider);

protected:
    /// ErrorSuccess or an error text; nothing while the operation is under way.
    using Result = std::optional<std::string>;

    virtual void _SetState(knAdState state);

    virtual void _Initialize() {}
    virtual void _Load() = 0;

    /// Whether showing has started.
    virtual bool _Show() = 0;
    virtual bool _Hide() { return true; }

    virtual Result _InitializationComplete() = 0;
    virtual Result _AdLoaded() = 0;
    virtual Result _AdShowed() = 0;
    virtual bool _AdClosed() = 0;

    void _Event(knAdsEvent event) const;

    knAdState _state;

private:
    void _UpdateStateMachine(float dt);
    void _StepInitializing();
    void _StepLoading();
    void _StepLoaded();
    void _StepLaunched();
    void _StepShowing();

    /// Keeps and records the result of an operation, and tells whether it is a success.
    bool _Conclude(std::string& kept, std::string result);
    void _Analytics(const std::string& result) const;

    knAdType _type;
    bool _load_requested = false;
    bool _show_requested = false;
    bool _hide_requested = false;
    bool _reward_pending = false;
    float _time_in_state = 0;
    std::string _init_result;
    std::string _load_result;
    std::string _show_result;
};
