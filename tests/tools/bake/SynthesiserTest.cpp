/*
 * Bakes short recipes to Ogg Vorbis files, decodes them and measures the samples; the sounds in
 * the data folder are measured in the same way. Play writes the instruments and the recipe to a
 * temporary folder, runs BakeSound and hands the result to Decode. A BakeError passes straight
 * through Play, which is how the last test gets at the messages.
 */
#include "tools/bake/Synthesiser.h"

#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"
#include "tools/bake/BakeError.h"

#include <gmock/gmock.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <span>

using namespace bake;
using namespace testing;

namespace {

constexpr int SAMPLE_RATE = 44100;

/// Empty when the file is not a sound.
std::vector<float> Decode(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return {};
    EXPECT_EQ(ov_info(&file, -1)->rate, SAMPLE_RATE);
    std::vector<float> samples;
    float** channels = nullptr;
    long count = 0;
    // A positive count is the number of samples per channel, 0 is the end and a negative count is
    // an error. The buffers belong to the decoder, so the first channel is copied before the next
    // read.
    while ((count = ov_read_float(&file, &channels, SAMPLE_RATE, nullptr)) > 0)
        samples.insert(samples.end(), channels[0], channels[0] + count);
    EXPECT_EQ(count, 0) << "damaged stream";
    ov_clear(&file);
    return samples;
}

double PeakDecibels(std::span<const float> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    // Full scale, 1.0, is 0 dB, and a peak of 0.5 is about -6 dB. All zeros give minus infinity,
    // which still passes a "less than" check. The span must not be empty.
    return 20 * std::log10(std::max(-low, high));
}

std::vector<float> Play(const std::string& recipe) {
    const TempFolder folder;
    BakeSound(folder.Write("instruments.txt", "instrument sine 0.002\novertone sine 1 1 1\n"),
              folder.Write("test.sound", recipe), folder.Path() + "test.ogg");
    return Decode(folder.Path() + "test.ogg");
}

TEST(BakedSounds, AreAudibleAndNeitherClipNorClick) {
    constexpr std::size_t EDGE = 32;
    const std::vector<float> drag = Decode(Paths::Data() + "sounds/glazik_switch.ogg");
    ASSERT_FALSE(drag.empty());
    for (std::string name :
         {"glazik_switch", "btn_advance", "btn_normal", "btn_back", "hint", "eol", "open_popup", "eol_letter"}) {
        SCOPED_TRACE(name);
        const std::vector<float> samples = Decode(Paths::Data() + "sounds/" + name + ".ogg");
        // The reference sound is not empty, so this also keeps an empty or unreadable file from
        // reaching PeakDecibels.
        ASSERT_GE(samples.size(), drag.size());
        EXPECT_THAT(PeakDecibels(samples), AllOf(Gt(-16), Ge(PeakDecibels(drag)), Lt(-5)));
        EXPECT_LT(PeakDecibels(std::span(samples).first(EDGE)), -45);
        EXPECT_LT(PeakDecibels(std::span(samples).last(EDGE)), -45);
    }
}

TEST(Synthesiser, PlaysANoteAtItsPitchAndPeak) {
    const std::vector<float> samples = Play("# F#5 is 740 Hz.\npeak -12\nnote sine 0 F#5 3 1\n");
    // Three seconds are 132300 samples, with 882 to spare either way. The assertion also keeps the
    // indices of the loop below in range.
    ASSERT_NEAR(samples.size(), 3 * SAMPLE_RATE, SAMPLE_RATE / 50);
    EXPECT_NEAR(PeakDecibels(samples), -12, 0.5);
    int cycles = 0;
    // Upward zero crossings in exactly one second equal the frequency in hertz. The window starts
    // 0.1 s in, and may cut a cycle at its ends, hence the tolerance of 1.
    for (int i = SAMPLE_RATE / 10; i < SAMPLE_RATE / 10 + SAMPLE_RATE; ++i)
        cycles += samples[i] < 0 && samples[i + 1] >= 0;
    EXPECT_NEAR(cycles, 740, 1);
}

TEST(Synthesiser, NamesTheLineOfAFault) {
    const std::pair<std::string, std::string> cases[] = {
        {"\nnote harp 0 A4 1 1", "test.sound:2: there is no instrument \"harp\""},
        {"note sine 0 A4>H4 1 1", "test.sound:1: \"H4\" is not a pitch"},
        {"note sine 0 A4 1s 1", "test.sound:1: \"1s\" is not a number"},
        {"note sine -1 A4 1 1", "test.sound:1: -1 must not be negative"},
        {"note sine 0 A4", "test.sound:1: no command \"note\" takes 3 values"},
        {"peak -6", "test.sound: the sound is silent"},
        {"peak 3\nnote sine 0 A4 1 1", "test.sound: a peak of 3 dB would clip"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Play(fault.first); }, ThrowsMessage<BakeError>(HasSubstr(fault.second)));
}

} // namespace
