/*
 * Sends lines to one shared sink, or to stderr while none is set.
 */
#include "engine/system/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace engine::log {
namespace {

std::mutex sinkMutex;
Sink currentSink;

} // namespace

void write(std::string_view line) {
    // The lock is held while the sink runs, so a sink must not itself log or call setSink.
    const std::scoped_lock lock(sinkMutex);
    if (currentSink)
        currentSink(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void error(std::string_view message) {
    write(std::string(ERROR_PREFIX).append(message));
}

Sink setSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

} // namespace engine::log
