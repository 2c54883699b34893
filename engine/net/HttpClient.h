#pragma once

#include "engine/system/Files.h"

#include <functional>

namespace engine {

struct HttpResponse {
    int status = 0; ///< 0 when no whole answer came.
    Bytes body;
};

/// Sends HTTP and HTTPS requests from a worker thread, which never delays the program's exit.
class HttpClient {
public:
    /// `headers` are whole lines. `done` runs once, from the main-thread queue. A link without a host fails without
    /// opening a connection.
    void get(const std::string& url, std::vector<std::string> headers, std::function<void(const HttpResponse&)> done);
};

} // namespace engine
