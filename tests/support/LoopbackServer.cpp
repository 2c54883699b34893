/*
 * Accepts connections one after another on a thread of its own. Each request's head is recorded
 * under the mutex and announced before the handler is asked, so Requests also sees those that get
 * no answer. The constructor listens before it starts the thread, and the destructor shuts the
 * listener down to end the loop, then joins the thread before it closes the socket.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

std::string ReadHead(int connection) {
    std::string head;
    // Reads byte by byte so as to stop right after the blank line; a body stays unread. If the
    // client hangs up early, the head is what came until then.
    for (char letter = 0; !head.ends_with("\r\n\r\n") && recv(connection, &letter, 1, 0) == 1;)
        head += letter;
    return head;
}

} // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : _handler(std::move(handler)), _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays zero, which lets the system pick a free one; getsockname then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_listener, generic, length) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &length) != 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    _port = ntohs(address.sin_port);
    _thread = std::thread(&LoopbackServer::_Serve, this);
}

LoopbackServer::LoopbackServer(int status, const std::string& body)
    : LoopbackServer([answer = Answer(status, body)](const std::string&) { return answer; }) {}

LoopbackServer::~LoopbackServer() {
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

std::string LoopbackServer::Answer(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<std::string> LoopbackServer::Requests(std::size_t atLeast) {
    std::unique_lock lock(_mutex);
    // There is no time limit: too few requests keep the caller here.
    _request_came.wait(lock, [&] { return _requests.size() >= atLeast; });
    return _requests;
}

void LoopbackServer::_Serve() {
    std::vector<int> unanswered;
    for (int connection = 0; (connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const std::string request = ReadHead(connection);
        {
            const std::scoped_lock lock(_mutex);
            _requests.push_back(request);
        }
        _request_came.notify_all();

        if (const std::optional<std::string> answer = _handler(request)) {
            send(connection, answer->data(), answer->size(), MSG_NOSIGNAL);
            close(connection);
        } else {
            // Kept open until the server stops, since closing it would end the client's wait.
            unanswered.push_back(connection);
        }
    }
    for (const int connection : unanswered)
        close(connection);
}
