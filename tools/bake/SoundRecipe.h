#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake {

/// One sine wave of an instrument, relative to the note that is played.
struct Overtone {
    double frequency = 1;
    double level = 1;
    double ring = 1;
};

struct Instrument {
    double attack = 0;
    std::vector<Overtone> overtones;
};

/// Times are in seconds and pitches in hertz.
struct Note {
    double start = 0;
    Instrument instrument;
    double from_pitch = 0; ///< The note slides from here to `pitch`.
    double pitch = 0;
    double ring = 0; ///< The time in which it dies away by 60 dB.
    double level = 1;
};

struct Echo {
    double delay = 0;
    double level = 0;
};

/// A sound as its text file describes it; docs/assets.md lists the commands.
struct SoundRecipe {
    std::map<std::string, Instrument> instruments;
    std::vector<Note> notes;
    std::vector<Echo> echoes;
    double peak_decibels = -6;

    /// Adds the commands of a file.
    void Read(const std::string& path);
};

} // namespace bake
