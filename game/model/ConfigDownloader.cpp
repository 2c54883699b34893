/*
 * Fetches the configuration over HTTP and hands the accepted values to the callback given in
 * Setup. Update drives it: the first call sends a request, none goes out while one is in flight,
 * and a refused answer restarts the timer for another try. An accepted answer stops the asking
 * until ForceDownload. The server's time goes to Config directly, before the callback runs.
 */
#include "game/model/ConfigDownloader.h"

#include "framework/core/knGame.h"
#include "framework/core/knGenerics.h"
#include "framework/core/knNet.h"
#include "framework/save/knJson.h"
#include "game/model/Config.h"

#include <json/value.h>

namespace {

constexpr int HTTP_OK = 200;

} // namespace

ConfigDownloader::ConfigDownloader(std::string baseAddress)
    : knSingleton(this, "already an instance?"), _base_address(std::move(baseAddress)) {}

ConfigDownloader::~ConfigDownloader() {
    if (!Get)
        knLog::Error("already released?");
}

void ConfigDownloader::Setup(ConfigData::Params query, Callback callback) {
    _query = std::move(query);
    _callback = std::move(callback);
}

void ConfigDownloader::Update(float dt) {
    if (_done || _in_flight)
        return;
    // The first request is due at once, as the timer starts negative. After a refusal it counts
    // from 0: with steps of 4 s it reaches 12 in three updates, and the fourth asks again.
    if (_timer < 0 || _timer > RETRY_DELAY)
        _Download();
    else
        _timer += dt;
}

void ConfigDownloader::ForceDownload() {
    _timer = DUE_NOW;
    _done = false;
    _in_flight = false;
    Config::Get->_SetServerTime(Config::NO_SERVER_TIME);
}

void ConfigDownloader::_Download() {
    // Set before the request goes out, so that an answer given within the call to HTTP can still
    // clear it.
    _in_flight = true;

    std::string address = _base_address + "/kanvor/" + knGame::Get->GetGameShortName() + "/config";
    char separator = '?';
    for (const auto& [name, value] : _query) {
        address += knFormat("%c%s=%d", separator, name.c_str(), value);
        separator = '&';
    }
    knNet::Get->HTTP(address, _lifetime.Guard([this](int code, engine::Bytes& body) { _OnAnswer(code, body); }));
}

void ConfigDownloader::_OnAnswer(int responseCode, engine::Bytes& body) {
    _in_flight = false;
    if (responseCode == HTTP_OK && knGenerics::DecodeKN(body, knFileFormat::KNZ))
        _Accept(body);
    _timer = 0;
}

void ConfigDownloader::_Accept(const engine::Bytes& json) {
    _received.Clear();

    Json::Value answer;
    if (knJson::Parse(std::string(json.begin(), json.end()), answer) && answer.isObject()) {
        for (auto member = answer.begin(); member != answer.end(); ++member) {
            // Members that aren't whole numbers within the range of int are skipped one by one;
            // the rest still count.
            if (member->isInt())
                _received.params[member.name()] = member->asInt();
        }
        if (const Json::Value& time = knJson::Member(answer, "time"); time.isInt64())
            Config::Get->_SetServerTime(time.asInt64());
    }

    _done = true;
    if (_callback)
        _callback(_received);
}
