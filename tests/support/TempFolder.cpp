/*
 * Makes a uniquely named folder under the system's temporary directory and resolves file names
 * against its path.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder() : _path(fs::temp_directory_path() / "brox-test-XXXXXX") {
    // mkdtemp fills in the X's in place and needs them at the end, so the slash is added
    // afterwards.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("cannot make " + _path);
    _path += '/';
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal doesn't throw from the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

std::string TempFolder::Write(const std::string& name, std::string_view content) const {
    const fs::path file = _path + name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::Read(const std::string& name) const {
    std::ifstream file(_path + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
