#include "engine/audio/AudioDevice.h"

#include "engine/base/Log.h"

#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    // At the packer's rate no clip has to be resampled while the game waits.
    constexpr int Rate = 32000, BufferFrames = 512;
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
