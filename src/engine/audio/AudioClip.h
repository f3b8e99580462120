#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A sound as the packer writes it: a WAV file. A short one is kept whole; a long one, a theme, is read from its file
/// while it plays, and only its header is kept.
class AudioClip {
public:
    /// The size of the packer's header, which the samples follow.
    static constexpr size_t HeaderSize = 44;

    /// Throws unless `wav` is a WAV file as the packer writes them.
    AudioClip(std::string name, std::string wav);
    /// A clip read from the file at `path` as it plays, whose first bytes are `header` and whose size is `size`.
    /// Throws as the other does.
    static AudioClipPtr Streamed(std::string name, std::string path, std::string_view header, uint64_t size);

    const std::string& Name() const { return _name; }
    /// The whole file, or of a streamed clip only its header.
    const std::string& Wav() const { return _wav; }
    /// Where a streamed clip is read from; empty for the others.
    const std::string& Path() const { return _path; }
    bool IsStreamed() const { return !_path.empty(); }
    /// The bytes of its samples.
    uint64_t SampleBytes() const { return _sampleBytes; }
    /// In seconds.
    float Length() const { return _length; }

private:
    AudioClip(std::string name, std::string wav, std::string path, uint64_t size);

    std::string _name;
    std::string _wav;
    std::string _path;
    uint64_t _sampleBytes = 0;
    float _length = 0;
};
