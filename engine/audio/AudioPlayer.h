#pragma once

#include "engine/system/Subscription.h"

#include <functional>
#include <map>
#include <string>

struct Mix_Chunk;

namespace engine {

/// Plays sound effects. Without a sound device it stays silent.
class AudioPlayer {
public:
    using EffectListener = std::function<void(const std::string& file)>;

    /// How many effects can sound at once.
    static constexpr int VOICES = 32;

    ~AudioPlayer();

    /// Decodes the file and keeps it. One that is missing or damaged logs one error.
    void preloadEffect(const std::string& file);

    /// Plays the effect once, over whatever is playing.
    void playEffect(const std::string& file);

    /// How many effects sound right now.
    int getSoundingCount() const;

    /// Unless something sounds, lets go of the device until the next effect. An open one has to be fed silence.
    void releaseIdleDevice();

    void pauseMusic();
    void resumeMusic();

    /// Hears of every effect that is played, with or without a sound device.
    [[nodiscard]] Subscription addEffectListener(EffectListener listener) {
        return _listeners.add(std::move(listener));
    }

private:
    enum class Device { Closed, Open, Missing };

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    bool openDevice();
    void closeDevice();
    Mix_Chunk* loadEffect(const std::string& file);

    Device _device = Device::Closed;
    std::map<std::string, Chunk> _effects; ///< Null for an effect that cannot be heard.
    CallbackList<EffectListener> _listeners;
};

} // namespace engine
