/*
 * Drives rewarded and interstitial videos from start to finish on the desktop mediation, then
 * checks the player's balances, the daily statistics and the reported events. A test picks the
 * next outcome, has the ad service show a video, closes its card once that is allowed and lets
 * time run so that the callbacks arrive. Offers, limits and rewards are checked by writing
 * statistics, audiences and config into the library and asking the service again. The last test
 * needs no running game and reads saved ad records from JSON.
 */
#include "game/engagement/ads/AdService.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/currency/Currencies.h"
#include "data/profile/AdRecords.h"
#include "data/profile/MeUserData.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapper.h"
#include "game/engagement/ads/AdConfigs.h"
#include "game/engagement/ads/watched/AdWatchedController.h"
#include "platform/ads/DesktopAdsMediation.h"
#include "tests/support/GameTest.h"
#include "ui/windows/UiOrchestrator.h"

#include <gmock/gmock.h>

namespace {

class AdServiceTest : public GameTest {
protected:
    // Two lives keep the spinner's video on offer, since at five it is refused. The check is an
    // EXPECT because a fatal assertion cannot be used in a constructor.
    AdServiceTest() {
        // Give adds to the balance, so the difference is passed: a player with 5 lives is given -3
        // and ends at 2.
        Give(CurrencyType::Energy, 2 - Balance(CurrencyType::Energy));
        EXPECT_TRUE(RunUntil([&] { return Ads().RewardedAvailable(); }, 5)) << "a video is loaded soon after the start";
    }

    AdService& Ads() { return Get<AdService>(); }
    DesktopAdsMediation& Mediation() { return Get<DesktopAdsMediation>(); }
    GameStats& Stats() { return *Get<Library>().Get<GameStats>(); }
    DynamicConfig& Config() { return *Get<Library>().Get<DynamicConfig>(); }

    /// Starts a video from the tasks window, and closes its card once it may be closed.
    void Watch() {
        Ads().ShowRewardedVideo(AdType::Spinner, -1, "tasks_popup");
        // A failed ASSERT leaves only this helper, and the calling test goes on to its own checks.
        ASSERT_TRUE(RunUntil([&] { return Mediation().CanClose(); }, 10));
        Mediation().CloseCard();
        // The closing needs some frames to be handled, and with RewardAfterHidden the reward
        // itself arrives in this time.
        Seconds(0.5f);
    }

    // Lets a test send the mediation's callbacks by hand, at a moment of its choosing.
    IAdsMediationListener& Listener() { return Ads(); }

