/*
 * Tests the window that hands over a wheel prize and the gift window for reaching a number of
 * spins. For the wheel, a fixed prize goes into the config, the service is put into its spin by
 * hand, and the window is opened and collected while the clock runs, to check the flights and the
 * moment of closing. For the gift, the spin count in the profile decides whether the window opens
 * at all, and the balance shows when it pays.
 */
#include "game/spinner/tokenwheel/TokenRewardWindows.h"
#include "commerce/vip/VipExperienceService.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/configs/DynamicConfig.h"
#include "economy/CurrencyTweens.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "game/spinner/tokenwheel/TokenRewardData.h"
#include "game/spinner/tokenwheel/TokenWheelService.h"
#include "tests/support/GameTest.h"
#include "ui/anim/CoinAnimationSignals.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class TokenWheelRewardTest : public GameTest {
protected:
    /// A wheel whose every sector pays these.
    void LandOn(std::vector<PlayerCurrency> rewards) {
        // A reference into the live config, so what is written here is what the service picks
        // from. With the same prize in every sector, the one it lands on does not matter.
        auto& sectors = Get<Library>().Get<DynamicConfig>()->Get(DynamicConfigKeys::TokenWheelConfig);
        sectors.assign(TokenWheelService::SectorCount, {.Rewards = std::move(rewards)});
        // No button is pressed and no wheel turns in these tests, so the state is set by hand
        // before the service chooses the prize.
        Get<TokenWheelService>().WheelState = TokenWheelSpinState::Spinning;
        Get<TokenWheelService>().SetSpinning();
    }

    // The wait lets the window finish opening, so that a tap on Collect reaches it.
    void OpenReward() {
        Get<UiOrchestrator>().Open<TokenWheelRewardController>();
        Seconds(0.6f);
    }
};

TEST_F(TokenWheelRewardTest, CollectingFliesTheRewardsOneAfterAnother) {
    int coinFlights = 0;
    Get<SignalBus>().Subscribe<StartCoinAnimationSignal>(this, [&] { ++coinFlights; });
    LandOn({{CurrencyType::Coins, 1'500'000}, {CurrencyType::Energy, 2}});
    OpenReward();
    ASSERT_TRUE(IsOpen(UiBlueprintType::TokenWheelReward));
    std::vector<std::string> amounts;
    // Labels in hidden rows are left out, so only the amounts a player sees are compared.
    for (const Label* label : Find("TokenWheelReward/Rewards").GetComponentsInChildren<Label>())
        if (label->Object().IsActiveInHierarchy())
            amounts.push_back(label->Text());
    // Coins are shown in thousands, so 1,500,000 reads as 1,500, while the energy stays 2.
    EXPECT_EQ(amounts, (std::vector<std::string>{"1,500", "2"}));

    Tap("TokenWheelReward/Collect");
    // Pressed again with no time in between, while the first press still has its rewards in
    // flight. The wheel is Idle from the first press on, before the window closes.
    Tap("TokenWheelReward/Collect");
    EXPECT_EQ(Get<TokenWheelService>().WheelState, TokenWheelSpinState::Idle);
    EXPECT_EQ(coinFlights, 1);
    // The two flights take 3 s in all: at 2.8 s the window is still open, and at 3.6 s it has
    // closed.
    Seconds(2.8f);
    EXPECT_EQ(coinFlights, 1) << "a second press starts nothing";
    EXPECT_TRUE(IsOpen(UiBlueprintType::TokenWheelReward)) << "1.5 s for the coins, 1.5 s for the lives";
    Seconds(0.8f);
    EXPECT_FALSE(IsOpen(UiBlueprintType::TokenWheelReward));
}

