/*
 * Lays out a copy of the game's data in which chosen files are damaged or replaced.
 * MakeDamagedData does the main work by linking all the other files to the originals; MakeDataWith
 * builds on it, and CopyGameWithDamagedData puts its result beside a copied executable. Files are
 * written only where no link stands, since writing through one would change the shared data.
 */
#include "tests/support/DamagedData.h"

#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

std::string DamagedBytes(Damage damage, const std::string& bytes) {
    switch (damage) {
    case Damage::Emptied:
        return {};
    case Damage::CutShort:
        // Half, rounded down: 5 bytes leave 2, and a single byte leaves none.
        return bytes.substr(0, bytes.size() / 2);
    case Damage::RandomBytes: {
        // The standard fixes this generator's sequence, so the same size gives the same numbers
        // everywhere.
        std::mt19937 random(static_cast<std::uint32_t>(bytes.size()));
        std::string noise(bytes.size(), '\0');
        for (char& byte : noise)
            byte = static_cast<char>(random());
        return noise;
    }
    case Damage::Removed:
        break;
    }
    return {};
}

} // namespace

std::string NameOf(Damage damage) {
    // Indexed by the enum's values, so the order must match theirs.
    constexpr const char* NAMES[] = {"Removed", "Emptied", "CutShort", "RandomBytes"};
    return NAMES[static_cast<int>(damage)];
}

void MakeDamagedData(const std::string& folder, const std::string& damagedFile, Damage damage) {
    const fs::path source = Paths::Data();
    // A failed ASSERT only leaves this function; the caller carries on.
    ASSERT_TRUE(fs::is_regular_file(source / damagedFile)) << damagedFile << " is no data file";
    // A directory is visited before its contents, so it exists by the time its files are linked.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const fs::path relative = fs::relative(entry.path(), source);
        if (entry.is_directory())
            fs::create_directories(folder / relative);
        else if (relative != damagedFile)
            fs::create_symlink(entry.path(), folder / relative);
    }
    if (damage == Damage::Removed)
        return;
    std::ifstream original(source / damagedFile, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(original), {}};
    ASSERT_FALSE(bytes.empty()) << damagedFile << " is no data file";
    std::ofstream(folder / fs::path(damagedFile), std::ios::binary) << DamagedBytes(damage, bytes);
}

void MakeDataWith(const std::string& folder, const std::vector<std::string>& files, const std::string& bytes) {
    // Needs at least one file in the list. The first is never linked; the loop removes the links
    // of the others before writing.
    MakeDamagedData(folder, files.front(), Damage::Removed);
    for (const std::string& file : files) {
        fs::remove(folder / fs::path(file));
        std::ofstream(folder / fs::path(file), std::ios::binary) << bytes;
    }
}

std::string CopyGame(const std::string& folder) {
    // Folder and name are simply joined, so the folder must exist and end with a slash.
    fs::copy(Paths::Build() + "brox", folder);
    return folder + "brox";
}

std::string CopyGameWithDamagedData(const std::string& folder, const std::string& damagedFile, Damage damage) {
    const std::string game = CopyGame(folder);
    MakeDamagedData(folder + "data", damagedFile, damage);
    return game;
}