    // Replaces the whole list, so a test has to name the Ads audience again if videos are to stay
    // on offer.
    void Audiences(std::vector<AudienceType> audiences) { Get<Library>().Get<MeUserData>()->AudienceTypes = audiences; }
};

TEST_F(AdServiceTest, AVideoPaysLivesAndCoinsAndCountsForTheDayWhetherItsRewardComesBeforeOrAfterItCloses) {
    for (const DesktopAdOutcome outcome : {DesktopAdOutcome::Watched, DesktopAdOutcome::RewardAfterHidden}) {
        SCOPED_TRACE(ToString(outcome));
        // The round before used up the loaded video, so the second round has to wait for the next
        // one.
        ASSERT_TRUE(RunUntil([&] { return Ads().RewardedAvailable(); }, 10));
        const int64_t lives = Balance(CurrencyType::Energy);
        const int64_t coins = Balance(CurrencyType::Coins);
        // Balances and the count are compared with their values at the start of the round, because
        // both rounds run in one game: the count goes from 0 to 1 and then to 2.
        const int watched = Stats().AdsWatchedDaily;
        Mediation().SetNext(outcome);
        Watch();
        EXPECT_EQ(Balance(CurrencyType::Energy), lives + 10);
        EXPECT_EQ(Balance(CurrencyType::Coins), coins + 500);
        EXPECT_EQ(Stats().AdsWatchedDaily, watched + 1);
        EXPECT_FALSE(Ads().InProcess());
        EXPECT_FALSE(IsOpen(UiBlueprintType::TouchBlocker));
        EXPECT_TRUE(IsOpen(UiBlueprintType::AdWatched));
        // Both rounds have to start alike: the window is closed so that the next round's check
        // sees a newly opened one, and the 12 lives left by the prize are brought back to 2.
        Get<UiOrchestrator>().Close<AdWatchedController>();
        Give(CurrencyType::Energy, 2 - Balance(CurrencyType::Energy));
    }
    // One event for each round, so neither order of reward and closing reports the reward twice.
    EXPECT_EQ(Events("RewardDone").size(), 2u);
    EXPECT_THAT(Events("RewardDone")[0].TryString(), testing::HasSubstr(R"("Type":"tasks_popup")"));
}

TEST_F(AdServiceTest, AVideoThatFailsToShowPaysNothingAndReportsOnlyTheFailure) {
    const int64_t coins = Balance(CurrencyType::Coins);
    Mediation().SetNext(DesktopAdOutcome::DisplayFailure);
    // Watch is not used here, as it insists on a card that can be closed.
    Ads().ShowRewardedVideo(AdType::Spinner, -1, "spinner");
    Seconds(0.5f);
    EXPECT_EQ(Balance(CurrencyType::Coins), coins);
    EXPECT_EQ(Stats().AdsWatchedDaily, 0);
    EXPECT_TRUE(Events("RewardDone").empty()) << "nothing was paid";
    ASSERT_EQ(Events("RewardFailedToDisplay").size(), 1u);
    EXPECT_EQ(Events("RewardFailedToDisplay")[0]["rewardType"].TryString(), "spinner");
    EXPECT_FALSE(Ads().InProcess());
    EXPECT_FALSE(IsOpen(UiBlueprintType::TouchBlocker));
    EXPECT_TRUE(RunUntil([&] { return Ads().RewardedAvailable(); }, 10)) << "the next video is loaded";
}

TEST_F(AdServiceTest, ALoadFailureWhileAVideoShowsLeavesItInProcessAndIsReportedOnceInTwoMinutes) {
    // With the reward still to come after the closing, the video is in process for the whole time
    // that the load failures arrive.
    Mediation().SetNext(DesktopAdOutcome::RewardAfterHidden);
    Ads().ShowRewardedVideo(AdType::Spinner, -1, "spinner");
    Seconds(0.2f);
    ASSERT_TRUE(Ads().InProcess());
    // Two failures of the next video's load, the second inside the quiet window of the first.
    ASSERT_TRUE(RunUntil([&] { return Mediation().CanClose(); }, 10));
    // The failures go straight to the listener, so they concern the next load and not the video
    // that is showing. Clearing the process state on such a callback would release the blocker too
    // early.
    Listener().OnAdLoadFailed(AdKind::Rewarded, "", IAdsMediation::ErrorCodeNoFill);
    Listener().OnAdLoadFailed(AdKind::Rewarded, "", IAdsMediation::ErrorCodeNoFill);
    Seconds(0.2f);
    EXPECT_TRUE(Ads().InProcess()) << "the video on screen keeps its blocker and its music";
    EXPECT_EQ(Events("admob-error-no-fill").size(), 1u);
    Listener().OnAdLoadFailed(AdKind::Interstitial, "", -1009);
    Seconds(0.2f);
    EXPECT_EQ(Events("InterstitialError").size(), 1u) << "each kind has its own quiet window";
    Mediation().CloseCard();
    Seconds(0.5f);
    EXPECT_FALSE(Ads().InProcess());
}

TEST_F(AdServiceTest, TheDailyLimitStopsAtTheLimitForBuyersAndOthers) {
    struct Case {
        int Purchases;
        int Watched;
        bool Available;
    };
    // The limit is 100 videos for a player without purchases and 50 after one purchase. The count
    // has to be below it: 99 and 49 are still offered, 100 and 50 are not. Lives stay at 2
    // throughout, so nothing but the limit changes the answer.
    for (const Case c : {Case{0, 99, true}, Case{0, 100, false}, Case{1, 49, true}, Case{1, 50, false}}) {
        SCOPED_TRACE(testing::Message() << c.Purchases << " purchases, " << c.Watched << " watched");
        Stats().TotalRegularPurchases = c.Purchases;
        Stats().AdsWatchedDaily = c.Watched;
        EXPECT_EQ(Ads().IsAdTypeAvailable(AdType::Spinner), c.Available);
    }
}

TEST_F(AdServiceTest, WhichVideosAreOffered) {
    EXPECT_TRUE(Ads().IsAdTypeAvailable(AdType::Spinner));
    Give(CurrencyType::Energy, 5 - Balance(CurrencyType::Energy));
    EXPECT_FALSE(Ads().IsAdTypeAvailable(AdType::Spinner)) << "lives above the display requirement";
    EXPECT_FALSE(Ads().IsAdTypeAvailable(AdType::Village)) << "village level 0";
    EXPECT_FALSE(Ads().IsAdTypeAvailable(AdType::UnitRepair)) << "repairs have a rule of their own";
    // Back from 5 lives to 2 before the audience changes. Otherwise the refusal below could come
    // from the lives and would prove nothing about the audience.
    Give(CurrencyType::Energy, -3);
    Audiences({AudienceType::Regular});
    EXPECT_FALSE(Ads().IsAdTypeAvailable(AdType::Spinner)) << "only the Ads audience sees videos";
    EXPECT_TRUE(Ads().ButtonData(AdType::Spinner, false).Disabled);

    // A limited audience's period of 30 minutes that allows no video blocks them all.
    Audiences({AudienceType::Ads, AudienceType::LimitedRewarded});
    Config().Get(DynamicConfigKeys::LimitedAdsConfig) = LimitedAdsConfig{30, 0};
    EXPECT_FALSE(Ads().IsAdTypeAvailable(AdType::Spinner));
    // The question has a side effect: it starts a new period that ends 30 minutes from now. The
    // comparison is exact, so no frames may run between the question and this line.
    EXPECT_EQ(Get<Library>().Get<AdData>()->RewardedPeriodResetTime, ServerTime::Now().AddMinutes(30))
        << "asking rolled the period over";
}

// The steps build on each other. The sliced flag stays on when the reward table is set, so the
// last check also shows that the table wins over the sliced amounts. It replaces the whole list as
// well: 1000 coins and no lives.
TEST_F(AdServiceTest, ServerRewardsReplaceTheDefaults) {
    using testing::ElementsAre;
    EXPECT_THAT(Ads().GetRewards(AdType::Spinner),
                ElementsAre(PlayerCurrency(CurrencyType::Energy, 10), PlayerCurrency(CurrencyType::Coins, 500)));
    Config().Get(DynamicConfigKeys::AdLimitData) = AdLimitData{.SlicedAdsRegular = true};
    EXPECT_THAT(Ads().GetRewards(AdType::Spinner),
                ElementsAre(PlayerCurrency(CurrencyType::Energy, 5), PlayerCurrency(CurrencyType::Coins, 500)));
    Config().Get(DynamicConfigKeys::AdRewards) = {{AdType::Spinner, {PlayerCurrency(CurrencyType::Coins, 1000)}}};
    EXPECT_THAT(Ads().GetRewards(AdType::Spinner), ElementsAre(PlayerCurrency(CurrencyType::Coins, 1000)));
}

// The pie has three slices, and the filled part is the share of videos left: 1 after none, 1 - 2/3
// = 1/3 after two and 0 after three. The marks run from the first unwatched third, with one at 0
// for as long as a video is left.
TEST_F(AdServiceTest, SlicedAdsShowAPieOfTheVideosLeftAndThenTheTimeToTheReset) {
    Config().Get(DynamicConfigKeys::AdLimitData) = AdLimitData{.SlicedAdsRegular = true};
    // Asks the service anew at each call, so the marks follow the count that was written just
    // before.
    const auto percentages = [&] {
        std::vector<float> marks;
        for (const AdSliceViewData& slice : Ads().GetSliceData())
            marks.push_back(slice.Percentage);
        return marks;
    };
    using testing::ElementsAre;
    using testing::FloatEq;
    Stats().AdsWatchedDaily = 0;
    EXPECT_THAT(percentages(), ElementsAre(FloatEq(0), FloatEq(1 / 3.f), FloatEq(2 / 3.f)));
    EXPECT_FLOAT_EQ(Ads().GetSlicePercentage(), 1);
    Stats().AdsWatchedDaily = 2;
    EXPECT_THAT(percentages(), ElementsAre(FloatEq(0), FloatEq(2 / 3.f)));
    EXPECT_FLOAT_EQ(Ads().GetSlicePercentage(), 1 / 3.f);
    Stats().AdsWatchedDaily = 3;
    EXPECT_TRUE(percentages().empty());
    EXPECT_FLOAT_EQ(Ads().GetSlicePercentage(), 0);
    const AdButtonViewData button = Ads().ButtonData(AdType::Spinner, false);
    EXPECT_FALSE(button.Disabled) << "the sliced requirements know no daily limit";
    // The two flags differ on purpose: the button as a whole stays enabled while its regular part
    // is disabled by the used-up videos.
    EXPECT_TRUE(button.RegularData.Disabled);
    EXPECT_TRUE(button.SliceData.Active);
    EXPECT_NE(button.SliceData.RefreshTime, DateTime::MinValue()) << "the countdown shows";
}

TEST_F(AdServiceTest, TheDailyCountIsResetAtTwoInTheMorningOrAfterTheSlicedCooldown) {
    Stats().AdsWatchedDaily = 7;
    // A refresh time one second in the past makes the reset due, and a little over a second of
    // play is enough for it to happen.
    Stats().NextAdsCapRefresh = ServerTime::Now().ToUnixTimestamp() - 1;
    Seconds(1.1f);
    EXPECT_EQ(Stats().AdsWatchedDaily, 0);
    const DateTime next = DateTime::FromUnixTimestamp(Stats().NextAdsCapRefresh);
    // The next reset is counted from today's UTC date and not from the current hour. At 15:00 it
    // is 11 hours away, and at 01:00 it is 25 hours away, at two o'clock on the following day.
    EXPECT_EQ(next, ServerTime::Now().ToUniversalTime().Date().AddDays(1).AddHours(2));

    Config().Get(DynamicConfigKeys::AdLimitData) = AdLimitData{.SlicedAdsRegular = true};
    Ads().SetLastRefreshData();
    // Both times are whole seconds, hence the tolerance of one around 86,400.
    EXPECT_NEAR(Stats().NextAdsCapRefresh - ServerTime::Now().ToUnixTimestamp(), 24 * 3600, 1)
        << "a cooldown of 0 is a day";
}

TEST_F(AdServiceTest, AnInterstitialRunsItsAfterActionOnceItHasClosedAndAtOnceWithoutOne) {
    int runs = 0;
    const auto count = [&] { ++runs; };
    Audiences({AudienceType::Ads, AudienceType::InterstitialAds});
    ASSERT_TRUE(RunUntil([&] { return Ads().InterstitialAvailable(); }, 10));
    Ads().ShowInterstitialVideo(count);
    // The action must wait for the closing, so it has not run while the ad is on screen.
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(RunUntil([&] { return Mediation().CanClose(); }, 10));
    Mediation().CloseCard();
    Seconds(0.5f);
    EXPECT_EQ(runs, 1);
    Ads().ShowInterstitialVideo(count);
    EXPECT_EQ(runs, 2) << "the next one is not loaded yet";
    // If the action were kept after its first run, the closing of this rewarded video would run it
    // again.
    Watch();
    EXPECT_EQ(runs, 2) << "a later video does not run it again";
    // This makes sure that an interstitial is loaded, so the refusal on the next line comes from
    // the time-out and not from a missing ad.
    ASSERT_TRUE(Ads().InterstitialAvailable());
    EXPECT_FALSE(Ads().IsInterstitialAdAvailable()) << "the time-out runs from the last ad of either kind";
}

TEST(AdRecordsTest, SavedFormsAreReadTolerantlyAndOneBadRepairLosesNothingElse) {
    AdData data;
    // A number saved as text is still read, and a negative time becomes the minimum date. The
    // third key is read exactly as it is spelled here, although the field's name differs by a
    // letter.
    ReadJson(Json::Parse(R"({"RewardedWatchedInLastPeriod": "4", "RewardedPeriodResetTime": -5,
                             "LimitedAdsdWatchedInLastPeriod": 2})"),
             data);
    EXPECT_EQ(data.RewardedWatchedInLastPeriod, 4);
    EXPECT_EQ(data.RewardedPeriodResetTime, DateTime::MinValue());
    EXPECT_EQ(data.LimitedAdsWatchedInLastPeriod, 2);

    AdsRepairData repairs;
    // An entry is an id and a time with a semicolon between them. "5;abc" keeps its id and gets
    // the epoch as its time, while "nonsense" and "x;1" yield no id and are dropped. The good
    // entry after them is still read.
    ASSERT_TRUE(repairs.ReadJson(Json::Parse(R"({"UsedTimes": ["5;abc", "nonsense", "x;1", "7;1700000000"]})")));
    EXPECT_EQ(repairs.UsedTimes,
              (std::vector<AdsRepair>{{5, DateTime::UnixEpoch()}, {7, DateTime::FromUnixTimestamp(1700000000)}}));
    // The unreadable time is written as 0, which stands for the epoch it was read as, so saving
    // and reading again changes nothing more.
    EXPECT_EQ(repairs.ToJson().ToText(), R"({"UsedTimes":["5;0","7;1700000000"]})");
    EXPECT_EQ(AdsRepairData().ToJson().ToText(), R"({"UsedTimes":[]})");
}

} // namespace
