#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

/// Keeps other games off a folder for as long as it lives, by the system's lock on a file in it. The lock goes with the
/// process, so even a game that was killed does not keep the next one out; the file stays, and is never removed or
/// replaced, as a running game's lock lives on the file that it opened.
class FolderLock {
public:
    /// Its name is none that a save, a save set aside or a setting of the game could take.
    static constexpr const char* FILE_NAME = "brox.lock";

    enum class State {
        Held = 0,
        HeldByAnother = 1,
        /// The file system has no locks at all, and playing unguarded is better than not playing.
        Unguarded = 2,
        /// The file could not be opened or locked, and the folder is not known to be free.
        Failed = 3,
    };

    /// `folder` ends with a slash.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State GetState() const { return _state; }
    bool IsHeldByAnother() const { return _state == State::HeldByAnother; }
    std::string GetFile() const { return _folder + FILE_NAME; }

    /// Why the lock was not taken, in the system's words or ours; empty when it was.
    const std::string& GetProblem() const { return _problem; }

    /// Whether the folder's name still leads to the folder that was locked, and the file's to the file: a folder that
    /// was removed and made again, or a lock file put in place of this one, is guarded by this lock no more. Nothing
    /// when the system could not look, and `why` then receives its reason: the folder may well be this lock's still.
    std::optional<bool> IsInPlace(std::string& why) const;

private:
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const Identity&) const = default;
    };

    void _Take();
    bool _Open();
    void _Lock();
    void _Fail(const std::string& problem);

    std::string _folder;
    int _folder_descriptor = -1;
    int _descriptor = -1;
    Identity _folder_identity;
    Identity _file_identity;
    State _state = State::Failed;
    std::string _problem;
};
