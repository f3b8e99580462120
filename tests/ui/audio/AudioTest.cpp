/*
 * Plays themes, effects and vibrations through the real controllers and compares what starts with
 * what was asked for. SetUp binds the services, fills in the settings and fires the signal that
 * the main scene is ready, upon which the home theme loads. Clips that the mixer reports as
 * started go into Heard, while vibrations collect in the Pulses of the recording haptics. Themes
 * alternate between two sources, so the tests watch the volume of both.
 */
#include "core/threading/AsyncProcessor.h"
#include "data/Library.h"
#include "data/LocalCache.h"
#include "data/ProfileData.h"
#include "data/SavedSettings.h"
#include "data/lifecycle/MainSceneReadySignal.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/SignalBus.h"
#include "platform/haptics/IHaptics.h"
#include "tests/support/EngineTest.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/AudioScript.h"
#include "ui/audio/VibrationController.h"
#include "ui/windows/UiBlueprintType.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct RecordingHaptics : IHaptics {
    void Vibrate(int milliseconds) override { Pulses.push_back(milliseconds); }
    // Only the second entry of the waveform is kept, and at() throws if there are fewer than two.
    void Play(const Waveform& waveform) override { Pulses.push_back(waveform.Milliseconds.at(1)); }
    void Release() override {}

    std::vector<int> Pulses;
};

} // namespace

/// A main scene that has just become ready, on a device where music, effects and vibration are on.
class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        auto profile = std::make_shared<Box<ProfileData>>();
        profile->SetValue(std::make_shared<ProfileData>());
        profile->Value()->SavedSettings = std::make_shared<SavedSettings>();
        auto device = std::make_shared<Box<LocalCache>>();
        device->SetValue(std::make_shared<LocalCache>(LocalCache{.Music = true, .Sfx = true, .Vibration = true}));

        Container& services = Services();
        services.BindInstance(profile);
        services.BindType<Library>();
        services.BindType<SignalBus>();
        services.BindType<AsyncProcessor>();
        services.BindType<AudioController>();
        services.BindType<RecordingHaptics, IHaptics>();
        services.BindType<VibrationController>();
        services.Initialize();
        Get<Library>().Patch({TypeId::Of<LocalCache>(), device});
        Get<SignalBus>().Declare<MainSceneReadySignal>();
        Audio().EarlyInitialize();

        Script = Build("<AudioScript/>").RequireComponent<AudioScript>();
        // Listening begins before the signal is fired, which makes the home theme the first name
        // in Heard. The first seven characters of a clip's name are cut off, and substr would
        // throw on a shorter name.
        Get<AudioMixer>().Started.Add(this,
                                      [this](const AudioClip& clip, float) { Heard.push_back(clip.Name().substr(7)); });
        Get<SignalBus>().Fire<MainSceneReadySignal>();
        Frames();
    }

    AudioController& Audio() { return Get<AudioController>(); }
    AudioSource& ThemeA() { return Script->Source(SoundBehaviourType::Ambience_A); }
    AudioSource& ThemeB() { return Script->Source(SoundBehaviourType::Ambience_B); }

    Ref<AudioScript> Script;
    std::vector<std::string> Heard;
};

TEST_F(AudioTest, EveryRowOfTheTableHasItsClip) {
    // An empty table would let the loop pass without checking anything, so one known sound is
    // asked for first.
    ASSERT_TRUE(Audio().HasSound("DefaultClick"));
    for (const auto& [name, model] : Audio().Sounds())
        EXPECT_TRUE(Get<AudioMixer>().Load(model.Path)) << name;
}

TEST_F(AudioTest, APopupThatOpensWhileTheThemeLoadsOnlyLowersIt) {
    ASSERT_FALSE(Script->IsAnyAmbiencePlaying());
    // Nothing plays yet, so the lowering has to be remembered until the theme starts, which then
    // runs at 0.25 instead of 0.5.
    Audio().TuneDownThemeSound();
    Seconds(1);
    EXPECT_TRUE(ThemeA().IsPlaying());
    EXPECT_EQ(ThemeA().Volume(), 0.25f);

    Audio().TuneUpThemeSound();
    Frames(2);
    // Two frames are too few to reach 0.5, so a volume strictly in between shows that it glides
    // and does not jump.
    EXPECT_THAT(ThemeA().Volume(), testing::AllOf(testing::Gt(0.25f), testing::Lt(0.5f)));
    Seconds(1);
    EXPECT_EQ(ThemeA().Volume(), 0.5f);
    Audio().TuneDownThemeSound();
    Seconds(1);
    EXPECT_EQ(ThemeA().Volume(), 0.25f);
}

