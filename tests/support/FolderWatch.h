#pragma once

#include "tests/support/ChildProcess.h"

#include <cstdint>
#include <string>

/// Hears what is done to the files of a folder, at once and in order.
class FolderWatch {
public:
    /// The kinds are inotify's.
    FolderWatch(const std::string& folder, std::uint32_t kinds);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    /// False when the process has ended before that many were heard.
    bool WaitForEvents(int count, ChildProcess& process) const;

    /// Whether anything has been heard since the last call, without waiting.
    bool HasHeard() const;

private:
    int _descriptor;
};
