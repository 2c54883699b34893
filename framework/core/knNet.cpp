#include "framework/core/knNet.h"

#include "engine/net/HttpClient.h"
#include "engine/system/Director.h"
#include "framework/core/knGame.h"

/// A request, from its sending until its callback has run.
class _knNetCbk {
public:
    explicit _knNetCbk(knNet::Callback callback) : _callback(std::move(callback)) {}

    bool IsDone() const { return _done; }

    void OnResponse(const engine::HttpResponse& response) {
        _response = response;
        _done = true;
    }

    void Run() {
        _callback(_response.status, _response.body);
        _done = false;
    }

private:
    knNet::Callback _callback;
    engine::HttpResponse _response;
    bool _done = false;
};

knNet::~knNet() {
    if (!Get)
        knLog::Error("double destroy knNet");
}

void knNet::HTTP(const std::string& url, Callback callback) {
    std::vector<std::string> headers;
    if (knGame::Get)
        headers.push_back("User-Agent: " + knGame::Get->GetGameShortName() + ' ' + knGame::GetPlatformShortName());

    // The client may answer after this manager has gone, and its records with it.
    const std::weak_ptr record = _pending.emplace_back(std::make_shared<_knNetCbk>(std::move(callback)));
    engine::Director::get().getHttp().get(url, std::move(headers), [record](const engine::HttpResponse& response) {
        if (const auto pending = record.lock())
            pending->OnResponse(response);
    });
}

void knNet::Update(float) {
    // A callback may make a new request, so the walk is over a copy.
    for (const auto& record : std::vector(_pending)) {
        if (!record->IsDone())
            continue;
        record->Run();
        std::erase(_pending, record);
    }
}
