/*
 * Tests the token wheel, both its service and its window. A press on Spin moves the wheel from
 * Idle to Ticket while the token flies in; then the token is taken, the service counts the spin
 * and picks a sector, the stop pays the prize and opens the reward window, and Collect brings the
 * wheel back to Idle. Some tests call the service directly to check the jackpot and the choice of
 * sectors. The others go through the buttons, and cover repeated presses, closing too early, and
 * spins that fail on the way.
 */
#include "commerce/offers/SpecialOfferService.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/configs/DynamicConfig.h"
#include "engine/ui/Label.h"
#include "game/spinner/tokenwheel/TokenRewardWindows.h"
#include "game/spinner/tokenwheel/TokenWheelController.h"
#include "game/spinner/tokenwheel/TokenWheelService.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "tests/support/GameTest.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class TokenWheelTest : public GameTest {
protected:
    TokenWheelService& Wheel() { return Get<TokenWheelService>(); }
    GameStats& Stats() { return *Get<ProfileDataService>().GetProfileData()->GameStats; }

    void OpenWheel() {
        // The window gets time to finish opening, since the tests tap its buttons straight
        // afterwards.
        Get<UiOrchestrator>().Open<TokenWheelController>();
        Seconds(0.6f);
    }

    /// Through the button, as a player would.
    void PressSpin() { Tap("TokenWheel/Spin"); }

    void SpinToTheEnd() {
        PressSpin();
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::TokenWheelReward); }, 15));
        Seconds(0.5f);
    }

    // Sector i pays i + 1, so a reward's count tells which sector it came from, even after others
    // were removed from the list.
    static std::vector<TokenWheelData> Sectors(int count, CurrencyType type = CurrencyType::Energy) {
        std::vector<TokenWheelData> sectors;
        for (int i = 0; i < count; ++i)
            sectors.push_back({.Position = i, .Rewards = {{type, i + 1}}});
        return sectors;
    }
};

// The jackpot falls on the fifth spin and then on each multiple of 25, so 5 wins while 6 and 24 do
// not.
TEST_F(TokenWheelTest, TheFifthSpinAndEveryTwentyFifthWinTheJackpot) {
    for (const auto& [spins, jackpot] : std::vector<std::pair<int, bool>>{
             {1, false}, {4, false}, {5, true}, {6, false}, {24, false}, {25, true}, {50, true}, {75, true}}) {
        Stats().TotalTokenWheelSpins = spins;
        EXPECT_EQ(Wheel().IsJackpot(), jackpot) << spins;
    }
    // The count goes up before the sector is chosen, so the fifth spin is the one after four.
    Stats().TotalTokenWheelSpins = 4;
    // Raises the count from 4 to 5 and so lands on the jackpot, which sits at angle 0.
    Wheel().SetSpinning();
    EXPECT_EQ(Stats().TotalTokenWheelSpins, 5);
    EXPECT_EQ(Wheel().WheelAngle, 0);
    // These are spins 6 to 35. The 25th is a jackpot and is left out of the check; on each other
    // spin the free choice must avoid sector 0.
    for (int spin = 0; spin < 30; ++spin) {
        Wheel().SetSpinning();
        if (Stats().TotalTokenWheelSpins % 25 != 0)
            EXPECT_GT(Wheel().WheelAngle, 0) << "only the jackpot lands on sector 0";
    }
}

TEST_F(TokenWheelTest, TheServersSectorsReplaceTheTableAndBoardGamePlayersWinRolls) {
    std::vector<TokenWheelData> sectors;
    ASSERT_TRUE(Wheel().GetWheelRewards(sectors)) << "the server's sixteen";
    EXPECT_TRUE(sectors[0].Jackpot);
    EXPECT_EQ(sectors[1].Rewards.at(0), (PlayerCurrency{CurrencyType::Coins, 100})) << "coins come down to the wallet";

    auto config = Get<Library>().Get<DynamicConfig>();
    config->Get(DynamicConfigKeys::TokenWheelConfig) = Sectors(16);
    // Emptying one of sixteen sectors leaves fifteen usable ones.
    config->Get(DynamicConfigKeys::TokenWheelConfig)[3].Rewards.clear();
    EXPECT_FALSE(Wheel().GetWheelRewards(sectors)) << "a sector without rewards is dropped, and fifteen is too few";
    // The seventeenth entry makes up for the empty one, so sixteen remain.
    config->Get(DynamicConfigKeys::TokenWheelConfig).push_back({.Rewards = {{CurrencyType::Energy, 9}}});
    ASSERT_TRUE(Wheel().GetWheelRewards(sectors));
    // With the fourth sector dropped, the fifth moves up to index 3, and that one pays 4 + 1 = 5.
    EXPECT_EQ(sectors[3].Rewards.at(0).Count, 5) << "the server's list, without the gap";

    Stats().TestGroups = {"board_game"};
    ASSERT_TRUE(Wheel().GetWheelRewards(sectors));
    // The same sector would pay 1 energy; for this test group the type becomes Rolls and the count
    // stays.
    EXPECT_EQ(sectors[0].Rewards.at(0), (PlayerCurrency{CurrencyType::Rolls, 1}));

    config->Get(DynamicConfigKeys::TokenWheelConfig).clear();
    // The group has to go as well, or the energy expected from the local table would come out as
    // rolls.
    Stats().TestGroups.clear();
    ASSERT_TRUE(Wheel().GetWheelRewards(sectors)) << "the local table";
    EXPECT_EQ(sectors[2].Rewards.at(0), (PlayerCurrency{CurrencyType::Energy, 1}));
}

