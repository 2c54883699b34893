/*
 * Runs one sub-command of the bake tool, chosen by the first argument. The table JOBS drives
 * everything: main looks the name up, checks the number of arguments against the job's parameters
 * and calls its function, and PrintUsage lists the same table. A job reports failure by throwing,
 * which main turns into a message and an exit code.
 */
#include "tools/bake/Files.h"
#include "tools/bake/Fonts.h"
#include "tools/bake/Knz.h"
#include "tools/bake/Pictures.h"
#include "tools/bake/Svg.h"
#include "tools/bake/Synthesiser.h"
#include "tools/bake/Texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

using namespace bake;

namespace {

using Arguments = std::vector<std::string>;

/// One sub-command. The build runs each as a step of its own.
struct Job {
    std::string_view name;
    std::vector<std::string_view> parameters;
    void (*run)(const Arguments&);
};

// The lambdas index their arguments without a check, so each parameter list must name as many as
// its lambda reads, in the same order. They capture nothing, as only such lambdas convert to the
// plain function pointer in Job.
const Job JOBS[] = {
    {"texts", {"TABLE", "FACES", "EXTRACTS", "DATA"}, [](const Arguments& a) { BakeTexts(a[0], a[1], a[2], a[3]); }},
    {"font",
     {"NAME", "FACES", "CHARACTERS", "ICONS", "DATA"},
     [](const Arguments& a) { BakeTextFont(a[0], a[1], a[2], a[3], a[4]); }},
    {"digits",
     {"NAME", "SIZE", "FACES", "DATA"},
     [](const Arguments& a) { BakeNumberFont(a[0], std::stoi(a[1]), a[2], a[3]); }},
    {"sound", {"INSTRUMENTS", "RECIPE", "OGG"}, [](const Arguments& a) { BakeSound(a[0], a[1], a[2]); }},
    {"knz", {"FILE", "KNZ"}, [](const Arguments& a) { BakeKnz(a[0], a[1]); }},
    {"copy", {"FILE", "COPY"}, [](const Arguments& a) { WriteFile(a[1], ReadFile(a[0])); }},
    {"write", {"TEXT", "FILE"}, [](const Arguments& a) { WriteFile(a[1], a[0]); }},
    {"icon", {"SVG", "PNG"}, [](const Arguments& a) { RenderSvgFile(a[0]).SavePng(a[1]); }},
    {"picture", {"ART", "DRAWING", "NAME", "DATA"}, [](const Arguments& a) { BakePicture(a[0], a[1], a[2], a[3]); }},
    {"titles", {"ART", "TABLE", "FACES", "DATA"}, [](const Arguments& a) { BakeTitles(a[0], a[1], a[2], a[3]); }},
    {"sheet", {"ART", "TABLE", "FACES", "DATA"}, [](const Arguments& a) { BakeSheet(a[0], a[1], a[2], a[3]); }},
};

// Differs from the code of a failed job, so a caller can tell a wrong command line from a failed
// bake.
constexpr int EXIT_USAGE = 2;

int PrintUsage() {
    fmt::print(stderr, "Bakes one part of the game's data.\n");
    for (const Job& job : JOBS)
        fmt::print(stderr, "  brox_bake {} {}\n", job.name, fmt::join(job.parameters, " "));
    return EXIT_USAGE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return PrintUsage();
    // Drops the program's name and the job's name. With fewer than two entries in argv the range
    // would run backwards, hence the check above.
    const Arguments arguments(argv + 2, argv + argc);
    const Job* job = std::ranges::find(JOBS, argv[1], &Job::name);
    // The end has to be ruled out first, since job points at no entry then.
    if (job == std::end(JOBS) || arguments.size() != job->parameters.size())
        return PrintUsage();

    // Also catches what std::stoi throws when SIZE is no number.
    try {
        job->run(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
