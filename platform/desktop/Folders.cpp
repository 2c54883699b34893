#include "platform/desktop/Folders.h"

#include "engine/system/Status.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// The XDG rules count a relative path as no path.
fs::path AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : "";
}

std::string UserFolder(const char* variable, const char* belowHome) {
    fs::path base = AbsolutePathIn(variable);
    if (const fs::path home = AbsolutePathIn("HOME"); base.empty() && !home.empty())
        base = home / belowHome;
    return base.empty() ? "" : base / "brox/";
}

/// A look that a signal interrupts is made again, as the library's own look would take it for no folder.
bool IsFolder(const fs::path& path) {
    const std::optional<struct stat> status = engine::files::statusOf(path);
    return status && S_ISDIR(status->st_mode);
}

std::string DataFolder(const fs::path& executable) {
    for (const char* place : {"data/", "../share/brox/data/"}) {
        const fs::path folder = (executable.parent_path() / place).lexically_normal();
        if (folder.is_absolute() && IsFolder(folder))
            return folder;
    }
    return {};
}

} // namespace

Folders Folders::Find(const std::string& executable) {
    return {DataFolder(executable), UserFolder("XDG_DATA_HOME", ".local/share"),
            UserFolder("XDG_CACHE_HOME", ".cache")};
}

Folders Folders::Find() {
    std::error_code error;
    return Find(fs::read_symlink("/proc/self/exe", error));
}
