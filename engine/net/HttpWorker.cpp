/*
 * One thread drives curl's multi handle for all requests. start() puts a request in the queue and
 * wakes the thread, which turns it into a Transfer, lets curl work, passes each finished answer to
 * `done` and sleeps until something happens. The mutex guards the queue and the count of
 * unfinished requests; the transfers need no lock, as the destructor touches them only after the
 * thread has ended.
 */
#include "engine/net/HttpWorker.h"

#include "engine/system/Inflate.h"

#include <curl/curl.h>

#include <utility>

namespace engine {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
constexpr int LONGEST_SLEEP_MS = 60'000;

std::size_t appendToBody(char* data, std::size_t size, std::size_t count, void* bytes) {
    auto& body = *static_cast<Bytes*>(bytes);
    const std::size_t length = size * count;
    // The body never outgrows the limit, so the subtraction can't wrap. The error makes curl fail
    // the transfer, and finish() then reports status 0.
    if (length > MAX_PAYLOAD_SIZE - body.size())
        return CURL_WRITEFUNC_ERROR;
    body.insert(body.end(), data, data + length);
    return length;
}

} // namespace

/// One request for as long as curl works on it.
class HttpWorker::Transfer {
public:
    Transfer(CURLM* multi, Request request) : _multi(multi), _done(std::move(request.done)) {
        for (const std::string& header : request.headers)
            _headers = curl_slist_append(_headers, header.c_str());
        curl_easy_setopt(_handle, CURLOPT_URL, request.url.c_str());
        // curl copies the URL but not this list, which must outlive the handle's use of it.
        curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
        // Without this, abandoning a transfer waits for its name look-up.
        curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(_handle, CURLOPT_WRITEDATA, &_body);
        curl_multi_add_handle(_multi, _handle);
    }

    ~Transfer() {
        curl_multi_remove_handle(_multi, _handle);
        curl_easy_cleanup(_handle);
        curl_slist_free_all(_headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* getHandle() const { return _handle; }

    // A 404 with its page still counts as CURLE_OK and arrives with its status and body. After a
    // timeout, the part of the body that came is dropped.
    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        _done(result == CURLE_OK ? HttpResponse{static_cast<int>(status), std::move(_body)} : HttpResponse{});
    }

private:
    CURLM* _multi;
    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
    Bytes _body;
    std::function<void(HttpResponse)> _done;
};

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    // Started last, as run() uses the multi handle at once.
    _thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

HttpWorker::~HttpWorker() {
    _thread.request_stop();
    // Ends a poll under way, or makes the next one return at once if the thread is just short of
    // it.
    curl_multi_wakeup(_multi);
    _thread.join();
    // Each Transfer takes its handle out of the multi handle, so they must go before that is
    // cleaned up. Their `done` is not called.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void HttpWorker::start(Request request) {
    const std::scoped_lock lock(_mutex);
    _queue.push_back(std::move(request));
    ++_unfinished;
    curl_multi_wakeup(_multi);
}

// Must not be called from `done`, whose own request is still counted while it runs.
void HttpWorker::waitUntilIdle() {
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [this] { return _unfinished == 0; });
}

void HttpWorker::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        startQueuedRequests();
        int running = 0;
        curl_multi_perform(_multi, &running);
        finishTransfers();
        curl_multi_poll(_multi, nullptr, 0, LONGEST_SLEEP_MS, nullptr);
    }
}

void HttpWorker::startQueuedRequests() {
    const std::scoped_lock lock(_mutex);
    for (Request& request : std::exchange(_queue, {})) {
        auto transfer = std::make_unique<Transfer>(_multi, std::move(request));
        CURL* handle = transfer->getHandle();
        _transfers[handle] = std::move(transfer);
    }
}

void HttpWorker::finishTransfers() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        // The extracted node lives to the end of this statement, so the handle is freed only after
        // finish(). That invalidates `message`, which must not be read afterwards.
        _transfers.extract(message->easy_handle).mapped()->finish(message->data.result);
        // Locked only now, so `done` may call start(), and the count falls only once `done` has
        // returned.
        const std::scoped_lock lock(_mutex);
        --_unfinished;
        _finished.notify_all();
    }
}

} // namespace engine
