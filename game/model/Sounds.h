#pragma once

#include "framework/core/knSingleton.h"

#include <string>

enum class SoundType {
    None = -1,
    ButtonAdvance = 0,
    ButtonNormal = 1,
    ButtonBack = 2,
    Hint = 3,
    GlazikSwitch = 4,
    EndOfLevel = 5,
    OpenPopup = 6,
    EndOfLevelLetter = 7,
};

/// The game's sound effects. Everything plays them through here, so that the player's setting holds everywhere.
class Sounds : public knSingleton<Sounds> {
public:
    static constexpr int NB_SOUNDS = 8;

    Sounds() : knSingleton(this) {}

    static void Play(SoundType type);

    /// The file name, without folder or extension, of the `SoundType` with that number.
    static std::string GetSoundNameById(int id);

private:
    static std::string _GetName(SoundType type);
};
