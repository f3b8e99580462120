#pragma once

#include "authoring/packer/sound/SoundRecipe.h"

#include <string>
#include <vector>

namespace packer {

/// Mono samples at `SampleRate`, scaled to the recipe's peak. The same recipe always gives the same samples.
std::vector<float> Synthesise(const SoundRecipe& recipe);

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const std::vector<float>& samples);

} // namespace packer
