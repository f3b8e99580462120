/*
 * Plays clips through one audio source and listens to the mixer's start event, with the fixture's
 * Seconds moving time on between checks. The same mixer is then reopened under two driver names,
 * and playing has to hold under both. The last test leaves the source aside and measures the
 * samples of the sound files themselves, setting what the mixer loads against the raw bytes from
 * the resources.
 */
#include "engine/audio/AudioSource.h"

#include "engine/system/Resources.h"
#include "tests/support/EngineTest.h"

#include <cstring>

#include <gmock/gmock.h>

class AudioSourceTest : public EngineTest {
protected:
    // The EngineTest base is constructed before these members, so Get and Root can already serve
    // their initialisers.
    AudioMixer& Mixer = Get<AudioMixer>();
    AudioSource& Source = Root().CreateChild("Speaker").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysAfterItsDelayForAsLongAsTheClipLasts) {
    std::vector<std::string> heard;
    Mixer.Started.Add(this, [&](const AudioClip& clip, float) { heard.push_back(clip.Name()); });
    Source.SetClip(Mixer.Load("sounds/Win"));
    Source.Play(1);
    Source.PlayOneShot(Mixer.Load("sounds/Coin"));
    // Stops 0.1 s short of the delay, so just the one-shot has started. After the clip's length L
    // the time is 0.9 + L, still before the end at 1 + L; the last 0.2 s goes past it.
    Seconds(0.9f);
    EXPECT_THAT(heard, testing::ElementsAre("sounds/Coin"));
    Seconds(Source.Clip()->Length());
    EXPECT_THAT(heard, testing::ElementsAre("sounds/Coin", "sounds/Win"));
    EXPECT_TRUE(Source.IsPlaying());
    Seconds(0.2f);
    EXPECT_FALSE(Source.IsPlaying());

    Source.Loop = true;
    Source.Play();
    Seconds(5);
    EXPECT_TRUE(Source.IsPlaying());
    Source.Object().SetActive(false);
    EXPECT_FALSE(Source.IsPlaying());
}

TEST_F(AudioSourceTest, WorksWithADeviceAndWithout) {
    for (const char* driver : {"none", "dummy"}) {
        // Has to come before OpenDevice, as SDL reads the variable when it picks a driver; the 1
        // overwrites the value left by the previous round.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Mixer.OpenDevice();
        Source.SetClip(Mixer.Load("sounds/Coin"));
        Source.Play();
        Source.SetVolume(0.5f);
        EXPECT_TRUE(Source.IsPlaying());
    }
    EXPECT_EQ(Mixer.Load("sounds/Nope"), nullptr);
    EXPECT_THROW(AudioClip("torn", "RIFF"), std::runtime_error);
}

TEST_F(AudioSourceTest, EverySoundIsSoftAndFreeOfClicks) {
    const auto paths = Get<Resources>().List("sounds", ".wav");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const std::string wav = Get<Resources>().Load(path);
        // The themes are read from their files as they play; the effects are kept whole. Either way the clip lasts
        // as long as its samples, at the packer's 32,000 samples of two bytes a second.
        const AudioClipPtr clip = Mixer.Load(path);
        EXPECT_EQ(clip->IsStreamed(), path.find("Theme") != std::string::npos) << path;
        EXPECT_EQ(clip->Wav().size(), clip->IsStreamed() ? 44 : wav.size()) << path;
        EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(wav.size() - 44) / 64000) << path;
        std::vector<int16_t> samples((wav.size() - 44) / 2);
        std::memcpy(samples.data(), wav.data() + 44, samples.size() * 2);
        int peak = 0, steepest = 0, previous = samples.front();
        for (const int sample : samples) {
            peak = std::max(peak, std::abs(sample));
            // The exchange hands back the previous sample while storing this one, and starting
            // from the first sample makes the first step 0. Samples 0, 100, 40 give steps 0, 100
            // and 60, so steepest is 100.
            steepest = std::max(steepest, std::abs(sample - std::exchange(previous, sample)));
        }
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(3000), testing::Lt(16500))) << path;
        EXPECT_LT(steepest, peak / 2) << path;
        // An effect begins and ends in silence, and a loop's end meets its start.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 200) << path;
    }
}
