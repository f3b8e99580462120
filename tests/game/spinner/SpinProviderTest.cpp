#include "game/spinner/generation/SpinProvider.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/SignalBus.h"
#include "game/spinner/SpinSignals.h"
#include "game/spinner/generation/SpinRewardProvider.h"
#include "tests/game/spinner/SpinnerFixture.h"

namespace {

using enum SpinResultType;

class SpinProviderTest : public SpinnerFixture {
protected:
    SpinProvider& Provider() { return Get<SpinProvider>(); }

    /// Deals a spin and plays it, as the slot machine does.
    std::optional<SpinResult> SpinOnce() {
        const auto result = Provider().GetNext();
        Get<SignalBus>().Fire(SpinSignal{});
        if (result)
            Get<SignalBus>().Fire(SpinExecuted{*result});
        return result;
    }

    void BuyEnergy(int64_t amount) {
        Wallet().Energy += static_cast<int>(amount);
        Get<SignalBus>().Fire(EnergyPurchasedSignal{amount});
    }
};

TEST_F(SpinProviderTest, AFreeBatchWithNoCoinsLeftToPayIsAsLongAsTheEnergyAllows) {
    Wallet().Energy = 10;
    Wallet().SpinBetIndex = 0;
    SetVillageLevel(3);
    SpinState().Free.CoinsLeftToEarn = 0;

    ASSERT_TRUE(Provider().GetNext());
    const SpinCalcResult* batch = Provider().GetCurrentCalcResult();
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->NextSpins.size() + 1, 10u);
    EXPECT_EQ(batch->SpinGenData.CalculatedBatchSize, 17);
    EXPECT_EQ(batch->SpinGenData.CappedSize, 10);
    EXPECT_EQ(Provider().GetActiveStrategy(), SpinStrategy::CoinsFree);
    const auto reports = Events("spin-gen-free-step");
    ASSERT_EQ(reports.size(), 1u);
    const Json report = Json::Parse(reports[0].TryString());
    EXPECT_EQ(report["Strategy"].TryString(), "CoinsFree");
    EXPECT_EQ(report["Spins"]["SpinGenData"]["CalculatedBatchSize"].TryInt(), 17);
    EXPECT_EQ(report["BetSize"].TryInt(), 1);
    EXPECT_TRUE(Events("spin-gen-step").empty());
}

TEST_F(SpinProviderTest, EnergyForOneBetIsEnoughAndLessIsNone) {
    Wallet().SpinBetIndex = 2;
    Wallet().Energy = 2;
    EXPECT_FALSE(Provider().GetNext());
    Wallet().Energy = 3;
    EXPECT_TRUE(Provider().GetNext());
}

TEST_F(SpinProviderTest, AnEnergyPurchaseRunsThePaidStrategyUntilItsEnergyIsSpent) {
    Wallet().Energy = 0;
    BuyEnergy(5);
    ASSERT_EQ(Events("spin-gen-start").size(), 1u);
    ASSERT_TRUE(SpinState().Paid);
    EXPECT_EQ(SpinState().Paid->StartEnergy, 5);
    EXPECT_EQ(SpinState().Paid->RemainingCoins, Get<SpinRewardProvider>().GetCoinsPerEnergyPaid() * 5);

    // The six counters are saved with the profile.
    SpinState().Paid->EnergyGiven = 2;
    SpinState().Paid->EnergyToGive = 7;
    const PlayerSpinState::PaidState before = *SpinState().Paid;
    Restart();
    ASSERT_TRUE(SpinState().Paid);
    const PlayerSpinState::PaidState& after = *SpinState().Paid;
    EXPECT_EQ(std::tuple(after.StartCoins, after.StartEnergy, after.RemainingCoins, after.RemainingEnergy,
                         after.EnergyGiven, after.EnergyToGive),
              std::tuple(before.StartCoins, before.StartEnergy, before.RemainingCoins, before.RemainingEnergy,
                         before.EnergyGiven, before.EnergyToGive));
    EXPECT_EQ(SpinState().Active, SpinStrategy::None);

    for (int spin = 0; spin < 4; ++spin) {
        ASSERT_TRUE(SpinOnce()) << spin;
        EXPECT_EQ(Provider().GetActiveStrategy(), SpinStrategy::CoinsPaid);
        EXPECT_TRUE(Events("spin-gen-end").empty()) << spin;
    }
    EXPECT_EQ(Events("spin-gen-step").size(), 1u);
    ASSERT_TRUE(SpinOnce());
    EXPECT_EQ(Events("spin-gen-end").size(), 1u);
    EXPECT_FALSE(SpinState().Paid);
}

} // namespace
