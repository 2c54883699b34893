#pragma once

#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"

#include <map>

/// Sound effects by name, from the data folder "sounds/". Whether sound is on is the game's to decide.
class knAudio : public knManager, public knSingleton<knAudio> {
public:
    knAudio() : knSingleton(this) {}

    void Preload(const std::string& name);

    /// Starts an effect on top of whatever is playing. One that was not preloaded stays silent.
    void Play(const std::string& name);

    /// Asks that other applications' music go on. No platform that we run on stops it, so there is nothing to do.
    void KeepOtherMusicsPlaying() {}

    /// The music pauses while the application is in the background. Effects play out.
    void OnEnterBackground();
    void OnEnterForeground();

    static std::string _GenerateFileName(const std::string& name);

private:
    std::map<std::string, std::string> _files;
};
