/*
 * Command line front end: reads the options, has all packs composed and writes the two pack files
 * into an existing folder. Bad arguments print the usage and exit with 2, any later failure exits
 * with 1, and success with 0.
 */
#include "engine/system/Files.h"
#include "framework/core/knLog.h"
#include "tools/levelgen/PackMaker.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace {

constexpr const char* USAGE = "usage: levelgen [--seed N] [--threads N] FOLDER\n"
                              "Writes classic.packs and daily.packs into FOLDER.\n";

constexpr std::uint32_t MAX_THREADS = 256;

struct Options {
    std::uint32_t seed = levelgen::SHIPPED_SEED;
    // May be 0 where the number is unknown; ReadOptions raises it to 1.
    std::uint32_t nb_threads = std::thread::hardware_concurrency();
    std::filesystem::path folder;
};

bool ReadNumber(std::string_view text, std::uint32_t& number) {
    // The whole text must be a number that fits: "12x" stops before the end, and "-1" or a value
    // beyond 32 bits gives an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<Options> ReadOptions(const std::vector<std::string_view>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--seed" || argument == "--threads") {
            std::uint32_t& number = argument == "--seed" ? options.seed : options.nb_threads;
            // Steps on to the option's value; the test for the end must come before the access.
            if (++i == arguments.size() || !ReadNumber(arguments[i], number))
                return std::nullopt;
        } else if (options.folder.empty() && !argument.starts_with('-')) {
            options.folder = argument;
        } else {
            // Reached by an unknown option and by a second folder.
            return std::nullopt;
        }
    }
    // Turns 0 threads into 1, and 1000 into 256.
    options.nb_threads = std::clamp(options.nb_threads, 1u, MAX_THREADS);
    return options.folder.empty() ? std::nullopt : std::optional(options);
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    const bool written = engine::files::write(std::filesystem::absolute(path), engine::Bytes(text.begin(), text.end()));
    if (!written)
        knLog::Error("could not write %s", path.c_str());
    return written;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ReadOptions({argv + 1, argv + argc});
    if (!options) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    // Tested before the long work of composing; the folder is not created.
    if (!std::filesystem::is_directory(options->folder)) {
        knLog::Error("%s is not a folder", options->folder.c_str());
        return 1;
    }

    // The temporary plans live until the call returns, which is as long as the slots inside need
    // them.
    const auto files = MakePacks(levelgen::PlanAllPacks(), options->seed, static_cast<int>(options->nb_threads));
    // Nothing is written unless every level was composed. If the first file fails, the second is
    // not tried.
    const bool done = files && WriteFile(options->folder / "classic.packs", files->classic) &&
                      WriteFile(options->folder / "daily.packs", files->daily);
    return done ? 0 : 1;
}
