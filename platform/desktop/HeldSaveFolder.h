#pragma once

#include "platform/desktop/FolderLock.h"

#include <memory>
#include <optional>
#include <string>

/// The save folder as the host holds it: there, a folder, writable, and locked against another copy of the game. The
/// start and every save go through the same checks, as the folder may be removed while the game runs, and made again
/// by another copy, or replaced by another folder, a file or a link.
class HeldSaveFolder {
public:
    /// `path` ends with a slash; `title` names the game in what is said.
    HeldSaveFolder(std::string path, std::string title);
    ~HeldSaveFolder();
    HeldSaveFolder(const HeldSaveFolder&) = delete;
    HeldSaveFolder& operator=(const HeldSaveFolder&) = delete;

    const std::string& GetPath() const { return _path; }

    /// Makes the folder if it is missing, checks that it may be written, and locks it, unless the lock held is still on
    /// the folder in place. Nothing when the saves may be written there, or else why not, in words that follow the
    /// folder's name.
    std::optional<std::string> Take();

    /// From now on, every save takes the folder first and is refused with its reason.
    void GuardSaves();

    /// Makes a folder and those above it. Nothing when it is there, or else why not: what is in the way, if anything.
    static std::optional<std::string> Make(const std::string& path);

private:
    std::optional<std::string> _CheckWritable() const;
    std::optional<std::string> _Lock();

    std::string _path;
    std::string _title;
    std::unique_ptr<FolderLock> _lock;
    bool _guards_saves = false;
};
