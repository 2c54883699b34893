/*
 * Plays a silent minute of WAV through the director's player and checks how many voices sound,
 * what is reported and when the device may be let go. The sound outlasts a test, so a voice
 * missing from the count was refused or cut, not finished. The test engine's own list of played
 * effects is compared apart from the voices.
 */
#include "engine/audio/AudioPlayer.h"

#include "tests/engine/EngineFixture.h"
#include "tests/support/FailingCall.h"
#include "tests/support/ScopedVariable.h"

#include <cstring>

using namespace engine;
using namespace std::string_literals;

namespace {

class AudioPlayerTest : public EngineFixture {
protected:
    AudioPlayerTest() {
        // A minute of 8-bit silence at 8,000 samples a second, far longer than any test.
        const std::string header = "RIFF\x24\x53\x07\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
                                   "data\0\x53\x07\0"s;
        // The `s` suffix keeps the header's zero bytes, at the first of which a plain C string
        // would end. Its sizes must match the samples: 0x75300 is 480,000 bytes, and the RIFF size
        // adds 36.
        temp.Write("long.wav", header + std::string(480'000, '\x80'));
    }

    AudioPlayer& audio = director.getAudio();
};

} // namespace

TEST_F(AudioPlayerTest, EveryPlayIsANewVoiceOverThoseThatSound) {
    audio.preloadEffect("long.wav");
    EXPECT_EQ(audio.getSoundingCount(), 0);
    audio.playEffect("long.wav");
    audio.playEffect("long.wav");
    EXPECT_EQ(audio.getSoundingCount(), 2);
    EXPECT_EQ(test.TakePlayedEffects(), Rows(2, "long.wav"));

    // With the two above this asks for 52 voices, but the count stops at VOICES.
    for (int more = 0; more < 50; ++more)
        audio.playEffect("long.wav");
    EXPECT_EQ(audio.getSoundingCount(), AudioPlayer::VOICES);
}

TEST_F(AudioPlayerTest, ReleasingTheDeviceNeitherLosesNorCutsAnEffect) {
    audio.preloadEffect("long.wav");
    // The preloaded effect must still play after this release, while the second one comes when a
    // voice sounds and must leave it alone.
    audio.releaseIdleDevice();
    audio.playEffect("long.wav");
    audio.releaseIdleDevice();
    EXPECT_EQ(audio.getSoundingCount(), 1);
}

TEST_F(AudioPlayerTest, AMissingOrDamagedSoundIsOneError) {
    temp.Write("damaged.ogg", "OggS and then nothing of use");
    for (const char* file : {"none.ogg", "damaged.ogg"}) {
        // Preloading and playing both meet the bad file, yet together they may report it just
        // once.
        audio.preloadEffect(file);
        audio.playEffect(file);
        ExpectOneError(file);
    }

    // A read that the system failed says why, and one that a signal interrupted is made again.
    const FailingCall failing(SystemCall::Read, "long.wav", EIO);
    audio.preloadEffect("long.wav");
    ExpectOneError("long.wav: " + std::string(std::strerror(EIO)));
    const FailingCall interrupted(SystemCall::Read, "short.wav", EINTR);
    temp.Write("short.wav", temp.Read("long.wav"));
    audio.playEffect("short.wav");
    EXPECT_EQ(audio.getSoundingCount(), 1);
    // Shows that a read was really interrupted, so the voice above comes from a second attempt.
    EXPECT_EQ(interrupted.Failures(), 1);
}

TEST_F(AudioPlayerTest, WithoutADeviceItIsSilentAndSaysSoInOneLine) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "alsa");
    const ScopedVariable card("AUDIODEV", "none-such");
    testing::internal::CaptureStderr();
    audio.preloadEffect("long.wav");
    audio.playEffect("long.wav");
    audio.pauseMusic();
    audio.resumeMusic();
    // The captured text must be this alone: the failed opening printed nothing to stderr, and
    // stderr still works afterwards.
    std::fputs("heard again", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "heard again");

    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("no sound device")));
    EXPECT_EQ(audio.getSoundingCount(), 0);
    // A play is listed even when there is no device to sound it.
    EXPECT_EQ(test.TakePlayedEffects(), Rows{"long.wav"});
}