TEST_F(TokenWheelRewardTest, VipExperienceMovesOnAtOnceAndCountsUpOnceTheNextRewardFlies) {
    std::vector<std::string> shown;
    Get<SignalBus>().Subscribe<StartCoinAnimationSignal>(this, [&] { shown.push_back("coins"); });
    Get<CurrencyTweens>()
        .GetOrCreateDisplayValue(CurrencyType::VipExperience)
        .AnimatedNow.Subscribe(this, [&](bool on) {
            // Only the switch to animating is noted, so the end of an animation adds nothing to
            // the list.
            if (on)
                shown.push_back("experience");
        });
    // The bar shows the experience from before the wheel paid it.
    Get<CurrencyTweens>().FreezeDisplayValue(CurrencyType::VipExperience, true);
    // Added after the freeze, so the displayed value stays 40 behind until the collect sets it
    // counting.
    Get<VipExperienceService>().AddVipExperience(40);
    LandOn({{CurrencyType::VipExperience, 40}, {CurrencyType::Coins, 1000}});
    OpenReward();
    Tap("TokenWheelReward/Collect");
    // Read right after the tap, with no time passed. Experience is first in the prize but second
    // here: it takes no flight of its own, and starts counting once the coins are under way.
    EXPECT_EQ(shown, (std::vector<std::string>{"coins", "experience"}));
    // The coins alone hold the window for 1.5 s, so it is open at 1.3 s and gone at 1.9 s. A wait
    // for the experience as well would keep it open until 3 s.
    Seconds(1.3f);
    EXPECT_TRUE(IsOpen(UiBlueprintType::TokenWheelReward));
    Seconds(0.6f);
    EXPECT_FALSE(IsOpen(UiBlueprintType::TokenWheelReward)) << "1.5 s for the coins, none for the experience";
}

TEST_F(TokenWheelRewardTest, RewardsWithoutAFlightCloseAtOnceAndNoRewardShowsNothing) {
    LandOn({{CurrencyType::Rolls, 3}});
    OpenReward();
    Tap("TokenWheelReward/Collect");
    // Shorter than the 1.5 s a single flight would hold the window, so Rolls cannot have been
    // given one.
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen(UiBlueprintType::TokenWheelReward));

    // Once the prize is paid it is cleared: the window has nothing to show, and leaves the wheel alone.
    Get<TokenWheelService>().CollectReward();
    // A collect would turn the state to Idle, so Done still standing at the end shows that the
    // empty window collected nothing.
    Get<TokenWheelService>().WheelState = TokenWheelSpinState::Done;
    OpenReward();
    EXPECT_FALSE(IsOpen(UiBlueprintType::TokenWheelReward));
    EXPECT_EQ(Get<TokenWheelService>().WheelState, TokenWheelSpinState::Done);
}

class TokenRewardTest : public GameTest {
protected:
    // Looked up on each call instead of being kept, because a test restarts the game and then
    // needs the stats of the running one.
    GameStats& Stats() { return *Get<ProfileDataService>().GetProfileData()->GameStats; }

    void OpenGift() {
        Get<UiOrchestrator>().Open<TokenRewardController>();
        Seconds(0.6f);
    }
};

TEST_F(TokenRewardTest, AMilestonePaysGemsOnceEvenAcrossARestart) {
    Stats().TotalSpins = 100;
    // The balance is compared with where it started, so the test does not depend on how many gems
    // a new profile holds.
    const int64_t gems = Balance(CurrencyType::HardCurrency);
    OpenGift();
    ASSERT_TRUE(IsOpen(UiBlueprintType::TokenReward));
    // The shop sells gems, so the gift is shown as gems.
    EXPECT_TRUE(Find("TokenReward/Gems").IsActiveSelf());
    EXPECT_FALSE(Find("TokenReward/Tokens").IsActiveSelf());
    EXPECT_EQ(Find<Label>("TokenReward/Subtitle").Text(), "You have earned 5 gems!");
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), gems) << "it pays on collect";
    Tap("TokenReward/Collect");
    Seconds(0.5f);
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), gems + 5);
    EXPECT_FALSE(IsOpen(UiBlueprintType::TokenReward));

    Seconds(21);
    Restart();
    // The count is put back on the milestone, so that only the record of the payment can keep the
    // gift from showing.
    Stats().TotalSpins = 100;
    EXPECT_FALSE(Get<TokenRewardController>().HasRewardFor(100));
    OpenGift();
    EXPECT_FALSE(IsOpen(UiBlueprintType::TokenReward)) << "paid already";
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), gems + 5);
}

TEST_F(TokenRewardTest, ACountWithoutARowShowsNothingAndTheFirstOfTwoRowsCounts) {
    // One past the milestone: the count has to equal a row's condition, and having passed it is
    // not enough.
    Stats().TotalSpins = 101;
    EXPECT_FALSE(Get<TokenRewardController>().HasRewardFor(101));
    OpenGift();
    EXPECT_FALSE(IsOpen(UiBlueprintType::TokenReward));

    // A second row for 100 spins that pays 7. The subtitle still says 5, so the row that was there
    // first decides.
    Get<Library>().Add(std::make_shared<TokenRewardData>(TokenRewardData{.Reward = 7, .Condition = 100}));
    Stats().TotalSpins = 100;
    OpenGift();
    EXPECT_EQ(Find<Label>("TokenReward/Subtitle").Text(), "You have earned 5 gems!");
}

} // namespace