TEST_F(TokenWheelTest, TwoQuickPressesSpendOneTokenAndTheWindowStaysUntilCollect) {
    Give(CurrencyType::SpinToken, 2);
    // Four spins are behind the player, so this one is the fifth and its jackpot is certain. The
    // gems, the index and the number of rewards below rely on that.
    Stats().TotalTokenWheelSpins = 4;
    OpenWheel();
    PressSpin();
    PressSpin();
    EXPECT_EQ(Wheel().WheelState, TokenWheelSpinState::Ticket);
    EXPECT_EQ(Balance(CurrencyType::SpinToken), 2) << "the token is taken once it is in the wheel";
    // Closing is tried twice, once with the token in flight and once after it was taken. Neither
    // may close the window before the prize.
    Tap("TokenWheel/Close");
    Seconds(2);
    EXPECT_EQ(Balance(CurrencyType::SpinToken), 1);
    EXPECT_TRUE(Get<InteractionMutex>().IsLocked());
    Tap("TokenWheel/Close");
    Seconds(0.5f);
    EXPECT_TRUE(IsOpen(UiBlueprintType::TokenWheel)) << "closing waits for the prize";

    // Read while the wheel still turns, so the 25 gems show up between here and the reward window,
    // before anything is collected.
    const int64_t gems = Balance(CurrencyType::HardCurrency);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::TokenWheelReward); }, 15));
    EXPECT_EQ(Balance(CurrencyType::HardCurrency), gems + 25) << "paid as the wheel stops";
    // A single report also shows that the second press did not queue another spin.
    ASSERT_EQ(Events("star-wheel-spin").size(), 1u);
    const Json spin = Json::Parse(Events("star-wheel-spin")[0].TryString());
    EXPECT_EQ(spin["Index"].TryInt(), 0);
    EXPECT_TRUE(spin["Jackpot"].TryBool());
    EXPECT_EQ(spin["Rewards"].Size(), 3u);

    Seconds(0.5f);
    Tap("TokenWheelReward/Collect");
    EXPECT_EQ(Wheel().WheelState, TokenWheelSpinState::Idle);
    // Leaves time for the rewards to fly; only afterwards is the lock free and the wheel's window
    // can be closed.
    Seconds(5);
    EXPECT_FALSE(IsOpen(UiBlueprintType::TokenWheelReward));
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());
    Tap("TokenWheel/Close");
    Seconds(0.5f);
    EXPECT_FALSE(IsOpen(UiBlueprintType::TokenWheel));
}

TEST_F(TokenWheelTest, WithoutATokenNothingSpinsAndTheWheelOffersTokensOrSaysSo) {
    OpenWheel();
    PressSpin();
    Frames(2);
    // The press is refused before the Ticket state, so the wheel is ready for another one straight
    // away.
    EXPECT_EQ(Wheel().WheelState, TokenWheelSpinState::Idle);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::OutOfSpinTokens); }, 2));
    Tap("OutOfSpinTokens/Close");
    Seconds(0.5f);

    // Once the offer has had its showings, the wheel only says so.
    auto& offers = Get<SpecialOfferService>();
    // Changes the entry the service itself keeps, which uses up the offer without showing it again
    // and again.
    const auto entry = offers.GetCachedOffer(*offers.GetOutOfSpinTokensOffer(), 0);
    entry->ActivationCount = 0;
    entry->ValidUntil = {};
    PressSpin();
    Frames(2);
    EXPECT_FALSE(IsOpen(UiBlueprintType::OutOfSpinTokens));
    EXPECT_TRUE(RunUntil([&] { return !Find("Alerts").GetComponentsInChildren<Label>().empty(); }, 2));
    bool alerted = false;
    // Other labels may stand among the alerts, so one with this text is enough.
    for (const Label* label : Find("Alerts").GetComponentsInChildren<Label>())
        alerted |= label->Text() == "You have no wheel tokens left.";
    EXPECT_TRUE(alerted);
}

TEST_F(TokenWheelTest, ASpinThatCannotGoOnComesBackToIdleWithItsToken) {
    Give(CurrencyType::SpinToken, 1);
    OpenWheel();
    // The token goes while it flies into the wheel: nothing is spent, and the wheel takes spins again.
    PressSpin();
    // Takes the token away after the press was accepted. The balance is looked at again when the
    // flight ends, so the spin is given up there and never counted.
    Give(CurrencyType::SpinToken, -1);
    Seconds(2.2f);
    EXPECT_EQ(Wheel().WheelState, TokenWheelSpinState::Idle);
    EXPECT_EQ(Stats().TotalTokenWheelSpins, 0);

    // The sectors are gone by the time it spins: there is nothing to pay at the stop, and the token comes back.
    Give(CurrencyType::SpinToken, 1);
    PressSpin();
    // The press went through with a full wheel, but three sectors are too few by the time one has
    // to be picked. The spin is counted, yet it pays and reports nothing.
    Get<Library>().Get<DynamicConfig>()->Get(DynamicConfigKeys::TokenWheelConfig) = Sectors(3);
    // The press has already moved the wheel out of Idle, so this waits for its return and does not
    // end at once.
    ASSERT_TRUE(RunUntil([&] { return Wheel().WheelState == TokenWheelSpinState::Idle; }, 15));
    EXPECT_EQ(Stats().TotalTokenWheelSpins, 1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::TokenWheelReward));
    EXPECT_EQ(Balance(CurrencyType::SpinToken), 1);
    EXPECT_TRUE(Events("star-wheel-spin").empty());

    // A report of the animator after the collect leaves the wheel Idle.
    Wheel().WheelSpinStateUpdate(TokenWheelSpinState::Show);
    EXPECT_EQ(Wheel().WheelState, TokenWheelSpinState::Idle);
}

} // namespace
