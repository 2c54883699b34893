/*
 * Files each callback under a new number and hands the request to a worker made on first use.
 * Answers, including the empty one for a refused URL, go through deliver() to the scheduler, which
 * runs the callback.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/HttpWorker.h"
#include "engine/system/Scheduler.h"

namespace engine {
namespace {

// curl is lenient: it would take the first word of "https:///path" for the host.
bool isWebLinkWithHost(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.starts_with(scheme))
            return url.size() > scheme.size() && url.find_first_of("/?#:", scheme.size()) != scheme.size();
    }
    return false;
}

} // namespace

HttpClient::HttpClient(Scheduler& scheduler) : _scheduler(scheduler) {}

HttpClient::~HttpClient() = default;

void HttpClient::get(const std::string& url, std::vector<std::string> headers,
                     std::function<void(const HttpResponse&)> done) {
    const int id = ++_last_id;
    _callbacks[id] = std::move(done);
    if (!isWebLinkWithHost(url)) {
        deliver(id, {});
        return;
    }
    if (!_worker)
        _worker = std::make_unique<HttpWorker>();
    _worker->start(
        {url, std::move(headers), _timeout, [this, id](HttpResponse response) { deliver(id, std::move(response)); }});
}

void HttpClient::waitForAnswers() {
    if (_worker)
        _worker->waitUntilIdle();
}

void HttpClient::deliver(int id, HttpResponse response) {
    _scheduler.post([this, id, response = std::move(response)] {
        // The entry is removed before the call, so the callback can start another request without
        // touching its own.
        if (const auto done = std::move(_callbacks.extract(id).mapped()))
            done(response);
    });
}

} // namespace engine
