#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"
#include "game/model/ConfigData.h"
#include "game/model/ConfigDownloader.h"

#include <cstdint>
#include <map>
#include <string>

/// Whole-number parameters that a server can change without an update of the game. Each has a default; the values
/// that the server sent last are kept in the save and win over it.
class Config : public knManager, public knSingleton<Config> {
public:
    /// Identifiers of the server's settings for ads and for hints.
    static constexpr const char* ID_ADS = "_ID_ADS";
    static constexpr const char* ID_HINTS = "_ID_HINTS";
    /// 0 for no limit.
    static constexpr const char* REWARDED_ADS_PER_DAY = "REWARDED_ADS_PER_DAY";

    /// `endpoint` is the server's scheme and host. Without one, no connection is ever opened.
    explicit Config(std::string endpoint);
    ~Config() override;

    /// Sets up the defaults and names the analytics properties. It comes before the managers are installed.
    static void Init();

    static int GetParam(const std::string& name);

    /// From now on `saved` holds the values, and takes the server's answer.
    void Start(ConfigData& saved);
    void Update(float dt) override;

    /// The server's clock in seconds; 0 while it is unknown.
    std::int64_t Time() const;

    void DEBUG_SetParam(const std::string& name, int value);
    void DEBUG_ForceDownload();

private:
    friend class ConfigDownloader;

    static constexpr std::int64_t NO_SERVER_TIME = -1;

    void _SetServerTime(std::int64_t time);
    static void _SetUserProperties();

    static inline ConfigData::Params _defaults;
    /// Which parameter each analytics user property reports.
    static inline std::map<std::string, std::string> user_properties;

    ConfigDownloader _downloader;
    ConfigData* _saved = nullptr;
    std::int64_t _server_time = NO_SERVER_TIME;
    double _seconds_since_server_time = 0;
};
