#pragma once

#include "engine/system/Files.h"
#include "framework/core/knLifetime.h"
#include "framework/core/knSingleton.h"
#include "game/model/ConfigData.h"

#include <functional>
#include <string>

/// Asks the configuration endpoint for its values, again and again until an answer is accepted.
class ConfigDownloader : public knSingleton<ConfigDownloader> {
public:
    using Callback = std::function<void(const ConfigData& received)>;

    /// Seconds from a refused answer to the next request.
    static constexpr float RETRY_DELAY = 10;

    /// `baseAddress` is the endpoint's scheme and host.
    explicit ConfigDownloader(std::string baseAddress);
    ~ConfigDownloader();

    void Setup(ConfigData::Params query, Callback callback);
    void Update(float dt);

    /// Forgets the accepted answer and its server time, so that the next update asks again.
    void ForceDownload();

private:
    static constexpr float DUE_NOW = -1;

    void _Download();
    void _OnAnswer(int responseCode, engine::Bytes& body);
    void _Accept(const engine::Bytes& json);

    std::string _base_address;
    ConfigData::Params _query;
    ConfigData _received;
    Callback _callback;
    float _timer = DUE_NOW;
    bool _done = false;
    bool _in_flight = false;
    knLifetime _lifetime;
};
