#pragma once

#include "framework/core/knCSVParser.h"

/// A set of keyframe tracks, one file for each animated property: "<prefix>_x.spl" and so on, with a line
/// "frame value" for each key, at 60 frames a second. A track without a file is empty.
class knSPLData : public knCSVParser {
public:
    struct STV {
        float time; ///< In seconds.
        float value;
    };
    using Track = std::vector<STV>;

    struct Tracks {
        Track angle;
        Track size_x;
        Track size_y;
        Track size; ///< Counts only while the two above are empty.
        Track x;
        Track y;
        Track opacity;
        Track visibility;
    };

    void LoadSPL(const std::string& prefix);

    const Tracks& GetTracks() const { return _tracks; }
    /// The time of the last key; -1 when there is none.
    float GetDuration() const { return _duration; }

    /// Blends linearly between keys, and holds the first and the last. The track must have a key.
    static float _Get(const Track& track, float time);

protected:
    void ReadLine(int row, const std::vector<std::string>& cells) override;

private:
    static constexpr float NO_KEYS = -1;

    float _LoadSPL(const std::string& prefix, const char* suffix, Track& track);

    Tracks _tracks;
    float _duration = NO_KEYS;
    Track _keys_read;
};
