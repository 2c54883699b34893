/*
 * Plays an effect under the name found at its enum number, provided that the main save has sound
 * switched on.
 */
#include "game/model/Sounds.h"

#include "framework/core/knAudio.h"
#include "game/model/SaveData.h"

#include <array>

namespace {

/// In the order of `SoundType`.
constexpr std::array<const char*, Sounds::NB_SOUNDS> NAMES = {
    "btn_advance", "btn_normal", "btn_back", "hint", "glazik_switch", "eol", "open_popup", "eol_letter",
};

} // namespace

void Sounds::Play(SoundType type) {
    // `None` is -1, for which `at` would throw, so it must be caught before the lookup.
    if (type != SoundType::None && SaveData::Main->sound)
        knAudio::Get->Play(_GetName(type));
}

std::string Sounds::GetSoundNameById(int id) {
    return NAMES.at(id);
}

std::string Sounds::_GetName(SoundType type) {
    return GetSoundNameById(static_cast<int>(type));
}
