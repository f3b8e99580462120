/*
 * Makes the samples of a single note from a fixed table of timbres. Play fills a buffer either
 * with filtered noise or with a sum of sine partials, then shapes both ends. Slide and decay are
 * spread over the whole buffer, so a longer note falls more slowly.
 */
#include "authoring/packer/sound/Instrument.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace packer {
namespace {

constexpr double Turn = 2 * std::numbers::pi;

// Partials left out of a row are zero, and AddPartial skips them by their gain. A noise row uses
// only the decay of its first partial.
constexpr Instrument Instruments[] = {
    {"drop", 0.003f, 0.3f, 0, {{{1, 1, 3.5f}, {2, 0.12f, 7}}}},
    {"wood", 0.001f, 0.3f, 0, {{{1, 1, 6}, {2.57f, 0.35f, 12}, {4.1f, 0.12f, 20}}}},
    {"marimba", 0.002f, 0.3f, 0, {{{1, 1, 4.5f}, {4, 0.22f, 16}, {9.2f, 0.04f, 45}}}},
    {"bell", 0.002f, 0.3f, 0, {{{1, 1, 4}, {2, 0.28f, 6}, {3.01f, 0.1f, 9}, {4.2f, 0.05f, 16}}}},
    {"metal", 0.001f, 0.3f, 0, {{{1, 1, 5}, {1.006f, 0.4f, 5}, {2.76f, 0.2f, 9}, {5.4f, 0.05f, 16}}}},
    {"harp", 0.004f, 0.3f, 0, {{{1, 1, 3.5f}, {2, 0.4f, 6}, {3, 0.16f, 9}, {4, 0.07f, 13}, {5, 0.03f, 18}}}},
    {"bass", 0.012f, 0.3f, 0, {{{1, 1, 2}, {2, 0.4f, 3.5f}, {3, 0.12f, 6}}}},
    {"horn", 0.025f, 0.35f, 0, {{{1, 1, 0.5f}, {2, 0.5f, 0.9f}, {3, 0.28f, 1.4f}, {4, 0.12f, 2}, {5, 0.05f, 3}}}},
    {"pad", 0.5f, 0.4f, 0, {{{1, 1, 0.3f}, {1.004f, 0.35f, 0.3f}, {2, 0.14f, 0.6f}}}},
    {"air", 0.08f, 0.6f, 0.7f, {{{1, 1, 0}}}},
    {"tap", 0.002f, 0.4f, 0.9f, {{{1, 1, 5}}}},
};

void AddPartial(std::vector<float>& samples, const Tone& tone, const Instrument::Partial& partial) {
    const double hertz = tone.Pitch * partial.Ratio;
    // The limit is 14400 Hz, a little below half the sample rate, above which a sine would fold
    // back as a false lower pitch. It is tested at the highest point of the slide: the marimba's
    // 9.2 partial at 1760 Hz would be 16192 Hz and is left out.
    if (partial.Gain == 0 || hertz * std::max(1.f, tone.Slide) > SampleRate * 0.45)
        return;
    const auto count = static_cast<double>(samples.size());
    // Applied once per sample, these factors multiply up to Slide and to e^-Decay at the end of
    // the note.
    const double glide = std::pow(tone.Slide, 1 / count);
    const double fall = std::exp(-partial.Decay / count);
    double step = Turn * hertz / SampleRate, phase = 0, gain = partial.Gain;
    for (float& sample : samples) {
        sample += static_cast<float>(gain * std::sin(phase));
        phase += step;
        step *= glide;
        gain *= fall;
    }
}

/// White noise through a state-variable band-pass filter, then a low-pass that takes the hiss off.
void AddNoise(std::vector<float>& samples, const Tone& tone, float width, float decay) {
    const auto count = static_cast<double>(samples.size());
    const double glide = std::pow(tone.Slide, 1 / count);
    const double fall = std::exp(-decay / count);
    // The fixed seed makes the same tone come out the same every time.
    uint32_t seed = 2463534242u;
    double hertz = tone.Pitch, gain = 1, low = 0, band = 0, smooth = 0;
    for (float& sample : samples) {
        seed = seed * 1664525u + 1013904223u;
        const double white = seed / 2147483648.0 - 1;
        const double tuning = std::min(1.0, Turn * hertz / SampleRate);
        low += tuning * band;
        band += tuning * (white - low - width * band);
        smooth += tuning * (band - smooth);
        // A lower band lets less of the noise through; dividing by the root evens out the
        // loudness.
        sample += static_cast<float>(gain * smooth / std::sqrt(tuning));
        hertz *= glide;
        gain *= fall;
    }
}

// Eases from 0 at the start through 0.5 at the middle. The length must not be 0.
float SmoothRamp(size_t position, size_t length) {
    const float t = static_cast<float>(position) / static_cast<float>(length);
    return t * t * (3 - 2 * t);
}

} // namespace

// Null for an unknown name; otherwise it points into the constant table and stays valid.
const Instrument* Instrument::Find(std::string_view name) {
    const auto* found = std::ranges::find(Instruments, name, &Instrument::Name);
    return found == std::end(Instruments) ? nullptr : found;
}

std::vector<float> Instrument::Play(const Tone& tone) const {
    std::vector<float> samples(static_cast<size_t>(tone.Length * SampleRate));
    if (NoiseWidth > 0)
        AddNoise(samples, tone, NoiseWidth, Partials[0].Decay);
    else
        for (const Partial& partial : Partials)
            AddPartial(samples, tone, partial);

    // The attack comes from the tone, not from the instrument. It takes at least 1 ms, or 32
    // samples, unless the note is shorter.
    const size_t rise = std::min(samples.size(), static_cast<size_t>(std::max(tone.Attack, 0.001f) * SampleRate));
    const auto fade = static_cast<size_t>(Release * static_cast<float>(samples.size()));
    for (size_t i = 0; i < rise; ++i)
        samples[i] *= SmoothRamp(i, rise);
    // Counts back from the end, so the very last sample is multiplied by 0.
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= SmoothRamp(i, fade);
    return samples;
}

} // namespace packer