TEST_F(AudioTest, ThemesCrossFadeAndFollowTheMusicSwitch) {
    Seconds(1);
    // HomeTheme is playing already, so this call starts nothing and Heard gets no second entry for
    // it.
    Audio().PlayTheme("HomeTheme");
    Audio().PlayTheme("RaidTheme");
    Frames(5);
    EXPECT_TRUE(ThemeA().IsPlaying() && ThemeB().IsPlaying());
    // What one source loses the other gains, which keeps their sum at the full 0.5 throughout the
    // fade.
    EXPECT_NEAR(ThemeA().Volume() + ThemeB().Volume(), 0.5, 0.001);
    Seconds(1);
    EXPECT_EQ(ThemeA().Clip(), nullptr);

    // Off and on again in the middle of a cross-fade.
    Audio().PlayTheme("AttackTheme");
    Frames(3);
    Audio().ChangeMusicState(false);
    // A theme asked for while music is off is not heard. Switching music on again begins with
    // HomeTheme on the first source, not with either theme of the broken fade.
    Audio().PlayTheme("RaidTheme");
    Frames();
    EXPECT_FALSE(Script->IsAnyAmbiencePlaying());
    Audio().ChangeMusicState(true);
    Seconds(1);
    EXPECT_TRUE(ThemeA().IsPlaying());
    EXPECT_THAT(Heard, ElementsAre("HomeTheme", "RaidTheme", "AttackTheme", "HomeTheme"));
}

TEST_F(AudioTest, EffectsRestartOverlapOrWaitAsTheirRowsSay) {
    Seconds(1);
    const auto heardOf = [this](std::vector<std::string> sounds) {
        // Effects left over from the last list are stopped, so that they have no say in what the
        // next list may start.
        Script->StopSfxRequested();
        Heard.clear();
        for (const std::string& sound : sounds) {
            Audio().PlaySound(sound);
            Frames(2);
        }
        return Heard;
    };
    // The second Win follows two frames after the first and starts no clip. Nope has no row and is
    // passed over without an exception.
    EXPECT_THAT(heardOf({"Win", "Win", "Nope"}), ElementsAre("Win"));
    EXPECT_THAT(heardOf({"PopupIn", "PopupIn"}), ElementsAre("PopupIn", "PopupIn"));
    // Error starts nothing in its two frames while the others sound, yet Coin after it does.
    EXPECT_THAT(heardOf({"Win", "Lose", "ChestOpen", "ChestGift", "Error", "Coin"}),
                ElementsAre("Win", "Lose", "ChestOpen", "ChestGift", "Coin"));
    Audio().ChangeSoundState(false);
    EXPECT_THAT(heardOf({"Win"}), ElementsAre());
}

TEST_F(AudioTest, PopupsAndClipsHaveTheirSounds) {
    Seconds(1);
    // ChestFound answers false with ChestGift and true with the common PopupOut.
    Audio().PlayPopupSound(UiBlueprintType::ChestFound, false);
    Audio().PlayPopupSound(UiBlueprintType::ChestFound, true);
    Build(R"(<Object><Add type="Animator"><State name="A"><Sound at="0.2" name="Star"/></State></Add></Object>)");
    Seconds(1);
    EXPECT_THAT(Heard, ElementsAre("HomeTheme", "ChestGift", "PopupOut", "Star"));
    // An unknown sound name already fails when the markup is built, not when the clip reaches it.
    EXPECT_THROW(Build(R"(<Object><Add type="Animator"><State name="A"><Sound name="Nope"/></State></Add></Object>)"),
                 std::runtime_error);
}

TEST_F(AudioTest, TheCoinTrickleEndsFourTicksAfterItIsSwitchedOffOrAfterThreeSeconds) {
    using TYPE = VibrationController::TYPE;
    auto& vibration = Get<VibrationController>();
    auto& pulses = Get<RecordingHaptics>().Pulses;
    vibration.Vibrate(TYPE::COIN_TRICKLE);
    Seconds(1);
    // The exchange empties the list as it reads it, so the next check sees only newer pulses.
    EXPECT_GT(std::exchange(pulses, {}).size(), 10u);
    // The same call made during a trickle switches it off, and four last pulses of 1 still follow.
    vibration.Vibrate(TYPE::COIN_TRICKLE);
    Seconds(1);
    EXPECT_THAT(std::exchange(pulses, {}), ElementsAre(1, 1, 1, 1));

    vibration.Vibrate(TYPE::COIN_TRICKLE);
    Seconds(3.1f);
    // Left alone, the trickle has ended by now. The list is emptied so that a late pulse would
    // show up beside the single 30 of MEDIUM.
    pulses.clear();
    Seconds(1);
    vibration.Vibrate(TYPE::MEDIUM);
    Get<Library>().Get<SavedSettings>()->Vibration = false;
    // The saved setting works at once: SHORT adds nothing, although SetUp left the device's own
    // vibration on.
    vibration.Vibrate(TYPE::SHORT);
    EXPECT_THAT(pulses, ElementsAre(30));
}
