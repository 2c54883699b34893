/*
 * Turns a set of key files into tracks held in memory and reads blended values from them. LoadSPL
 * goes through the table of suffixes, and for each file found the base class's Load feeds lines to
 * ReadLine, which gathers keys in _keys_read until _LoadSPL moves them into their track. The
 * longest track gives the duration.
 */
#include "framework/ui/knSPLData.h"

#include "framework/core/knGenerics.h"
#include "framework/core/knMath.h"

#include <charconv>
#include <utility>

namespace {

constexpr float FRAMES_PER_SECOND = 60;

struct TrackFile {
    const char* suffix;
    knSPLData::Track knSPLData::Tracks::*track;
};

constexpr TrackFile TRACK_FILES[]{
    {"_angle", &knSPLData::Tracks::angle},
    {"_sizex", &knSPLData::Tracks::size_x},
    {"_sizey", &knSPLData::Tracks::size_y},
    {"_size", &knSPLData::Tracks::size},
    {"_x", &knSPLData::Tracks::x},
    {"_y", &knSPLData::Tracks::y},
    {"_opacity", &knSPLData::Tracks::opacity},
    {"_visibility", &knSPLData::Tracks::visibility},
};

/// Reads "1.5" alike in every locale.
std::optional<float> ReadNumber(std::string_view text) {
    float number = 0;
    // Only the start of the text has to be a number: "12abc" gives 12, while a leading space or
    // plus sign gives nothing.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{})
        return std::nullopt;
    return number;
}

} // namespace

void knSPLData::LoadSPL(const std::string& prefix) {
    _duration = NO_KEYS;
    for (const TrackFile& file : TRACK_FILES)
        _duration = std::max(_duration, _LoadSPL(prefix, file.suffix, _tracks.*file.track));
    if (_duration <= 0)
        knLog::Error("no data in spl %s ?", prefix.c_str());
}

float knSPLData::_LoadSPL(const std::string& prefix, const char* suffix, Track& track) {
    if (const std::string path = prefix + suffix + ".spl"; engine::files::exists(path))
        Load(path);
    // Emptying the buffer keeps one file's keys out of the next track; without a file the track
    // itself is emptied.
    track = std::exchange(_keys_read, {});
    return track.empty() ? NO_KEYS : track.back().time;
}

void knSPLData::ReadLine(int, const std::vector<std::string>& cells) {
    if (cells.size() != 1)
        return;
    const std::vector<std::string> parts = knGenerics::SplitWithDelim(cells.front(), ' ');
    if (parts.size() != 2)
        return;
    const std::optional<float> frame = ReadNumber(parts[0]);
    const std::optional<float> value = ReadNumber(parts[1]);
    if (frame && value)
        _keys_read.push_back({*frame / FRAMES_PER_SECOND, *value});
}

float knSPLData::_Get(const Track& track, float time) {
    // Needs keys in ascending time. The pair found satisfies before.time <= time < after->time, so
    // the interval has a length. Keys at frames 0 and 30 with values 10 and 20 give 15 at 0.25
    // seconds.
    const auto after = std::ranges::find_if(track, [time](const STV& key) { return key.time > time; });
    if (after == track.begin())
        return track.front().value;
    if (after == track.end())
        return track.back().value;
    const STV& before = *std::prev(after);
    return knMath::ChangeInterval(time, before.time, after->time, before.value, after->value);
}
