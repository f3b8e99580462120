#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <SDL.h>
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

/// The same, of one sample over and over.
std::string Steady(int16_t sample, size_t samples) {
    std::string wav = Wav(32000, 1, samples);
    for (size_t i = 0; i < samples; ++i) {
        wav[44 + 2 * i] = static_cast<char>(sample & 0xFF);
        wav[44 + 2 * i + 1] = static_cast<char>(static_cast<uint16_t>(sample) >> 8);
    }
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
    device->Listen([](const int16_t*, int) { ++filled; });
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
}

TEST(AudioDeviceTest, PlaysAStreamedClipFromItsFileSampleForSampleAndLoopsIt) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const std::unique_ptr<AudioDevice> device = AudioDevice::Open();
    if (!device)
        GTEST_SKIP() << "No audio device here: " << SDL_GetError();
    // A ramp of 3000 samples, a little under a tenth of a second, so that a loop comes round within the test.
    const std::string wav = Wav(32000, 1, 3000);
    const std::string path = ::testing::TempDir() + "streamed.wav";
    {
        std::ofstream file(path, std::ios::binary);
        file << wav;
    }
    const AudioClipPtr clip = AudioClip::Streamed("streamed", path, wav.substr(0, AudioClip::HeaderSize), wav.size());
    EXPECT_TRUE(clip->IsStreamed());
    EXPECT_NEAR(clip->Length(), 3000.0f / 32000, 1e-6f);

    // What the device mixes, at full volume and with no other channel, is the file's samples as they are.
    static std::mutex lock;
    static std::vector<int16_t> heard;
    device->Listen([](const int16_t* samples, int count) {
        const std::scoped_lock held(lock);
        heard.insert(heard.end(), samples, samples + count);
    });
    device->Play(0, clip, true, 1);
    SDL_Delay(300);
    device->Stop(0);
    device->Listen(nullptr);
    EXPECT_EQ(device->ConvertedBytes(), 0u);

    // The ramp rises by 16 a sample from 0 to 47984 (read as signed), and comes round again.
    const std::scoped_lock held(lock);
    const auto first = std::ranges::find(heard, int16_t{16});
    ASSERT_NE(first, heard.end());
    const size_t from = static_cast<size_t>(first - heard.begin()) - 1;
    ASSERT_GE(heard.size(), from + 2 * 3000);
    for (size_t i = 0; i < 2 * 3000; ++i)
        ASSERT_EQ(heard[from + i], static_cast<int16_t>((i % 3000) * 16)) << "at sample " << i;

    // Played once, its channel ends with it, and the device may rest again.
    device->Play(0, clip, false, 1);
    SDL_Delay(300);
    device->RestWhileSilent();
    EXPECT_TRUE(device->IsResting());

    // A streamed clip in another format is converted whole, as any other.
    const std::string other = Wav(22050, 1, 22050);
    {
        std::ofstream file(path, std::ios::binary);
        file << other;
    }
    device->Play(1, AudioClip::Streamed("other", path, other.substr(0, AudioClip::HeaderSize), other.size()), false, 1);
    EXPECT_GE(device->ConvertedBytes(), 32000u * 2 * 9 / 10);
    device->Stop(1);
}

TEST(AudioDeviceTest, MixesTheChannelsAtTheirVolumesAndPausesThem) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const std::unique_ptr<AudioDevice> device = AudioDevice::Open();
    if (!device)
        GTEST_SKIP() << "No audio device here: " << SDL_GetError();
    // The samples of the last buffer mixed, as a set.
    static std::mutex lock;
    static std::vector<int16_t> last;
    device->Listen([](const int16_t* samples, int count) {
        const std::scoped_lock held(lock);
        last.assign(samples, samples + count);
        std::ranges::sort(last);
        last.erase(std::unique(last.begin(), last.end()), last.end());
    });
    const auto heard = [] {
        SDL_Delay(150);
        const std::scoped_lock held(lock);
        return last;
    };
    const auto loud = std::make_shared<const AudioClip>("loud", Steady(30000, 32000));
    const auto soft = std::make_shared<const AudioClip>("soft", Steady(2000, 32000));
    device->Play(0, soft, true, 1);
    device->Play(1, soft, true, 0.5f);
    EXPECT_EQ(heard(), std::vector<int16_t>{3000});
    device->SetVolume(1, 0);
    EXPECT_EQ(heard(), std::vector<int16_t>{2000});

    // Held within the samples' range.
    device->Play(1, loud, true, 1);
    device->Play(2, loud, true, 1);
    EXPECT_EQ(heard(), std::vector<int16_t>{32767});

    // Paused, every channel is silent, and takes up where it was; a clip played meanwhile sounds.
    device->SetPaused(true);
    EXPECT_EQ(heard(), std::vector<int16_t>{0});
    device->Play(3, soft, true, 1);
    EXPECT_EQ(heard(), std::vector<int16_t>{2000});
    device->Stop(3);
    device->SetPaused(false);
    EXPECT_EQ(heard(), std::vector<int16_t>{32767});

    // A clip played once is over after its samples, and its channel with it.
    device->Stop(0);
    device->Stop(1);
    device->Stop(2);
    device->Play(0, std::make_shared<const AudioClip>("short", Steady(2000, 800)), false, 1);
    EXPECT_EQ(heard(), std::vector<int16_t>{0});
    device->RestWhileSilent();
    EXPECT_TRUE(device->IsResting());
}
