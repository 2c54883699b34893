#include "engine/audio/AudioPlayer.h"

#include "tests/engine/EngineFixture.h"

#include <SDL.h>
#include <SDL_mixer.h>

using namespace engine;
using namespace std::string_literals;

namespace {

class AudioPlayerTest : public EngineFixture {
protected:
    AudioPlayerTest() {
        // A minute of 8-bit silence at 8,000 samples a second, far longer than any test.
        const std::string header = "RIFF\x24\x53\x07\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
                                   "data\0\x53\x07\0"s;
        temp.Write("long.wav", header + std::string(480'000, '\x80'));
    }

    AudioPlayer& audio = director.getAudio();
};

} // namespace

TEST_F(AudioPlayerTest, EveryPlayIsANewVoiceOverThoseThatSound) {
    audio.preloadEffect("long.wav");
    EXPECT_EQ(Mix_Playing(-1), 0);
    audio.playEffect("long.wav");
    audio.playEffect("long.wav");
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(test.TakePlayedEffects(), Rows(2, "long.wav"));

    for (int more = 0; more < 50; ++more)
        audio.playEffect("long.wav");
    EXPECT_EQ(Mix_Playing(-1), Mix_AllocateChannels(-1));
}

TEST_F(AudioPlayerTest, AMissingOrDamagedSoundIsOneError) {
    temp.Write("damaged.ogg", "OggS and then nothing of use");
    for (const char* file : {"none.ogg", "damaged.ogg"}) {
        audio.preloadEffect(file);
        audio.playEffect(file);
        ExpectOneError(file);
    }
}

TEST_F(AudioPlayerTest, WithoutADeviceItIsSilentAndNoError) {
    SDL_setenv("SDL_AUDIODRIVER", "none-such", true);
    audio.playEffect("long.wav");
    audio.pauseMusic();
    audio.resumeMusic();
    SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
    EXPECT_EQ(test.TakePlayedEffects(), Rows{"long.wav"});
}
