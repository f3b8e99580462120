/*
 * Works the settings, privacy, rating and question windows by taps and checks what the library
 * holds afterwards, in several cases after a restart, which shows that the choice was saved and
 * not just kept in memory. The last fixture takes the place of the attribution service itself and
 * records whether it was started and how many events reached it.
 */
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/SavedSettings.h"
#include "data/currency/Currencies.h"
#include "data/profile/PromptRecords.h"
#include "engine/ui/Label.h"
#include "net/attribution/SonderService.h"
#include "platform/attribution/IAttribution.h"
#include "platform/browser/DesktopBrowser.h"
#include "tests/support/GameTest.h"
#include "tools/prompts/NewsletterController.h"
#include "tools/support/FAQData.h"
#include "ui/audio/AudioController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class SettingsTest : public GameTest {
protected:
    // Looks the entry up on each call, so a check after Restart reads what the library holds then.
    // The entry must exist, as the result is dereferenced unchecked.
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
    // Both handlers append to one list, so the order across sound and music is checked too.
    Get<AudioController>().OnChangeSoundState.Add(this, [&](bool on) { heard.push_back(on); });
    Get<AudioController>().OnChangeMusicState.Add(this, [&](bool on) { heard.push_back(on); });
    Open(UiBlueprintType::Settings);
    for (const char* toggle : {"Sounds", "Settings/Music", "Sounds"})
        Tap(toggle);
    Seconds(0.1f);
    // Both begin switched on: sounds go off, music goes off, sounds come back. That is also why
    // just Music is false after the restart.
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
    // The flags end with different values, so one flag stored in place of another would show.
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
    // One prompt moved the count by two: it counts the thresholds passed between 59 and 140
    // tickets, not the prompts. That leaves none for the second call.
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

TEST_F(SettingsTest, AQuestionFindsItsAnswerByIdNotByPosition) {
    const auto rows = Get<Library>().GetAll<FAQData>().ToList();
    // The ids trade places while the texts stay, so position and id no longer agree. This has to
    // happen before the window opens and reads the rows.
    std::swap(rows[0]->ID, rows[1]->ID);
    Open(UiBlueprintType::FAQ);
    Tap("Questions/Text");
    Frames(2);
    EXPECT_EQ(Find<Label>("FAQ/Answer").Text(), Localize(rows[0]->Answer));
}

class AttributionConsentTest : public UnstartedGameTest, public IAttribution {
protected:
    void Start(AttributionConfig) override { Started = true; }
    void TrackEvent(std::string_view) override { ++Tracked; }
    std::string DeviceId() const override { return ""; }

    bool Started = false;
    int Tracked = 0;
};

TEST_F(AttributionConsentTest, NothingIsSentWhileAnalyticsAreRefused) {
    // Set before the start, so that the game is built with this fixture as its attribution
    // service.
    Options.Overrides = [this](Container& services) { services.BindExisting<IAttribution>(*this); };
    // Qualified because the Start that takes an AttributionConfig hides the fixture's own.
    UnstartedGameTest::Start();
    // The refusal has to come first: Started and Tracked are not reset between the rounds.
    for (const bool allowed : {false, true}) {
        Get<Library>().Get<GameStats>()->SupportPrivacyPolicy = allowed;
        Get<SonderService>().Initialize();
        Get<SonderService>().Log("have_friends_1");
        EXPECT_EQ(Started, allowed);
        EXPECT_EQ(Tracked, allowed ? 1 : 0);
    }
    Kill();
}

} // namespace
