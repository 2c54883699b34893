#include "engine/audio/AudioPlayer.h"

#include "engine/system/Files.h"
#include "engine/system/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 32;

// What the mixer's functions take for "any voice", "every group" and "do not loop".
constexpr int ANY = -1;
constexpr int ONCE = 0;

} // namespace

void AudioPlayer::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

AudioPlayer::~AudioPlayer() {
    _effects.clear();
    if (_device != Device::Open)
        return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioPlayer::preloadEffect(const std::string& file) {
    loadEffect(file);
}

void AudioPlayer::playEffect(const std::string& file) {
    Mix_Chunk* chunk = loadEffect(file);
    // With every voice busy, the new sound matters more than the tail of the oldest.
    if (chunk && Mix_PlayChannel(ANY, chunk, ONCE) < 0)
        Mix_PlayChannel(Mix_GroupOldest(ANY), chunk, ONCE);
    _listeners.call(file);
}

void AudioPlayer::pauseMusic() {
    if (_device == Device::Open)
        Mix_PauseMusic();
}

void AudioPlayer::resumeMusic() {
    if (_device == Device::Open)
        Mix_ResumeMusic();
}

bool AudioPlayer::openDevice() {
    if (_device != Device::Untried)
        return _device == Device::Open;

    _device = Device::Missing;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0) {
            Mix_AllocateChannels(VOICES);
            _device = Device::Open;
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    log::write("There is no sound device; playing without sound.");
    return false;
}

Mix_Chunk* AudioPlayer::loadEffect(const std::string& file) {
    const auto [entry, isNew] = _effects.try_emplace(file);
    Chunk& chunk = entry->second;
    if (!isNew)
        return chunk.get();

    const std::optional<std::string> path = files::resolve(file);
    if (path && !openDevice())
        return nullptr;
    if (path)
        chunk.reset(Mix_LoadWAV(path->c_str()));
    if (!chunk)
        log::error("cannot read the sound " + file);
    return chunk.get();
}

} // namespace engine
