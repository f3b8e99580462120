#include "engine/audio/AudioDevice.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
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

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    // At the packer's rate and in its one channel a clip is played from its own bytes: nothing is converted while
    // the game waits, and no second copy of it is kept. SDL spreads the one channel over the speakers, as the mixer
    // would have. A buffer lasts 32 ms: a tap's sound follows it closely enough, and the theme that plays under every
    // screen wakes the device's thread half as often as a shorter one would.
    constexpr int Rate = 32000, BufferFrames = 1024;
    SendAlsaComplaintsToTheLog();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudioDevice(Rate, AUDIO_S16LSB, 1, BufferFrames, nullptr, 0) != 0) {
        Log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(Channels);
    auto device = std::unique_ptr<AudioDevice>(new AudioDevice);
    // The mixer does not say which device it opened: the one that plays. The first numbers are those of the
    // devices of old.
    constexpr SDL_AudioDeviceID FirstOpened = 2, Last = 64;
    for (SDL_AudioDeviceID id = FirstOpened; id <= Last && !device->_id; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING)
            device->_id = id;
    return device;
}

AudioDevice::~AudioDevice() {
    // Its thread is waited for as it closes. The streams end with their channels.
    Wake();
    Mix_HaltChannel(-1);
    for (const auto& [clip, chunk] : _converted)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (wav.size() >= AudioClip::HeaderSize && Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_S16LSB &&
        channels == 1 && wav.compare(DataOffset, 4, "data") == 0 && number(FormatOffset, 2) == 1 &&
        number(ChannelsOffset, 2) == 1 && number(RateOffset, 4) == static_cast<uint32_t>(rate) &&
        number(BitsOffset, 2) == 16)
        return std::min<uint64_t>(number(DataOffset + 4, 4), clip.SampleBytes()) & ~uint64_t{1};
    return std::nullopt;
}

} // namespace

Mix_Chunk* AudioDevice::ChunkOf(const AudioClip& clip) {
    if (clip.IsStreamed())
        return Mix_LoadWAV_RW(SDL_RWFromFile(clip.Path().c_str(), "rb"), 1);
    const std::string& wav = clip.Wav();
    if (const auto samples = SamplesAsTheDevicePlays(clip)) {
        // Read in place: the chunk is kept with its clip.
        auto* data = reinterpret_cast<Uint8*>(const_cast<char*>(wav.data() + AudioClip::HeaderSize));
        return Mix_QuickLoad_RAW(data, static_cast<Uint32>(*samples));
    }
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

void AudioDevice::RestWhileSilent() {
    // The device's thread takes this lock for each buffer that it fills, and waits for it meanwhile. What it last
    // filled still sounds out.
    if (!_resting && _id && Mix_Playing(-1) == 0) {
        SDL_LockAudioDevice(_id);
        _resting = true;
    }
}

void AudioDevice::Wake() {
    if (std::exchange(_resting, false))
        SDL_UnlockAudioDevice(_id);
}

namespace {

/// A streamed clip as it plays on a channel: the device's thread reads it from its file into the channel's buffers.
struct Stream {
    SDL_RWops* File = nullptr;
    Sint64 At = 0, End = 0;
    bool Loop = false;
};

void ReadStream(int, void* buffer, int bytes, void* playing) {
    auto& stream = *static_cast<Stream*>(playing);
    auto* out = static_cast<Uint8*>(buffer);
    while (bytes > 0) {
        if (stream.At >= stream.End && stream.Loop && SDL_RWseek(stream.File, AudioClip::HeaderSize, RW_SEEK_SET) >= 0)
            stream.At = AudioClip::HeaderSize;
        const auto wanted = static_cast<size_t>(std::min<Sint64>(bytes, stream.End - stream.At));
        const size_t read = wanted > 0 ? SDL_RWread(stream.File, out, 1, wanted) : 0;
        if (read == 0)
            break;
        out += read, bytes -= static_cast<int>(read), stream.At += static_cast<Sint64>(read);
    }
    // Past its end, or where the file could not be read: silence, until the mixer stops the voice.
    std::fill_n(out, std::max(bytes, 0), Uint8{0});
}

void EndStream(int, void* playing) {
    auto* stream = static_cast<Stream*>(playing);
    SDL_RWclose(stream->File);
    delete stream;
}

/// What a streamed clip's channel plays, over and over, for the stream to fill in.
constexpr size_t SilenceBytes = 4096;

Mix_Chunk* Silence() {
    static Uint8 samples[SilenceBytes] = {};
    static Mix_Chunk* const chunk = Mix_QuickLoad_RAW(samples, sizeof samples);
    return chunk;
}

} // namespace

void AudioDevice::PlayStreamed(int channel, const AudioClip& clip, uint64_t samples, bool loop) {
    SDL_RWops* file = SDL_RWFromFile(clip.Path().c_str(), "rb");
    if (!file || SDL_RWseek(file, AudioClip::HeaderSize, RW_SEEK_SET) < 0) {
        if (file)
            SDL_RWclose(file);
        return Log::Warning("Cannot play \"{}\": {}", clip.Name(), SDL_GetError());
    }
    auto* stream = new Stream{file, AudioClip::HeaderSize, static_cast<Sint64>(AudioClip::HeaderSize + samples), loop};
    // Played and given its stream at once, so that the device's thread fills no buffer of the channel in between.
    if (_id)
        SDL_LockAudioDevice(_id);
    // Once more than its samples last, unless it loops: then the channel ends, and its stream with it.
    const int repeats = loop ? -1 : static_cast<int>((samples + SilenceBytes - 1) / SilenceBytes) - 1;
    const bool playing = Silence() && Mix_PlayChannel(channel, Silence(), std::max(repeats, loop ? -1 : 0)) >= 0;
    const bool streaming = playing && Mix_RegisterEffect(channel, &ReadStream, &EndStream, stream) != 0;
    if (playing && !streaming)
        Mix_HaltChannel(channel);
    if (_id)
        SDL_UnlockAudioDevice(_id);
    if (!streaming) {
        Log::Warning("Cannot play \"{}\": {}", clip.Name(), Mix_GetError());
        EndStream(channel, stream);
    }
}

void AudioDevice::Play(int channel, const AudioClipPtr& clip, bool loop, float volume) {
    Wake();
    // A theme in another format than the device's is converted whole, as a short clip would be.
    if (const auto samples = clip->IsStreamed() ? SamplesAsTheDevicePlays(*clip) : std::nullopt) {
        SetVolume(channel, volume);
        return PlayStreamed(channel, *clip, *samples, loop);
    }
    Mix_Chunk*& chunk = _converted[clip];
    if (!chunk)
        chunk = ChunkOf(*clip);
    SetVolume(channel, volume);
    if (!chunk || Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        Log::Warning("Cannot play \"{}\": {}", clip->Name(), Mix_GetError());
}

size_t AudioDevice::ConvertedBytes() const {
    size_t bytes = 0;
    for (const auto& [clip, chunk] : _converted)
        if (chunk && chunk->allocated)
            bytes += chunk->alen;
    return bytes;
}

void AudioDevice::SetVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void AudioDevice::Stop(int channel) {
    Mix_HaltChannel(channel);
}

void AudioDevice::SetPaused(bool paused) {
    constexpr int AllChannels = -1;
    paused ? Mix_Pause(AllChannels) : Mix_Resume(AllChannels);
}
