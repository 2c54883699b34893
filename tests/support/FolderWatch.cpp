/*
 * Counts changes in a folder by reading inotify events from a descriptor that the object owns
 * until its destruction.
 */
#include "tests/support/FolderWatch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <climits>

FolderWatch::FolderWatch(const std::string& folder, std::uint32_t kinds) : _descriptor(inotify_init1(IN_CLOEXEC)) {
    inotify_add_watch(_descriptor, folder.c_str(), kinds);
}

FolderWatch::~FolderWatch() {
    close(_descriptor);
}

// Polls in short waits, so that a process that ended without causing the events can't hang the
// test.
bool FolderWatch::WaitForEvents(int count, ChildProcess& process) const {
    constexpr int LOOK_AT_PROCESS_EVERY_MS = 100;
    pollfd request{.fd = _descriptor, .events = POLLIN};
    // Room for one event with the longest name, aligned for the cast below.
    alignas(inotify_event) std::array<char, sizeof(inotify_event) + NAME_MAX + 1> buffer;
    while (count > 0) {
        if (poll(&request, 1, LOOK_AT_PROCESS_EVERY_MS) != 1) {
            if (process.HasEnded())
                break;
            continue;
        }
        const ssize_t length = read(_descriptor, buffer.data(), buffer.size());
        // One read may bring several events, each a header followed by `len` bytes of name, so
        // `count` can fall below 0.
        for (ssize_t at = 0; at < length; --count)
            at += sizeof(inotify_event) + reinterpret_cast<const inotify_event*>(&buffer[at])->len;
    }
    return count <= 0;
}

bool FolderWatch::HasHeard() const {
    pollfd request{.fd = _descriptor, .events = POLLIN};
    if (poll(&request, 1, 0) != 1)
        return false;
    alignas(inotify_event) std::array<char, (sizeof(inotify_event) + NAME_MAX + 1) * 16> buffer;
    return read(_descriptor, buffer.data(), buffer.size()) > 0;
}
