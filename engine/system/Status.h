#pragma once

#include "engine/system/Files.h"
#include "engine/system/Uninterrupted.h"

#include <sys/stat.h>

#include <optional>
#include <string>

namespace engine::files {

/// What the system says of a name, through a link or of the link itself, the look made again when a signal interrupts
/// it. Nothing when it could not look, and errno then says why.
inline std::optional<struct stat> statusOf(const std::string& path, Links links = Links::Followed) {
    struct stat status {};
    if (uninterrupted(links == Links::Followed ? ::stat : ::lstat, path.c_str(), &status) != 0)
        return std::nullopt;
    return status;
}

/// The same of an open file.
inline std::optional<struct stat> statusOf(int descriptor) {
    struct stat status {};
    if (uninterrupted(::fstat, descriptor, &status) != 0)
        return std::nullopt;
    return status;
}

} // namespace engine::files
