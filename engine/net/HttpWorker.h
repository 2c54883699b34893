#pragma once

#include "engine/net/HttpClient.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

/// The thread behind HttpClient. It runs all transfers side by side and can be woken at any moment, so a server that
/// keeps silent holds up neither another request nor the worker's end.
class HttpWorker {
public:
    struct Request {
        std::string url;
        std::vector<std::string> headers;
        std::chrono::milliseconds timeout;
        std::function<void(HttpResponse)> done; ///< Runs on the worker.
    };

    HttpWorker();
    ~HttpWorker();

    void start(Request request);
    void waitUntilIdle();

private:
    class Transfer;

    void run(const std::stop_token& stop);
    void startQueuedRequests();
    void finishTransfers();

    void* _multi;
    std::map<void*, std::unique_ptr<Transfer>> _transfers; ///< By curl's handle; only the thread touches them.

    std::mutex _mutex;
    std::condition_variable _finished;
    std::vector<Request> _queue;
    int _unfinished = 0;

    std::jthread _thread;
};

} // namespace engine
