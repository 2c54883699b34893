#pragma once

#include <string>

/// Keeps other games off a folder for as long as it lives. The lock is the system's and leaves no file behind, so even
/// a game that was killed does not keep the next one out.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False also on a file system that has no locks, where playing unguarded is better than not playing.
    bool IsHeldByAnother() const { return _held_by_another; }

private:
    int _descriptor;
    bool _held_by_another;
};
