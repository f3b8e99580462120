#include "data/GameStats.h"
#include "data/Library.h"
#include "data/SavedSettings.h"
#include "game/economy/Currencies.h"
#include "platform/browser/DesktopBrowser.h"
#include "tests/support/GameTest.h"
#include "tools/prompts/NewsletterController.h"
#include "tools/prompts/PromptRecords.h"
#include "ui/audio/AudioController.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class SettingsTest : public GameTest {
protected:
    template <class T>
    T& Stored() {
        return *Get<Library>().Get<T>();
    }

    void Open(UiBlueprintType window) {
        Get<UiOrchestrator>().Open(window);
        Seconds(1);
    }
};

TEST_F(SettingsTest, SoundAndMusicActAtOnceAndSurviveARestart) {
    std::vector<bool> heard;
    Get<AudioController>().OnChangeSoundState.Add(this, [&](bool on) { heard.push_back(on); });
    Get<AudioController>().OnChangeMusicState.Add(this, [&](bool on) { heard.push_back(on); });
    Open(UiBlueprintType::Settings);
    for (const char* toggle : {"Sounds", "Settings/Music", "Sounds"})
        Tap(toggle);
    Seconds(0.1f);
    EXPECT_EQ(heard, std::vector({false, false, true}));

    Restart();
    EXPECT_TRUE(Stored<SavedSettings>().Sfx);
    EXPECT_FALSE(Stored<SavedSettings>().Music);
}

TEST_F(SettingsTest, ARefusalStoresEachChoice) {
    Open(UiBlueprintType::Settings);
    for (const char* control : {"Privacy", "Advertising", "Agree", "Refuse"})
        Tap(control);
    Restart();
    EXPECT_TRUE(Stored<GameStats>().PrivacyPolicyAccepted);
    EXPECT_TRUE(Stored<GameStats>().SupportAdvertisement);
    EXPECT_FALSE(Stored<GameStats>().SupportPrivacyPolicy);
}

TEST_F(SettingsTest, OneNewsletterPromptUsesUpEveryThresholdThatWasPassed) {
    auto& newsletter = Get<NewsletterController>();
    Stored<Currencies>().Tickets = 59;
    EXPECT_FALSE(newsletter.TryOpenNewsletter());
    Stored<Currencies>().Tickets = 140;
    EXPECT_TRUE(newsletter.TryOpenNewsletter());
    EXPECT_FALSE(newsletter.TryOpenNewsletter());
    EXPECT_EQ(Stored<NewsletterData>().TimesSeen, 2);
}

TEST_F(SettingsTest, RatingOpensTheStoreAndIsRemembered) {
    std::string opened;
    Get<DesktopBrowser>().Opened.Add(this, [&](std::string_view address) { opened = address; });
    Open(UiBlueprintType::RateUs);
    Tap("Rate");
    EXPECT_EQ(opened, "https://store.example/pairtile");
    Restart();
    EXPECT_TRUE(Stored<RateUsData>().Rated);
}

} // namespace
