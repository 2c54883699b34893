/*
 * Reads the instruments and then the recipe, adds up every overtone of every note as a decaying
 * sine wave, and lays echoes over the mix. The result is scaled to the wanted peak and encoded as
 * Vorbis. Levels count only relative to each other until that last scaling, so the mix may exceed
 * 1 on the way.
 */
#include "tools/bake/Synthesiser.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/SoundRecipe.h"
#include "tools/bake/Vorbis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

using Samples = std::vector<float>;

constexpr int SAMPLE_RATE = 44100;
// The time constant of a slide: after 18 ms about 63% of the way is done.
constexpr double SLIDE_TIME = 0.018;
constexpr double RELEASE_TIME = 0.01;
constexpr double RING_DECIBELS = -60;
/// Silence at both ends, where the encoder's ripple can die away.
constexpr double LEAD_TIME = 0.003;

// Fractions are cut off, so 0.003 seconds are 132 samples. The time must not be negative, because
// the result is unsigned.
std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(seconds * SAMPLE_RATE);
}

double Gain(double decibels) {
    return std::pow(10, decibels / 20);
}

/// Rises from 0 to 1 without a corner, which would click.
double Ramp(double time, double duration) {
    // The comparison comes first, so a duration of 0 gives 1 and is never divided by.
    return time >= duration ? 1 : (1 - std::cos(std::numbers::pi * time / duration)) / 2;
}

void Play(const Note& note, const Overtone& overtone, Samples& mix) {
    const double ring = note.ring * overtone.ring;
    const std::size_t start = ToSamples(LEAD_TIME + note.start);
    // A ring of zero gives no samples, so the loop that divides by `ring` does not run.
    const std::size_t count = ToSamples(ring);
    mix.resize(std::max(mix.size(), start + count));
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        // The pitch is p + (p0 - p) e^(-t/T). Its integral counts the cycles: p t + (p0 - p) T (1 - e^(-t/T)).
        const double cycles =
            note.pitch * t + (note.from_pitch - note.pitch) * SLIDE_TIME * (1 - std::exp(-t / SLIDE_TIME));
        // Attack, decay and release multiply. The decay reaches -30 dB, a gain of about 0.03,
        // halfway through the ring, and the release takes the rest from -60 dB down to zero.
        const double envelope =
            Ramp(t, note.instrument.attack) * Gain(RING_DECIBELS * t / ring) * Ramp(ring - t, RELEASE_TIME);
        const double wave = std::sin(2 * std::numbers::pi * cycles * overtone.frequency);
        mix[start + i] += static_cast<float>(note.level * overtone.level * envelope * wave);
    }
}

// Each echo repeats the dry sound and not the other echoes, so their order does not matter.
Samples WithEchoes(const Samples& dry, const std::vector<Echo>& echoes) {
    Samples wet = dry;
    for (const Echo& echo : echoes) {
        const std::size_t delay = ToSamples(echo.delay);
        wet.resize(std::max(wet.size(), delay + dry.size()));
        for (std::size_t i = 0; i < dry.size(); ++i)
            wet[delay + i] += static_cast<float>(dry[i] * echo.level);
    }
    return wet;
}

} // namespace

void BakeSound(const std::string& instrumentsPath, const std::string& recipePath, const std::string& outputPath) {
    SoundRecipe recipe;
    recipe.Read(instrumentsPath);
    recipe.Read(recipePath);

    Samples mix;
    // A wave at or above half the sample rate would fold back as a false lower tone, so it is left
    // out. The higher end of a slide decides: from 440 to 880 Hz, an overtone at 30 times the
    // pitch reaches 26400 Hz and is skipped.
    for (const Note& note : recipe.notes)
        for (const Overtone& overtone : note.instrument.overtones)
            if (std::max(note.from_pitch, note.pitch) * overtone.frequency < SAMPLE_RATE / 2.0)
                Play(note, overtone, mix);
    mix = WithEchoes(mix, recipe.echoes);
    // This also keeps the mix from being empty when nothing was played, which the search for the
    // peak needs.
    mix.resize(mix.size() + ToSamples(LEAD_TIME));

    // The projection compares magnitudes, but max returns the sample itself with its sign, hence
    // the outer abs.
    const float peak = std::abs(std::ranges::max(mix, {}, [](float sample) { return std::abs(sample); }));
    if (peak == 0)
        throw BakeError(recipePath, "the sound is silent");
    if (recipe.peak_decibels >= 0)
        throw BakeError(recipePath, "a peak of {} dB would clip", recipe.peak_decibels);
    // A mix that peaks at 2 and should peak at -6 dB is scaled by 0.501 / 2, about 0.25. The check
    // for silence above keeps the divisor from being zero.
    const auto gain = static_cast<float>(Gain(recipe.peak_decibels) / peak);
    for (float& sample : mix)
        sample *= gain;
    WriteFile(outputPath, EncodeVorbis(mix, SAMPLE_RATE));
}

} // namespace bake
