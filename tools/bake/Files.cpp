/*
 * Reads and writes whole files as raw bytes, and throws a BakeError that names the path when a
 * stream fails.
 */
#include "tools/bake/Files.h"

#include "tools/bake/BakeError.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace bake {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw BakeError(path, "cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const std::string& path, std::string_view content) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    const std::string draft = path + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing flushes what is still buffered, so the check below also catches a late failure, such
    // as a full disk, before the draft replaces the old file.
    file.close();
    if (!file)
        throw BakeError(path, "cannot be written");
    std::filesystem::rename(draft, path);
}

} // namespace bake
