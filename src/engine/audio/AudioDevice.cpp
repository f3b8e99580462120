#include "engine/audio/AudioDevice.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>

namespace {

void ForwardAlsaComplaint(const char* file, int line, const char* function, int error, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::Info("ALSA: {}", text);
}

/// ALSA, which SDL falls back on, prints its complaints to the console itself: on a machine without a sound card a
/// player would see a dozen lines at every start. They go to the log, which only `--verbose` prints.
void SendAlsaComplaintsToTheLog() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Left open, so that SDL finds the library loaded, handler and all.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (const auto setHandler =
            alsa ? reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr)
        setHandler(&ForwardAlsaComplaint);
}

constexpr SDL_AudioFormat DeviceFormat = AUDIO_S16LSB;

} // namespace

/// A streamed clip as it plays on a channel: the device's thread reads it from its file.
struct AudioDevice::Stream {
    SDL_RWops* File = nullptr;
    Sint64 At = 0, End = 0;

    ~Stream() { SDL_RWclose(File); }
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    // At the packer's rate and in its one channel a clip is played from its own bytes: nothing is converted while
    // the game waits, and no second copy of it is kept. A buffer lasts 32 ms: a tap's sound follows it closely
    // enough, and the theme that plays under every screen wakes the device's thread half as often as a shorter one
    // would.
    constexpr int BufferFrames = 1024;
    SendAlsaComplaintsToTheLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
        return nullptr;
    }
    auto device = std::unique_ptr<AudioDevice>(new AudioDevice);
    SDL_AudioSpec wanted{};
    wanted.freq = Rate;
    wanted.format = DeviceFormat;
    wanted.channels = 1;
    wanted.samples = BufferFrames;
    wanted.callback = &AudioDevice::Mix;
    wanted.userdata = device.get();
    // Whatever the speakers take, SDL converts to it from this.
    device->_id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device->_id == 0) {
        Log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device->_id, 0);
    return device;
}

AudioDevice::~AudioDevice() {
    // Its thread is waited for as it closes. The streams end with their channels.
    Wake();
    SDL_CloseAudioDevice(_id);
    for (Channel& channel : _channels)
        Halt(channel);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Mix(void* device, uint8_t* buffer, int bytes) {
    static_cast<AudioDevice*>(device)->Mix(reinterpret_cast<int16_t*>(buffer), bytes / 2);
}

void AudioDevice::Mix(int16_t* out, int count) {
    std::fill_n(out, count, int16_t{0});
    // Each channel is added at its volume, held within the samples' range as it is.
    constexpr int Piece = 2048;
    int16_t read[Piece];
    for (Channel& channel : _channels) {
        if (!channel.IsPlaying() || channel.Paused)
            continue;
        for (int done = 0; done < count && channel.IsPlaying();) {
            int taken = 0;
            const int16_t* from = nullptr;
            if (Stream* stream = channel.Streamed) {
                if (stream->At >= stream->End && channel.Loop &&
                    SDL_RWseek(stream->File, AudioClip::HeaderSize, RW_SEEK_SET) >= 0)
                    stream->At = AudioClip::HeaderSize;
                const auto wanted = std::min<Sint64>(std::min(count - done, Piece), (stream->End - stream->At) / 2);
                const size_t got = wanted > 0 ? SDL_RWread(stream->File, read, 2, static_cast<size_t>(wanted)) : 0;
                // Past its end, or where the file could not be read, the stream is over.
                if (got == 0) {
                    Halt(channel);
                    break;
                }
                taken = static_cast<int>(got);
                stream->At += static_cast<Sint64>(got) * 2;
                from = read;
            } else {
                if (channel.At >= channel.Count && channel.Loop)
                    channel.At = 0;
                taken = static_cast<int>(std::min<size_t>(count - done, channel.Count - channel.At));
                if (taken == 0) {
                    Halt(channel);
                    break;
                }
                from = channel.Samples + channel.At;
                channel.At += static_cast<size_t>(taken);
            }
            SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out + done), reinterpret_cast<const Uint8*>(from), DeviceFormat,
                               static_cast<Uint32>(taken) * 2, channel.Volume);
            done += taken;
        }
        // Once its last sample is out, the channel is over.
        const bool over = channel.Streamed ? channel.Streamed->At >= channel.Streamed->End
                                           : channel.Samples && channel.At >= channel.Count;
        if (over && !channel.Loop)
            Halt(channel);
    }
    if (_listener)
        _listener(out, count);
}

void AudioDevice::Halt(Channel& channel) {
    if (channel.IsPlaying())
        --_playing;
    delete std::exchange(channel.Streamed, nullptr);
    channel.Samples = nullptr;
    channel.Count = channel.At = 0;
    channel.Loop = channel.Paused = false;
}

namespace {

/// The bytes of samples that the clip's header declares, when they are in the device's own format (the packer's) and
/// so can be played as they are; else none.
std::optional<uint64_t> SamplesAsTheDevicePlays(const AudioClip& clip) {
    // The packer's header, then the samples.
    constexpr size_t FormatOffset = 20, ChannelsOffset = 22, RateOffset = 24, BitsOffset = 34, DataOffset = 36;
    const std::string& wav = clip.Wav();
    const auto number = [&](size_t at, size_t bytes) {
        uint32_t value = 0;
        for (size_t i = 0; i < bytes; ++i)
            value |= uint32_t{static_cast<uint8_t>(wav[at + i])} << (8 * i);
        return value;
    };
    if (wav.size() >= AudioClip::HeaderSize && wav.compare(DataOffset, 4, "data") == 0 &&
        number(FormatOffset, 2) == 1 && number(ChannelsOffset, 2) == 1 &&
        number(RateOffset, 4) == static_cast<uint32_t>(AudioDevice::Rate) && number(BitsOffset, 2) == 16)
        return std::min<uint64_t>(number(DataOffset + 4, 4), clip.SampleBytes()) & ~uint64_t{1};
    return std::nullopt;
}

} // namespace

