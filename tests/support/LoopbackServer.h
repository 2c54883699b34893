#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// An HTTP server on a free port of 127.0.0.1 that serves one request a connection.
class LoopbackServer {
public:
    /// Gets the request's head and returns the whole answer, or nothing to keep the client waiting for ever. Runs on
    /// the server's thread.
    using Handler = std::function<std::optional<std::string>(const std::string& request)>;

    explicit LoopbackServer(Handler handler);

    /// Gives every request the same answer.
    LoopbackServer(int status, const std::string& body);

    ~LoopbackServer();

    static std::string Answer(int status, const std::string& body);

    /// "http://127.0.0.1:port" and the path.
    std::string Url(const std::string& path = "") const;

    /// The heads of the requests so far, once there are at least `atLeast` of them.
    std::vector<std::string> Requests(std::size_t atLeast = 0);

private:
    void _Serve();

    Handler _handler;
    int _listener;
    int _port = 0;
    std::mutex _mutex;
    std::condition_variable _request_came;
    std::vector<std::string> _requests;
    std::thread _thread;
};
