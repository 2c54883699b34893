/*
 * Builds a sound recipe from text commands, applied one by one in the order of the file.
 * Instruments come first, overtones add to a named instrument, and notes take a copy of it. The
 * order therefore matters: a note must stand below its instrument and all the overtones it should
 * sound with.
 */
#include "tools/bake/SoundRecipe.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Commands.h"

#include <cmath>
#include <regex>

namespace bake {
namespace {

// The exact count of words is part of the match, so a command that passes can be indexed up to
// `nbValues` without further checks.
bool Is(const Command& command, std::string_view name, std::size_t nbValues) {
    return command.words[0] == name && command.words.size() == 1 + nbValues;
}

double Amount(const Command& command, std::size_t index) {
    const double amount = ParseNumber(command.words[index], command.origin);
    if (amount < 0)
        throw BakeError(command.origin, "{} must not be negative", command.words[index]);
    return amount;
}

/// Equal temperament: a semitone is the twelfth root of two, counted from A4.
double ParsePitch(const std::string& name, const std::string& origin) {
    constexpr double A4 = 440;
    constexpr int SEMITONES_FROM_A[] = {0, 2, -9, -7, -5, -4, -2}; // Octaves begin at C.
    static const std::regex PITCH("([A-G])(#?)([0-8])");
    std::smatch parts;
    if (!std::regex_match(name, parts, PITCH))
        throw BakeError(origin, "\"{}\" is not a pitch like F#5", name);
    // F#5 is -4 for F, 1 for the sharp and 12 for one octave above the fourth: 9 semitones over
    // A4, or about 740 Hz.
    const auto semitones = SEMITONES_FROM_A[name[0] - 'A'] + parts.length(2) + 12 * (std::stoi(parts[3]) - 4);
    return A4 * std::exp2(semitones / 12.0);
}

Instrument& InstrumentOf(const Command& command, SoundRecipe& recipe) {
    const auto found = recipe.instruments.find(command.words[1]);
    if (found == recipe.instruments.end())
        throw BakeError(command.origin, "there is no instrument \"{}\"", command.words[1]);
    return found->second;
}

// The words are instrument, start, pitch, ring and level, as in "note bell 0.5 C5>E5 1.2 0.8".
Note ParseNote(const Command& command, SoundRecipe& recipe) {
    const std::string& pitches = command.words[3];
    // Without a ">" the first substr takes the whole word, so both pitches are equal and the note
    // does not slide.
    const std::size_t slide = pitches.find('>');
    return {.start = Amount(command, 2),
            .instrument = InstrumentOf(command, recipe),
            .from_pitch = ParsePitch(pitches.substr(0, slide), command.origin),
            .pitch = ParsePitch(slide == std::string::npos ? pitches : pitches.substr(slide + 1), command.origin),
            .ring = Amount(command, 4),
            .level = Amount(command, 5)};
}

// Naming an instrument again replaces it and drops its overtones, though notes already read keep
// their copy. The last peak wins. It is the one number that may be negative, as it is in decibels.
void Apply(const Command& command, SoundRecipe& recipe) {
    if (Is(command, "instrument", 2))
        recipe.instruments[command.words[1]] = {Amount(command, 2)};
    else if (Is(command, "overtone", 4))
        InstrumentOf(command, recipe).overtones.push_back({Amount(command, 2), Amount(command, 3), Amount(command, 4)});
    else if (Is(command, "note", 5))
        recipe.notes.push_back(ParseNote(command, recipe));
    else if (Is(command, "echo", 2))
        recipe.echoes.push_back({Amount(command, 1), Amount(command, 2)});
    else if (Is(command, "peak", 1))
        recipe.peak_decibels = ParseNumber(command.words[1], command.origin);
    else
        throw BakeError(command.origin, "no command \"{}\" takes {} values", command.words[0],
                        command.words.size() - 1);
}

} // namespace

// Commands add to what the recipe already holds, so a file can use the instruments of one that was
// read before it.
void SoundRecipe::Read(const std::string& path) {
    for (const Command& command : ReadCommands(path))
        Apply(command, *this);
}

} // namespace bake