bool AudioDevice::Convert(const AudioClip& clip, Sound& sound) {
    if (!clip.IsStreamed()) {
        if (const auto samples = SamplesAsTheDevicePlays(clip)) {
            // Read in place: the sound is kept with its clip.
            sound.Samples = reinterpret_cast<const int16_t*>(clip.Wav().data() + AudioClip::HeaderSize);
            sound.Count = static_cast<size_t>(*samples / 2);
            return true;
        }
    }
    const std::string& wav = clip.Wav();
    SDL_RWops* file = clip.IsStreamed() ? SDL_RWFromFile(clip.Path().c_str(), "rb")
                                        : SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(file, 1, &spec, &samples, &bytes))
        return false;
    SDL_AudioCVT conversion{};
    const int built = SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, DeviceFormat, 1, Rate);
    if (built < 0) {
        SDL_FreeWAV(samples);
        return false;
    }
    std::vector<Uint8> converted(static_cast<size_t>(bytes) * std::max(conversion.len_mult, 1));
    std::memcpy(converted.data(), samples, bytes);
    SDL_FreeWAV(samples);
    conversion.buf = converted.data();
    conversion.len = static_cast<int>(bytes);
    if (built > 0 && SDL_ConvertAudio(&conversion) != 0)
        return false;
    const size_t length = built > 0 ? static_cast<size_t>(conversion.len_cvt) : bytes;
    sound.Converted.resize(length / 2);
    std::memcpy(sound.Converted.data(), converted.data(), sound.Converted.size() * 2);
    sound.Samples = sound.Converted.data();
    sound.Count = sound.Converted.size();
    return true;
}

void AudioDevice::RestWhileSilent() {
    // The device's thread takes this lock for each buffer that it fills, and waits for it meanwhile. What it last
    // filled still sounds out. While a channel plays, the lock is not asked for at all.
    if (_resting || _playing.load(std::memory_order_relaxed) > 0)
        return;
    SDL_LockAudioDevice(_id);
    if (_playing == 0)
        _resting = true;
    else
        SDL_UnlockAudioDevice(_id);
}

void AudioDevice::Wake() {
    if (std::exchange(_resting, false))
        SDL_UnlockAudioDevice(_id);
}

void AudioDevice::PlayStreamed(int channel, const AudioClip& clip, uint64_t samples, bool loop) {
    SDL_RWops* file = SDL_RWFromFile(clip.Path().c_str(), "rb");
    if (!file || SDL_RWseek(file, AudioClip::HeaderSize, RW_SEEK_SET) < 0) {
        if (file)
            SDL_RWclose(file);
        return Log::Warning("Cannot play \"{}\": {}", clip.Name(), SDL_GetError());
    }
    auto* stream = new Stream{file, AudioClip::HeaderSize, static_cast<Sint64>(AudioClip::HeaderSize + samples)};
    SDL_LockAudioDevice(_id);
    Channel& playing = _channels[channel];
    Halt(playing);
    playing.Streamed = stream;
    ++_playing;
    playing.Loop = loop;
    SDL_UnlockAudioDevice(_id);
}

void AudioDevice::Play(int channel, const AudioClipPtr& clip, bool loop, float volume) {
    if (channel < 0 || channel >= Channels)
        return;
    Wake();
    // A theme in another format than the device's is converted whole, as a short clip would be.
    if (const auto samples = clip->IsStreamed() ? SamplesAsTheDevicePlays(*clip) : std::nullopt) {
        SetVolume(channel, volume);
        return PlayStreamed(channel, *clip, *samples, loop);
    }
    const auto [entry, isNew] = _sounds.try_emplace(clip);
    Sound& sound = entry->second;
    if (isNew && !Convert(*clip, sound))
        sound = {};
    SetVolume(channel, volume);
    if (!sound.Samples || sound.Count == 0)
        return Log::Warning("Cannot play \"{}\": {}", clip->Name(), SDL_GetError());
    SDL_LockAudioDevice(_id);
    Channel& playing = _channels[channel];
    Halt(playing);
    playing.Samples = sound.Samples;
    ++_playing;
    playing.Count = sound.Count;
    playing.Loop = loop;
    SDL_UnlockAudioDevice(_id);
}

size_t AudioDevice::ConvertedBytes() const {
    size_t bytes = 0;
    for (const auto& [clip, sound] : _sounds)
        bytes += sound.Converted.size() * sizeof(int16_t);
    return bytes;
}

void AudioDevice::SetVolume(int channel, float volume) {
    if (channel < 0 || channel >= Channels)
        return;
    const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * FullVolume));
    SDL_LockAudioDevice(_id);
    _channels[channel].Volume = level;
    SDL_UnlockAudioDevice(_id);
}

void AudioDevice::Stop(int channel) {
    if (channel < 0 || channel >= Channels)
        return;
    SDL_LockAudioDevice(_id);
    Halt(_channels[channel]);
    SDL_UnlockAudioDevice(_id);
}

void AudioDevice::SetPaused(bool paused) {
    SDL_LockAudioDevice(_id);
    for (Channel& channel : _channels)
        channel.Paused = paused && channel.IsPlaying();
    SDL_UnlockAudioDevice(_id);
}

void AudioDevice::Listen(Listener listener) {
    SDL_LockAudioDevice(_id);
    _listener = listener;
    SDL_UnlockAudioDevice(_id);
}
