#pragma once

#include <string>

namespace engine {

/// Plays sound effects. Without a sound device it stays silent.
class AudioPlayer {
public:
    /// Decodes the file and keeps it. One that is missing or damaged logs one error.
    void preloadEffect(const std::string& file);

    /// Plays the effect once, over whatever is playing.
    void playEffect(const std::string& file);

    void pauseMusic();
    void resumeMusic();
};

} // namespace engine
