#include "engine/audio/AudioPlayer.h"

#include "engine/system/Files.h"
#include "engine/system/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int NO_CHANGES = 0;

// What the mixer's functions take for "any voice", "every group" and "do not loop".
constexpr int ANY = -1;
constexpr int ONCE = 0;

/// Drops whatever is written to stderr for as long as it lives.
class StderrMute {
public:
    StderrMute() {
        const int nowhere = _original >= 0 ? open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;
        if (nowhere < 0)
            return;
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~StderrMute() {
        if (_original < 0)
            return;
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

    StderrMute(const StderrMute&) = delete;
    StderrMute& operator=(const StderrMute&) = delete;

private:
    int _original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

bool openMixer() {
    // SDL tries one sound system after the other, and those that find no device complain at length on their own.
    const StderrMute mute;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // Effects are decoded once, so the mixer keeps its format whichever device it is opened on.
    if (Mix_OpenAudioDevice(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES, nullptr, NO_CHANGES) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(AudioPlayer::VOICES);
    return true;
}

} // namespace

void AudioPlayer::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

AudioPlayer::~AudioPlayer() {
    _effects.clear();
    closeDevice();
}

void AudioPlayer::preloadEffect(const std::string& file) {
    loadEffect(file);
}

void AudioPlayer::playEffect(const std::string& file) {
    Mix_Chunk* chunk = loadEffect(file);
    // With every voice busy, the new sound matters more than the tail of the oldest.
    if (chunk && openDevice() && Mix_PlayChannel(ANY, chunk, ONCE) < 0)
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

int AudioPlayer::getSoundingCount() const {
    return _device == Device::Open ? Mix_Playing(ANY) : 0;
}

void AudioPlayer::releaseIdleDevice() {
    if (getSoundingCount() == 0)
        closeDevice();
}

void AudioPlayer::closeDevice() {
    if (_device != Device::Open)
        return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _device = Device::Closed;
}

bool AudioPlayer::openDevice() {
    if (_device == Device::Closed) {
        _device = openMixer() ? Device::Open : Device::Missing;
        if (_device == Device::Missing)
            log::write("There is no sound device; playing without sound.");
    }
    return _device == Device::Open;
}

Mix_Chunk* AudioPlayer::loadEffect(const std::string& file) {
    const auto [entry, isNew] = _effects.try_emplace(file);
    Chunk& chunk = entry->second;
    if (!isNew)
        return chunk.get();

    // The mixer is handed the bytes rather than the name, as its own reading of a file takes a call that a signal
    // interrupts for a file that is not there, and keeps the system's reason to itself. The mixer decodes a whole file
    // into memory; one beyond any real sound is damage.
    std::string why;
    const std::optional<Bytes> bytes = files::read(file, files::MAX_DATA_FILE_SIZE, nullptr, &why);
    if (bytes && !openDevice())
        return nullptr;
    if (bytes && !bytes->empty())
        chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
    if (!chunk)
        log::error("cannot read the sound " + file + (why.empty() ? "" : ": " + why));
    return chunk.get();
}

} // namespace engine
