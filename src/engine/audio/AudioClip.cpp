/*
 * Reads the byte rate from a WAV header to tell how long a clip lasts, whether its samples are in
 * memory or stay in a file.
 */
#include "engine/audio/AudioClip.h"

#include "engine/base/Format.h"

AudioClip::AudioClip(std::string name, std::string wav) : AudioClip(std::move(name), std::move(wav), {}, 0) {}

AudioClipPtr AudioClip::Streamed(std::string name, std::string path, std::string_view header, uint64_t size) {
    // An empty path would make the constructor below take the header for the whole file.
    if (path.empty())
        Fail("The sound \"{}\" has no file to be read from", name);
    return std::shared_ptr<const AudioClip>(
        new AudioClip(std::move(name), std::string(header.substr(0, HeaderSize)), std::move(path), size));
}

AudioClip::AudioClip(std::string name, std::string wav, std::string path, uint64_t size)
    : _name(std::move(name)), _wav(std::move(wav)), _path(std::move(path)) {
    constexpr size_t ByteRateOffset = 28;
    const uint64_t fileSize = _path.empty() ? _wav.size() : size;
    uint32_t bytesPerSecond = 0;
    // A file must be longer than its header, so the subtraction below cannot wrap.
    if (fileSize > HeaderSize && _wav.size() >= HeaderSize && _wav.starts_with("RIFF") &&
        _wav.substr(8, 8) == "WAVEfmt ")
        for (size_t i = 0; i < 4; ++i)
            bytesPerSecond |= uint32_t{static_cast<uint8_t>(_wav[ByteRateOffset + i])} << (8 * i);
    if (bytesPerSecond == 0)
        Fail("The sound \"{}\" is not a WAV file", _name);
    _sampleBytes = fileSize - HeaderSize;
    // A rate of 64000 and 128000 bytes of samples give 2 seconds.
    _length = static_cast<float>(_sampleBytes) / static_cast<float>(bytesPerSecond);
}
