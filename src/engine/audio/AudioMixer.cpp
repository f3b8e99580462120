/*
 * Keeps a table of voices, each at the index of its device channel, and moves them on once a frame
 * by the unscaled time. `Play` takes a free place and sounds the clip at once, or leaves a delayed
 * one to `Update`, which also clears voices that have run out or lost their owner. The device only
 * follows this table, so each call works without one.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/async/Time.h"
#include "engine/audio/AudioDevice.h"
#include "engine/di/Service.h"
#include "engine/scene/World.h"
#include "engine/system/IFileSystem.h"
#include "engine/system/Resources.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include <SDL.h>

REGISTER_SERVICE(AudioMixer);

// Sized once and never grown: an index here must stay a valid channel.
AudioMixer::AudioMixer() : _voices(AudioDevice::Channels) {}

// Defined here, where `AudioDevice` is complete. An opening still under way is waited for, as a
// future from `std::async` blocks when destroyed.
AudioMixer::~AudioMixer() = default;

void AudioMixer::OnInjected() {
    _world->FrameBegan.Add(this, &AudioMixer::Update);
}

void AudioMixer::OpenDevice() {
    if (!_device && !_opening.valid())
        _opening = std::async(std::launch::async, [] {
            std::unique_ptr<AudioDevice> device = AudioDevice::Open();
            // What SDL keeps for a thread is freed only with threads of its own.
            SDL_TLSCleanup();
            return device;
        });
}

// Blocks while the device is still opening. `get` leaves the future invalid, so the result is
// taken over just once.
AudioDevice* AudioMixer::Device() {
    if (_opening.valid())
        _device = _opening.get();
    return _device.get();
}

AudioDevice* AudioMixer::OpenedDevice() {
    if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        _device = _opening.get();
    return _device.get();
}

void AudioMixer::SetPaused(bool paused) {
    if (AudioDevice* device = Device())
        device->SetPaused(paused);
}

AudioClipPtr AudioMixer::Load(std::string_view path) {
    if (const auto loaded = _clips.find(path); loaded != _clips.end())
        return loaded->second;
    // A theme, which loops under the screens for as long as they last, is read from its file as it plays rather than
    // kept in memory. Effects, a few seconds at most, are kept whole.
    constexpr uint64_t StreamedFrom = 256 << 10;
    const std::optional<std::string> file = _resources->Locate(path);
    std::error_code unknown;
    const uint64_t size = file ? std::filesystem::file_size(*file, unknown) : 0;
    // 256 << 10 is 262144 bytes. A file whose size cannot be told goes the way of the short ones,
    // and is loaded whole.
    if (file && !unknown && size >= StreamedFrom)
        return _clips[std::string(path)] = AudioClip::Streamed(
                   std::string(path), *file, Resources::Files().ReadRange(*file, 0, AudioClip::HeaderSize), size);
    auto wav = _resources->TryLoad(path);
    // A failure is not remembered, so the next call looks for the file again.
    if (!wav)
        return nullptr;
    return _clips[std::string(path)] = std::make_shared<AudioClip>(std::string(path), std::move(*wav));
}

VoiceId AudioMixer::Play(const Owner* owner, AudioClipPtr clip, float volume, bool loop, float delay) {
    // A free place is one with the default id. When all are taken the clip is dropped and the
    // caller gets that id.
    const auto free = std::ranges::find(_voices, VoiceId(), &Voice::Id);
    if (!clip || free == _voices.end())
        return {};
    // Counted up before use, so the first id is 1 and not the 0 that marks a free place.
    const VoiceId id{++_lastId};
    *free = {id, Lifetime(owner), std::move(clip), Clamp01(volume), loop, false, Time::UnscaledNow() + delay};
    if (delay <= 0)
        Sound(ChannelOf(id));
    return id;
}

int AudioMixer::ChannelOf(VoiceId id) const {
    const auto found = std::ranges::find(_voices, id, &Voice::Id);
    // The default id is refused by itself, as the search would find a free place for it.
    return id == VoiceId() || found == _voices.end() ? -1 : static_cast<int>(found - _voices.begin());
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    const int channel = ChannelOf(id);
    if (channel < 0)
        return;
    _voices[channel].Volume = Clamp01(volume);
    if (AudioDevice* device = Device())
        device->SetVolume(channel, _voices[channel].Volume);
}

void AudioMixer::Stop(VoiceId id) {
    const int channel = ChannelOf(id);
    if (channel < 0)
        return;
    // Frees the place at once, so `IsPlaying` is false from here on, device or not.
    _voices[channel] = {};
    if (AudioDevice* device = Device())
        device->Stop(channel);
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    return ChannelOf(id) >= 0;
}

void AudioMixer::Sound(int channel) {
    Voice& voice = _voices[channel];
    voice.HasStarted = true;
    // Until now this was the time the voice was due. Its end is counted from when it really began,
    // which may be a frame later.
    voice.Start = Time::UnscaledNow();
    if (AudioDevice* device = Device())
        device->Play(channel, voice.Clip, voice.Loop, voice.Volume);
    // The temporary pointer keeps the clip alive through the event, even if a handler stops this
    // voice.
    Started.Invoke(*AudioClipPtr(voice.Clip), voice.Volume);
}

void AudioMixer::CountMemory(std::vector<MemoryByKind::Figure>& figures) const {
    size_t bytes = 0;
    // A streamed clip adds only its header.
    for (const auto& [path, clip] : _clips)
        bytes += clip->Wav().size();
    figures.push_back({"sounds: clips", bytes});
    if (_device)
        figures.push_back({"sounds: converted for the device", _device->ConvertedBytes()});
}

void AudioMixer::Update() {
    const double now = Time::UnscaledNow();
    for (int channel = 0; channel < AudioDevice::Channels; ++channel) {
        Voice& voice = _voices[channel];
        if (!voice.Clip)
            continue;
        // The owner is looked at first, so a delayed voice whose owner has gone never sounds. A
        // 2-second clip begun at 10.0 gives up its place in the first frame at or after 12.0,
        // unless it loops.
        if (!voice.OwnerLife.IsAlive())
            Stop(voice.Id);
        else if (!voice.HasStarted && now >= voice.Start)
            Sound(channel);
        else if (!voice.Loop && now >= voice.Start + voice.Clip->Length())
            voice = {}; // The device lags a little, and is left to finish.
    }
    // Without waiting for the device to open.
    if (AudioDevice* device = OpenedDevice())
        device->RestWhileSilent();
}
