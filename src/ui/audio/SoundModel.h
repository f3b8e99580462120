#pragma once

#include "engine/base/Enum.h"

#include <string>

/// The role of an audio source: two play themes, and four play effects.
NAMED_ENUM(SoundBehaviourType, None = 0, Ambience_A = 1, Ambience_B = 2, Clip_A = 3, Clip_B = 4, Clip_C = 5,
           Clip_D = 6);

/// A row of resources/SoundData.txt.
struct SoundModel {
    std::string SoundType;
    std::string Path;
    float Volume = 0;
    bool Repeat = false;
    /// Restarts if it is already playing.
    bool Override = false;
    /// May overlap itself.
    bool Multiple = false;
    /// A theme's volume while a popup is open.
    float TonedDownVolume = 0;

    bool operator==(const SoundModel&) const = default;
};
