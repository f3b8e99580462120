#include "engine/audio/AudioDevice.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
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
    // Its thread is waited for as it closes.
    Wake();
    for (const auto& [clip, chunk] : _converted)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioDevice::ChunkOf(const AudioClip& clip) {
    // The packer's header, then the samples.
    constexpr size_t HeaderSize = 44, FormatOffset = 20, ChannelsOffset = 22, RateOffset = 24, BitsOffset = 34,
                     DataOffset = 36;
    const std::string& wav = clip.Wav();
    const auto number = [&](size_t at, size_t bytes) {
        uint32_t value = 0;
        for (size_t i = 0; i < bytes; ++i)
            value |= uint32_t{static_cast<uint8_t>(wav[at + i])} << (8 * i);
        return value;
    };
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (wav.size() > HeaderSize && Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_S16LSB &&
        channels == 1 && wav.compare(DataOffset, 4, "data") == 0 && number(FormatOffset, 2) == 1 &&
        number(ChannelsOffset, 2) == 1 && number(RateOffset, 4) == static_cast<uint32_t>(rate) &&
        number(BitsOffset, 2) == 16) {
        const size_t samples = std::min<size_t>(number(DataOffset + 4, 4), wav.size() - HeaderSize) & ~size_t{1};
        // Read in place: the chunk is kept with its clip.
        auto* data = reinterpret_cast<Uint8*>(const_cast<char*>(wav.data() + HeaderSize));
        return Mix_QuickLoad_RAW(data, static_cast<Uint32>(samples));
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

void AudioDevice::Play(int channel, const AudioClipPtr& clip, bool loop, float volume) {
    Wake();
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
