#pragma once

#include <array>
#include <compare>
#include <string_view>
#include <vector>

namespace packer {

constexpr int SampleRate = 32000;

/// One note as an instrument plays it. Times are in seconds.
struct Tone {
    float Pitch = 440; ///< in hertz; for noise, the middle of its band
    float Slide = 1;   ///< the pitch at the end, as a multiple of that at the start
    float Length = 0.3f;
    float Attack = 0;

    auto operator<=>(const Tone&) const = default;
};

/// A timbre: a few sine partials, or a band of noise.
struct Instrument {
    struct Partial {
        float Ratio = 0;
        float Gain = 0;
        float Decay = 0; ///< falls by e to this power over the note
    };

    std::string_view Name;
    float Attack;         ///< seconds, unless the recipe says otherwise
    float Release;        ///< the share of the note over which it fades out
    float NoiseWidth = 0; ///< above 0, the instrument is noise; larger is less tonal
    std::array<Partial, 5> Partials;

    static const Instrument* Find(std::string_view name);

    /// The samples start and end at silence, so notes never click.
    std::vector<float> Play(const Tone& tone) const;
};

} // namespace packer
