#pragma once

#include "engine/system/Files.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace engine {

class HttpWorker;
class Scheduler;

struct HttpResponse {
    int status = 0; ///< 0 when no whole answer came.
    Bytes body;
};

/// Sends HTTP and HTTPS requests from a worker thread, which never delays the program's exit.
class HttpClient {
public:
    explicit HttpClient(Scheduler& scheduler);

    /// Abandons the requests under way; their callbacks never run.
    ~HttpClient();

    /// `headers` are whole lines. `done` runs once, from the main-thread queue. A link without a host fails without
    /// opening a connection.
    void get(const std::string& url, std::vector<std::string> headers, std::function<void(const HttpResponse&)> done);

    /// How long each later request may take from start to end.
    void setTimeout(std::chrono::milliseconds timeout) { _timeout = timeout; }

    /// Blocks until every request has been answered or has failed, so that the next frame runs their callbacks.
    void waitForAnswers();

private:
    void deliver(int id, HttpResponse response);

    Scheduler& _scheduler;
    std::chrono::milliseconds _timeout = std::chrono::seconds(30);
    int _last_id = 0;
    // Callbacks may hold counted objects, so they stay on the main thread and only their ids travel.
    std::map<int, std::function<void(const HttpResponse&)>> _callbacks;
    std::unique_ptr<HttpWorker> _worker;
};

} // namespace engine
