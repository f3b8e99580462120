#pragma once

#include <memory>
#include <string>

/// A sound in memory: mono, 16 bits.
class AudioClip {
public:
    /// Throws unless `wav` is a WAV file as the packer writes them.
    AudioClip(std::string name, std::string wav);

    const std::string& Name() const { return _name; }
    const std::string& Wav() const { return _wav; }
    /// In seconds.
    float Length() const { return _length; }

private:
    std::string _name;
    std::string _wav;
    float _length = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
