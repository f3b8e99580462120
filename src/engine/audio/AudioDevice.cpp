#include "engine/audio/AudioDevice.h"

#include "engine/base/Log.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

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
    // At the packer's rate no clip has to be resampled while the game waits.
    constexpr int Rate = 32000, BufferFrames = 512;
    SendAlsaComplaintsToTheLog();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) != 0) {
        Log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(Channels);
    return std::unique_ptr<AudioDevice>(new AudioDevice);
}

AudioDevice::~AudioDevice() {
    for (const auto& [clip, chunk] : _converted)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Play(int channel, const AudioClipPtr& clip, bool loop, float volume) {
    Mix_Chunk*& chunk = _converted[clip];
    if (!chunk)
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->Wav().data(), static_cast<int>(clip->Wav().size())), 1);
    SetVolume(channel, volume);
    if (!chunk || Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        Log::Warning("Cannot play \"{}\": {}", clip->Name(), Mix_GetError());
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
