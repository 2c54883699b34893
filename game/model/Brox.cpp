/*
 * Ties the game to the library's life cycle. The constructor hands over the background, the
 * loading indicator and the start-up contents; `Init` registers the other managers, sets what the
 * library reads, starts it, and then sets up the save and what depends on running services. After
 * that, updates add play time, messages get their sound, and going to the background writes the
 * save. The managers are members passed by address, so the library must let go of them before they
 * are destroyed.
 */
#include "game/model/Brox.h"

#include "engine/system/Director.h"
#include "framework/core/knAudio.h"
#include "framework/core/knDeployment.h"
#include "framework/debug/knDebug.h"
#include "framework/services/knAds.h"
#include "framework/services/knAnalytics.h"
#include "framework/services/knConsent.h"
#include "framework/services/knLeaderboards.h"
#include "framework/ui/knUIPopup.h"
#include "framework/ui/knUIType.h"
#include "game/debug/Debug.h"
#include "game/menus/GMMainMenu.h"
#include "game/model/ContrastParams.h"
#include "game/model/SaveData.h"
#include "game/play/GMGame.h"

using namespace engine;

namespace {

constexpr const char* INSTANT_PROPERTY = "pass_instant";
constexpr int INSTANT_PROPERTY_SLOT = 2;

constexpr Color4B CLEAR_COLOR{10, 40, 72, OPAQUE};
constexpr Color4B POPUP_BACKDROP{0, 0, 0, 180};

constexpr ContrastParams NORMAL_CONTRAST{.mark_opacity = 200,
                                         .number_opacity = 200,
                                         .number_offset = 0,
                                         .color = WHITE,
                                         .number_scale = 1.2f,
                                         .font_index = GRID_NUMBERS_FONT};
constexpr ContrastParams HIGH_CONTRAST{.mark_opacity = OPAQUE,
                                       .number_opacity = OPAQUE,
                                       .number_offset = -0.05f,
                                       .color = BLACK,
                                       .number_scale = 1,
                                       .font_index = LEVEL_NUMBERS_FONT};

// A type without a case of its own gives `None`.
SoundType GetFeedbackSound(knUIType sender) {
    switch (sender) {
    case knUIType::Advance:
        return SoundType::ButtonAdvance;
    case knUIType::Back:
        return SoundType::ButtonBack;
    case knUIType::Normal:
        return SoundType::ButtonNormal;
    case knUIType::Popup:
        return SoundType::OpenPopup;
    default:
        return SoundType::None;
    }
}

} // namespace

Brox::Brox(const char* args) : Brox(args, knDeployment::CONFIG_ENDPOINT) {}

Brox::Brox(const char* args, std::string configEndpoint)
    : knGame(args), _debug(std::make_unique<Debug>()), _config(std::move(configEndpoint)) {
    AddManager(&_background);
    SetLoadingAnimation(&_loading_indicator);
    SetGameModeId(GAME_MODE_MAIN_MENU, _CreateStartupContents());
}

Brox::~Brox() {
    // Called here because the members still exist in this body; by the time the base destructor
    // runs, the managers and the save are gone.
    knGame::Term();
    GMMainMenu::ResetStatics();
    // Statics outlive this object, so they are emptied for a possible next one.
    ContrastParams::Normal = ContrastParams::High = {};
}

void Brox::Init() {
    _ReadAhead();
    AddManager(_debug.get());
    AddManager(&_config);
    AddManager(&_ads);
    AddManager(&_achievements);

    // The library's managers read these as they are installed.
    Config::Init();
    knAnalytics::CreateUserProperty(INSTANT_PROPERTY_SLOT, INSTANT_PROPERTY);
    knAnalytics::GAMEANALYTICS_GAME_KEY = knDeployment::ANALYTICS_GAME_KEY;
    knAnalytics::GAMEANALYTICS_SECRET_KEY = knDeployment::ANALYTICS_SECRET_KEY;
    knConsent::SetMustAskCallback([] { return false; });

    // The settings above have to be in place before this call, while the services reached through
    // `Get` below are used only after it.
    knGame::Init();

    knLeaderboards::Get->InitLeaderboards({knDeployment::LEADERBOARD_ID});
    knAudio::Get->KeepOtherMusicsPlaying();
    // Null until this point, which is why `onEnterBackground` checks it.
    _save_data = std::make_unique<SaveData>();
    _save_data->SetAsMain();
    _AddLocReplacements();
    knDebug::Get->AddDebug(
        "SaveData", [this] { _save_data_page.ImGui(); }, "Game", true);
    // The listener refers to this object and its `_ads`, so it must not be called once they are
    // destroyed.
    knAds::Get->SetListener([this](knAdType type, knAdsEvent event) { Ads::AdsCallback(type, event, _ads); });

    Director::get().setClearColor(Color4F::from(CLEAR_COLOR));
    knUIPopup::DEFAULT_FULLSCREEN_BG_COLOR = POPUP_BACKDROP;
    ContrastParams::Normal = NORMAL_CONTRAST;
    ContrastParams::High = HIGH_CONTRAST;
}

void Brox::Update(float dt) {
    // Relies on `Init` having created the save. Time counts on every screen, not just during play.
    _save_data->AddPlayTime(dt);
    knGame::Update(dt);
}

knGameMode* Brox::CreateGameMode(int id) {
    switch (id) {
    case GAME_MODE_MAIN_MENU:
        return make<GMMainMenu>();
    case GAME_MODE_GAME:
        return make<GMGame>();
    default:
        // Ids other than the game's two screens are left to the library.
        return knGame::CreateGameMode(id);
    }
}

// The library handles the message first; the sound follows whether or not anything handled it.
bool Brox::UICallback(const std::string& message, knUIType type) {
    const bool handled = knGame::UICallback(message, type);
    Sounds::Play(GetFeedbackSound(type));
    // The counter's popup opens on either screen, and closing it is all that its button has to do.
    return handled || message == "LevelCounter:ok";
}

void Brox::onEnterBackground() {
    knGame::onEnterBackground();
    // The `Ref` keeps the mode alive during the call. The mode goes first, so that whatever it
    // puts into the save is included in the write below.
    if (const Ref<knGameMode> mode = GetGameMode())
        mode->OnEnterBackground();
    if (_save_data)
        _save_data->SaveGame();
}

std::string Brox::GetAndroidPackage() const {
    return knDeployment::PACKAGE_ID;
}

void Brox::UpdateInstantProperty() {
    // Does nothing without analytics. With it, `SaveData::Main` must already be set.
    if (knAnalytics::Get)
        knAnalytics::Get->SetUserProperty(INSTANT_PROPERTY, SaveData::Main->google_play_instant);
}
