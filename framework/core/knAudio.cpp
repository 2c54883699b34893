/*
 * Keeps a table from effect names to files and passes playback on to the director's audio player.
 * Preload() fills the table and Play() only looks names up in it, so Preload() has to come first.
 */
#include "framework/core/knAudio.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/system/Director.h"

namespace {

engine::AudioPlayer& Player() {
    return engine::Director::get().getAudio();
}

} // namespace

void knAudio::Preload(const std::string& name) {
    Player().preloadEffect(_files[name] = _GenerateFileName(name));
}

void knAudio::Play(const std::string& name) {
    if (const auto file = _files.find(name); file != _files.end())
        Player().playEffect(file->second);
}

void knAudio::OnEnterBackground() {
    Player().pauseMusic();
}

void knAudio::OnEnterForeground() {
    Player().resumeMusic();
}

std::string knAudio::_GenerateFileName(const std::string& name) {
    return "sounds/" + name + ".ogg";
}
