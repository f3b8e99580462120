#include "engine/audio/AudioClip.h"

#include "engine/base/Format.h"

#include <cstdint>

AudioClip::AudioClip(std::string name, std::string wav) : _name(std::move(name)), _wav(std::move(wav)) {
    constexpr size_t HeaderSize = 44, ByteRateOffset = 28;
    uint32_t bytesPerSecond = 0;
    if (_wav.size() > HeaderSize && _wav.starts_with("RIFF") && _wav.substr(8, 8) == "WAVEfmt ")
        for (size_t i = 0; i < 4; ++i)
            bytesPerSecond |= uint32_t{static_cast<uint8_t>(_wav[ByteRateOffset + i])} << (8 * i);
    if (bytesPerSecond == 0)
        Fail("The sound \"{}\" is not a WAV file", _name);
    _length = static_cast<float>(_wav.size() - HeaderSize) / static_cast<float>(bytesPerSecond);
}
