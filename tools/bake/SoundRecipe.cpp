#include "tools/bake/SoundRecipe.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Csv.h"
#include "tools/bake/Files.h"

#include <cmath>
#include <iterator>
#include <regex>
#include <sstream>

namespace bake {
namespace {

/// The words of one line, and the place that its errors name.
struct Command {
    std::string origin;
    std::vector<std::string> words;

    bool Is(std::string_view name, size_t nbValues) const { return words[0] == name && words.size() == 1 + nbValues; }
    double Number(size_t index) const { return ParseNumber(words[index], origin); }

    double Amount(size_t index) const {
        if (Number(index) < 0)
            throw BakeError(origin, "{} must not be negative", words[index]);
        return Number(index);
    }
};

/// Equal temperament: a semitone is the twelfth root of two, counted from A4.
double ParsePitch(const std::string& name, const std::string& origin) {
    constexpr double A4 = 440;
    constexpr int SEMITONES_FROM_A[] = {0, 2, -9, -7, -5, -4, -2}; // Octaves begin at C.
    static const std::regex PITCH("([A-G])(#?)([0-8])");
    std::smatch parts;
    if (!std::regex_match(name, parts, PITCH))
        throw BakeError(origin, "\"{}\" is not a pitch like F#5", name);
    const auto semitones = SEMITONES_FROM_A[name[0] - 'A'] + parts.length(2) + 12 * (std::stoi(parts[3]) - 4);
    return A4 * std::exp2(semitones / 12.0);
}

Instrument& InstrumentOf(const Command& command, SoundRecipe& recipe) {
    const auto found = recipe.instruments.find(command.words[1]);
    if (found == recipe.instruments.end())
        throw BakeError(command.origin, "there is no instrument \"{}\"", command.words[1]);
    return found->second;
}

Note ParseNote(const Command& command, SoundRecipe& recipe) {
    const std::string& pitches = command.words[3];
    const size_t slide = pitches.find('>');
    return {.start = command.Amount(2),
            .instrument = InstrumentOf(command, recipe),
            .from_pitch = ParsePitch(pitches.substr(0, slide), command.origin),
            .pitch = ParsePitch(slide == std::string::npos ? pitches : pitches.substr(slide + 1), command.origin),
            .ring = command.Amount(4),
            .level = command.Amount(5)};
}

void Apply(const Command& command, SoundRecipe& recipe) {
    if (command.Is("instrument", 2))
        recipe.instruments[command.words[1]] = {command.Amount(2)};
    else if (command.Is("overtone", 4))
        InstrumentOf(command, recipe).overtones.push_back({command.Amount(2), command.Amount(3), command.Amount(4)});
    else if (command.Is("note", 5))
        recipe.notes.push_back(ParseNote(command, recipe));
    else if (command.Is("echo", 2))
        recipe.echoes.push_back({command.Amount(1), command.Amount(2)});
    else if (command.Is("peak", 1))
        recipe.peak_decibels = command.Number(1);
    else
        throw BakeError(command.origin, "no command \"{}\" takes {} values", command.words[0],
                        command.words.size() - 1);
}

} // namespace

void SoundRecipe::Read(const std::string& path) {
    std::istringstream lines(ReadFile(path));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        const Command command{fmt::format("{}:{}", path, number), {std::istream_iterator<std::string>(words), {}}};
        if (!command.words.empty() && !command.words[0].starts_with('#'))
            Apply(command, *this);
    }
}

} // namespace bake
