/*
 * Maps each entry directly inside a folder to its bytes, without going into the folders below.
 */
#include "tests/support/FolderContents.h"

namespace fs = std::filesystem;

std::map<fs::path, std::optional<engine::Bytes>> ReadFolder(const std::string& folder) {
    std::map<fs::path, std::optional<engine::Bytes>> files;
    for (const fs::path& file : fs::directory_iterator(folder))
        files[file] = engine::files::read(file);
    return files;
}
