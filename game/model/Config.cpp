/*
 * Answers the game's whole-number parameters and keeps the server's clock. Init must run before
 * any lookup, since GetParam works from the defaults it fills. Start then binds the saved values
 * and sets up the downloader, whose answer is merged into that save and reported to analytics;
 * until then Update sends no request. The downloader sets the clock through _SetServerTime, and
 * Update advances it by the frame times.
 */
#include "game/model/Config.h"

#include "framework/services/knAnalytics.h"

#include <limits>

namespace {

constexpr const char* ADS_PROPERTY = "ads_config";
constexpr int ADS_PROPERTY_SLOT = 0;

} // namespace

Config::Config(std::string endpoint) : knSingleton(this, "already config"), _downloader(std::move(endpoint)) {}

Config::~Config() {
    if (!Get)
        knLog::Error("destroying inexisting singleton Config");
    _defaults.clear();
    user_properties.clear();
}

void Config::Init() {
    _defaults = {
        {ID_ADS, 0},
        {REWARDED_ADS_PER_DAY, 0},
        {"INTERSTITIAL_ADS_PER_DAY", 5},
        {"GAME_TIME_BEFORE_FIRST_AD", 10},
        {"LEVELS_PLAYED_BEFORE_FIRST_AD", 2},
        {"GAME_TIME_BETWEEN_ADS", 10},
        {"LEVELS_PLAYED_BETWEEN_ADS", 2},
        {ID_HINTS, 0},
    };
    user_properties = {{ADS_PROPERTY, ID_ADS}};
    knAnalytics::CreateUserProperty(ADS_PROPERTY_SLOT, ADS_PROPERTY);
}

int Config::GetParam(const std::string& name) {
    if (_defaults.empty())
        knLog::Error("must call Config::Init early to set up defauls and custom dimensions");

    const auto byDefault = _defaults.find(name);
    if (byDefault == _defaults.end())
        knLog::Error("could not find key in array");

    // A saved value wins even when it is 0. Before Start, or without an instance, the default
    // serves.
    if (Get && Get->_saved && Get->_saved->params.contains(name))
        return Get->_saved->params.at(name);
    return byDefault == _defaults.end() ? 0 : byDefault->second;
}

void Config::Start(ConfigData& saved) {
    _saved = &saved;
    _SetUserProperties();

    ConfigData::Params query;
    // Only the parameters reported to analytics go into the request: here just ID_ADS, with its
    // saved value or 0.
    for (const auto& [property, param] : user_properties)
        query[param] = GetParam(param);

    _downloader.Setup(std::move(query), [this](const ConfigData& received) {
        _saved->Merge(received, _defaults);
        _SetUserProperties();
    });
}

void Config::Update(float dt) {
    if (_server_time >= 0)
        _seconds_since_server_time += dt;
    if (_saved)
        _downloader.Update(dt);
}

std::int64_t Config::Time() const {
    // This also keeps the subtraction below from overflowing, which a negative _server_time would
    // cause.
    if (_server_time < 0)
        return 0;
    // The server may send any number, so the sum stops at the largest.
    const std::int64_t room = std::numeric_limits<std::int64_t>::max() - _server_time;
    return _server_time + std::min(static_cast<std::int64_t>(_seconds_since_server_time), room);
}

void Config::DEBUG_SetParam(const std::string& name, int value) {
    if (_saved)
        _saved->params[name] = value;
}

void Config::DEBUG_ForceDownload() {
    // Makes the timer due, so that the Update(0) after it sends the request at once, without
    // waiting for a frame.
    _downloader.ForceDownload();
    _downloader.Update(0);
}

void Config::_SetServerTime(std::int64_t time) {
    _server_time = time;
    _seconds_since_server_time = 0;
}

void Config::_SetUserProperties() {
    if (!knAnalytics::Get)
        return;
    for (const auto& [property, param] : user_properties) {
        // A parameter at 0, the default of ID_ADS, sets no property.
        if (const int value = GetParam(param); value != 0)
            knAnalytics::Get->SetUserProperty(property, value);
    }
}
