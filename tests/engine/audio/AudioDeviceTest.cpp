#include "engine/audio/AudioDevice.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace {

/// A WAV file of one channel of 16 bits, as the packer writes them, of a rising ramp.
std::string Wav(uint32_t rate, uint16_t channels, size_t samples) {
    std::string wav;
    const auto put = [&wav](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(static_cast<char>(value >> (8 * i)));
    };
    const auto dataSize = static_cast<uint32_t>(samples * 2);
    wav += "RIFF";
    put(36 + dataSize, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * 2 * channels, 4);
    put(2 * channels, 2);
    put(16, 2);
    wav += "data";
    put(dataSize, 4);
    for (size_t i = 0; i < samples; ++i)
        put(static_cast<uint32_t>(i * 16), 2);
    return wav;
}

} // namespace

TEST(AudioDeviceTest, PlaysThePackersClipsFromTheirOwnBytesAndConvertsOthers) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const std::unique_ptr<AudioDevice> device = AudioDevice::Open();
    if (!device)
        GTEST_SKIP() << "No audio device here: " << SDL_GetError();
    const auto packed = std::make_shared<const AudioClip>("packed", Wav(32000, 1, 32000));
    device->Play(0, packed, false, 1);
    device->Play(1, packed, true, 0.5f);
    EXPECT_EQ(device->ConvertedBytes(), 0u);

    // Another rate has to be converted, and the copy is kept for the clip.
    const auto other = std::make_shared<const AudioClip>("other", Wav(22050, 1, 22050));
    device->Play(2, other, false, 1);
    EXPECT_GE(device->ConvertedBytes(), 32000u * 2 * 9 / 10);
    const size_t converted = device->ConvertedBytes();
    device->Play(3, other, false, 1);
    EXPECT_EQ(device->ConvertedBytes(), converted);
    device->Stop(0);
    device->Stop(1);
}

TEST(AudioDeviceTest, HoldsItsThreadStillWhileNothingSounds) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const std::unique_ptr<AudioDevice> device = AudioDevice::Open();
    if (!device)
        GTEST_SKIP() << "No audio device here: " << SDL_GetError();
    // Counts the buffers that the device's thread fills.
    static std::atomic<int> filled;
    Mix_SetPostMix([](void*, Uint8*, int) { ++filled; }, nullptr);
    const auto buffersIn = [](int milliseconds) {
        const int before = filled;
        SDL_Delay(milliseconds);
        return filled - before;
    };
    EXPECT_GT(buffersIn(100), 0);

    device->RestWhileSilent();
    EXPECT_TRUE(device->IsResting());
    EXPECT_EQ(buffersIn(100), 0);

    // A clip wakes it, and while it sounds the device does not rest.
    const auto clip = std::make_shared<const AudioClip>("clip", Wav(32000, 1, 32000));
    device->Play(0, clip, false, 1);
    EXPECT_FALSE(device->IsResting());
    device->RestWhileSilent();
    EXPECT_FALSE(device->IsResting());
    EXPECT_GT(buffersIn(100), 0);

    // Once it is over the device rests again, and closes while resting.
    device->Stop(0);
    device->RestWhileSilent();
    EXPECT_TRUE(device->IsResting());
    Mix_SetPostMix(nullptr, nullptr);
}
