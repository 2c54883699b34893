#pragma once

#include "engine/system/Files.h"

#include <filesystem>
#include <map>
#include <optional>

/// What lies in a folder, file by file; nothing for an entry that can't be read as a file.
std::map<std::filesystem::path, std::optional<engine::Bytes>> ReadFolder(const std::string& folder);
