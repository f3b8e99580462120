#pragma once

#include "authoring/packer/sound/Instrument.h"

#include <string_view>
#include <vector>

namespace packer {

/// A sound written as text. resources/sounds/README.md describes the format.
struct SoundRecipe {
    struct Note {
        const Instrument* PlayedBy;
        Tone Sound;
        float Start;
        float Gain;
    };

    std::vector<Note> Notes;
    float PeakDecibels = -9;
    float Room = 0;       ///< how much reverberation is mixed in
    float LoopLength = 0; ///< seconds; above 0, whatever rings past the end is heard at the start

    /// Throws an error that names `file` and the line.
    static SoundRecipe Parse(std::string_view text, std::string_view file);
};

} // namespace packer
