/*
 * Renders a recipe to samples and packs samples as a WAV file. Synthesise mixes the notes, adds
 * the room, folds the overhang into the loop, scales the result and trims what doesn't loop.
 * Scaling has to follow the steps that sum samples, or the peak would no longer be the one asked
 * for.
 */
#include "authoring/packer/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace packer {
namespace {

using Samples = std::vector<float>;

size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * SampleRate));
}

Samples MixNotes(const std::vector<SoundRecipe::Note>& notes) {
    std::map<std::pair<const Instrument*, Tone>, Samples> played; // music repeats a few tones many times
    Samples mix;
    for (const SoundRecipe::Note& note : notes) {
        // Start and gain are not part of the key, so notes that differ only in these share one
        // rendering.
        Samples& tone = played[{note.PlayedBy, note.Sound}];
        if (tone.empty())
            tone = note.PlayedBy->Play(note.Sound);
        const size_t start = SampleCount(note.Start);
        // Resizing may move the samples, so pointers into the mix are taken only afterwards.
        mix.resize(std::max(mix.size(), start + tone.size()));
        const float* from = tone.data();
        for (float *to = mix.data() + start, *end = to + tone.size(); to != end; ++to, ++from)
            *to += *from * note.Gain;
    }
    return mix;
}

/// Schroeder's reverberator: damped echoes side by side, smeared by all-pass filters.
void AddRoom(Samples& mix, float amount) {
    // Leaves 1.5 seconds for the echoes to ring out after the last note.
    mix.resize(mix.size() + SampleCount(1.5f));
    Samples room(mix.size());
    const size_t count = mix.size();
    float* dry = mix.data();
    float* wet = room.data();
    // The delays are primes, so their echoes seldom fall together. The shortest is about 30 ms.
    for (const size_t delay : {953u, 1187u, 1319u, 1409u}) {
        Samples line(delay);
        float damped = 0;
        for (size_t i = 0; i < count; ++i) {
            // The line is a ring: this slot holds what was stored `delay` samples ago, and is read
            // before it is replaced.
            float& echo = line.data()[i % delay];
            wet[i] += echo / 4;
            // Smoothing takes more of the treble on each round, and the feedback of 0.76, being
            // below 1, lets the echoes die away.
            damped += 0.55f * (echo - damped);
            echo = dry[i] + 0.76f * damped;
        }
    }
    for (const size_t delay : {401u, 163u}) {
        Samples line(delay);
        for (size_t i = 0; i < count; ++i) {
            float& echo = line.data()[i % delay];
            // The same 0.6 forwards and backwards spreads the echoes in time but leaves the
            // balance of frequencies alone.
            const float fed = wet[i] + 0.6f * echo;
            wet[i] = echo - 0.6f * fed;
            echo = fed;
        }
    }
    for (size_t i = 0; i < count; ++i)
        dry[i] += amount * wet[i];
}

// The length must be above 0. With a length of 100, sample 250 is added to sample 50; a shorter
// mix is filled up with silence.
void WrapIntoLoop(Samples& mix, size_t length) {
    for (size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
}

void ScaleToPeak(Samples& mix, float decibels) {
    // Starting above 0 avoids a division by zero when the mix is silent.
    float peak = 1e-6f;
    for (const float sample : mix)
        peak = std::fmax(peak, std::fabs(sample));
    const float gain = std::pow(10.f, decibels / 20) / peak;
    for (float& sample : mix)
        sample *= gain;
}

/// A sound that is over must not keep its source busy.
void TrimTail(Samples& mix) {
    constexpr float Inaudible = 0.001f;
    // Relies on the scaling before it, which makes the threshold relative to full scale.
    while (!mix.empty() && std::fabs(mix.back()) < Inaudible)
        mix.pop_back();
    const size_t fade = std::min(mix.size(), SampleCount(0.005f));
    for (size_t i = 0; i < fade; ++i)
        mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

} // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    Samples mix = MixNotes(recipe.Notes);
    if (recipe.Room > 0)
        AddRoom(mix, recipe.Room);
    const size_t loop = SampleCount(recipe.LoopLength);
    if (loop > 0)
        WrapIntoLoop(mix, loop);
    ScaleToPeak(mix, recipe.PeakDecibels);
    // A loop keeps its exact length, even if it ends in silence.
    if (loop == 0)
        TrimTail(mix);
    return mix;
}

std::string EncodeWav(const std::vector<float>& samples) {
    std::string wav;
    const auto put = [&wav](uint32_t value, int bytes) {
        // WAV stores numbers with the lowest byte first.
        for (int i = 0; i < bytes; ++i)
            wav.push_back(static_cast<char>(value >> (8 * i)));
    };
    const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
    wav += "RIFF";
    // The 36 bytes are the rest of the header after this field: 4 for "WAVE", 24 for the format
    // chunk and 8 for the start of the data chunk.
    put(36 + dataSize, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // plain samples
    put(1, 2); // one channel
    put(SampleRate, 4);
    // Bytes per second, then bytes per sample, then bits per sample.
    put(SampleRate * 2, 4);
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(dataSize, 4);
    // Samples must lie within -1 and 1 to fit 16 bits. Negative ones keep their two's complement
    // bytes: -1 becomes -32767, stored as 01 80.
    for (const float sample : samples)
        put(static_cast<uint32_t>(std::lround(sample * 32767)), 2);
    return wav;
}

} // namespace packer
