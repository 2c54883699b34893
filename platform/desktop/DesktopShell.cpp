/*
 * Answers the game's platform requests with replies worked out from the request alone. Callers
 * append to a queue under the mutex; one worker thread takes the requests in order, finds the
 * replies by channel and then by command, which is the first text, and passes them to the
 * receiver. A request that matches nothing gets no call back.
 */
#include "platform/desktop/DesktopShell.h"

#include "framework/core/knGame.h"
#include "framework/services/knAdBase.h"

namespace {

using Texts = knShell::Texts;
using Replies = std::vector<Texts>;

constexpr const char* NOT_SIGNED_IN = "Not signed in";

Replies AnswerPlayGames(const std::string& command) {
    if (command == "Install" || command == "Connect")
        return {Texts{"connected", "false"}};
    if (command == "SaveGame")
        return {Texts{"Saved", NOT_SIGNED_IN}};
    if (command == "LoadGame")
        return {Texts{"Loaded", NOT_SIGNED_IN, ""}};
    if (command == "knAchievements_FetchAll")
        return {Texts{"AchievementsFetched"}};
    return {};
}

Replies AnswerConsent(const std::string& command) {
    // Each Texts becomes a call of its own, so "init" is answered twice, in this order.
    if (command == "init")
        return {Texts{"loaded"}, Texts{"form_not_required"}};
    if (command == "force_show")
        return {Texts{"form_not_required"}};
    return {};
}

Replies AnswerAdAdapter(const std::string& command, const std::string& adType) {
    if (command == "global_init")
        return {Texts{"global_inited", knAdBase::ErrorSuccess}};
    if (command == "init")
        return {Texts{"inited", adType, knAdBase::ErrorSuccess}};
    // Starting up succeeds and only loading fails: "load" with "banner" is answered by "loaded",
    // "banner", "NoFill" and an empty text.
    if (command == "load")
        return {Texts{"loaded", adType, "NoFill", ""}};
    if (command == "show")
        return {Texts{"showed", adType, "NotLoaded"}};
    return {};
}

/// Replies go back under the name of the request's channel.
Replies Answer(const std::string& channel, const Texts& texts) {
    if (texts.empty())
        return {};
    if (channel == "knGPG")
        return AnswerPlayGames(texts[0]);
    if (channel == "knConsent")
        return AnswerConsent(texts[0]);
    if (channel.starts_with("knAds"))
        return AnswerAdAdapter(texts[0], texts.size() > 1 ? texts[1] : std::string());
    // With no store to override them, the configuration is the defaults that were sent.
    if (channel == "knConfig")
        return {texts};
    return {};
}

} // namespace

DesktopShell::DesktopShell(const std::string& cacheDir, const std::string& versionName)
    : DesktopShell(cacheDir, versionName,
                   [](const std::string& name, const Texts& texts) { knGame::CallFromPlatform(name, texts); }) {}

DesktopShell::DesktopShell(const std::string& cacheDir, const std::string& versionName, Receiver receiver)
    : _receiver(std::move(receiver)), _thread([this](const std::stop_token& stop) { _Serve(stop); }) {
    // The worker is already started, but these two calls are made on the constructing thread,
    // before the caller has a shell to send requests to.
    _receiver("cachedir", {cacheDir});
    _receiver("version_name", {versionName});
}

void DesktopShell::Stop() {
    _thread.request_stop();
    // A second call finds nothing to join and returns. A reply's receiver must not call this,
    // because it runs on the very thread that is joined.
    if (_thread.joinable())
        _thread.join();
}

void DesktopShell::CallFromCPP(const std::string& channel, const std::string& text) {
    CallFromCPP(channel, Texts{text});
}

void DesktopShell::CallFromCPP(const std::string& channel, const Texts& texts) {
    const std::scoped_lock lock(_mutex);
    _requests.push_back({channel, texts});
    _request_arrived.notify_one();
}

void DesktopShell::_Serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // Once a stop is requested, the wait returns whether the queue still holds anything, so three
    // waiting requests are served before the loop ends.
    while (_request_arrived.wait(lock, stop, [this] { return !_requests.empty(); })) {
        const Request request = std::move(_requests.front());
        _requests.pop_front();
        // The receiver runs without the lock, so it can send a new request from within a reply
        // without a deadlock. The request was moved out first because the queue may change
        // meanwhile.
        lock.unlock();
        for (const Texts& reply : Answer(request.channel, request.texts))
            _receiver(request.channel, reply);
        lock.lock();
    }
}
