/*
 * Drives SpinProvider through spins and signals and checks which strategy deals, how long its
 * batches are and how its coin budgets move. A batch is built when a spin is asked for or when a
 * signal such as a bet or event change calls for it; GetNext takes one spin off and the rest stay
 * pending. Purchases, gained coins and played spins arrive over the signal bus, while the tests
 * set wallet, statistics and spin state directly. With events on, an event can take the spins over
 * from the coin strategies.
 */
#include "game/spinner/generation/SpinProvider.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/repositories/CrudCompositeRepository.h"
#include "economy/CurrencyAdjustmentService.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/records/SpinResultExtensions.h"
#include "economy/signals/SpinSignals.h"
#include "engine/di/SignalBus.h"
#include "engine/json/JsonMapper.h"
#include "events/core/EventService.h"
#include "game/attack/VictimProvider.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinBetSignals.h"
#include "game/spinner/SpinnerBaseService.h"
#include "game/spinner/SpinnerConfigs.h"
#include "game/spinner/generation/IconFestSpin.h"
#include "game/spinner/generation/SpinRewardProvider.h"
#include "shell/events/EventSignals.h"
#include "tests/game/spinner/SpinnerFixture.h"

namespace {

using enum SpinResultType;

class SpinProviderTest : public SpinnerFixture {
protected:
    explicit SpinProviderTest(bool events = false) : SpinnerFixture(events) {}

    SpinProvider& Provider() { return Get<SpinProvider>(); }

    /// Deals a spin and plays it, as the slot machine does.
    std::optional<SpinResult> SpinOnce() {
        const auto result = Provider().GetNext();
        // The energy of the spin is counted on SpinSignal and its outcome on SpinExecuted, so both
        // follow the deal in this order. With no result there is no outcome to announce, though
        // SpinSignal still goes out.
        Get<SignalBus>().Fire(SpinSignal{});
        if (result)
            Get<SignalBus>().Fire(SpinExecuted{*result});
        return result;
    }

    void BuyEnergy(int64_t amount) {
        // The wallet is raised before the signal, so what listens to the purchase already finds
        // the new energy there.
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
    // GetNext has taken one spin off the batch, so the pending ones plus 1 make the ten that 10
    // energy buys at a bet of 1. The calculated 17 is cut to that.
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
    // Emptied first, so that the paid run starts from the purchase's 5 energy alone.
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
    // The active strategy is not restored; the next spin chooses it again from the saved Paid
    // state.
    EXPECT_EQ(SpinState().Active, SpinStrategy::None);

    for (int spin = 0; spin < 4; ++spin) {
        ASSERT_TRUE(SpinOnce()) << spin;
        EXPECT_EQ(Provider().GetActiveStrategy(), SpinStrategy::CoinsPaid);
        EXPECT_TRUE(Events("spin-gen-end").empty()) << spin;
    }
    // One report for four spins: the purchase was dealt as a single batch.
    EXPECT_EQ(Events("spin-gen-step").size(), 1u);
    // The fifth spin uses up the last of the 5 energy, which sends the end report and clears Paid.
    ASSERT_TRUE(SpinOnce());
    EXPECT_EQ(Events("spin-gen-end").size(), 1u);
    EXPECT_FALSE(SpinState().Paid);
}

TEST_F(SpinProviderTest, ABetChangeRegeneratesUnlessTheServerLocksHighBetsLate) {
    Wallet().Energy = 50;
    ASSERT_TRUE(Provider().GetNext());
    const auto pending = [&] { return Provider().GetCurrentCalcResult()->NextSpins; };
    std::vector<SpinResult> before = pending();
    // The pyramid's bet is none of the slot machine's.
    Get<SignalBus>().Fire(SpinBetChanged{.Index = 2, .Type = SpinnerType::Pyramid});
    EXPECT_EQ(pending(), before);
    EXPECT_EQ(Events("spin-gen-free-step").size(), 1u);
    Stats().TotalSpins = 70;
    Get<Library>().Get<DynamicConfig>()->Get(DynamicConfigKeys::DisableSpinBetChange) = true;
    // With the server's switch on and 70 spins made, index 4 leaves the batch alone while index 3
    // still rebuilds it.
    Get<SignalBus>().Fire(SpinBetChanged{.Index = 4});
    EXPECT_EQ(pending(), before);
    EXPECT_EQ(Events("spin-gen-free-step").size(), 1u);
    Get<SignalBus>().Fire(SpinBetChanged{.Index = 3});
    EXPECT_EQ(Events("spin-gen-free-step").size(), 2u);
    EXPECT_EQ(SpinState().Free.TargetCoinsPerEnergy, Get<SpinRewardProvider>().GetCoinsPerEnergy("free", 110000));
    // A rebuilt batch gets a fresh budget: the coins per energy times the 50 energy in the wallet.
    EXPECT_EQ(SpinState().Free.CoinsLeftToEarn, SpinState().Free.TargetCoinsPerEnergy * 50);
}

TEST_F(SpinProviderTest, EnergyAndCoinsMoveTheBudgets) {
    Wallet().Energy = 50;
    ASSERT_TRUE(Provider().GetNext());
    PlayerSpinState::FreeState& free = SpinState().Free;
    const int64_t target = free.TotalCoinsTarget;
    VictimProvider& victims = Get<VictimProvider>();

    victims.RaidBlock = true;
    // Bought energy lifts the raid block and leaves the coin target alone.
    Get<PlayerCurrencyService>().TryDeposit(CurrencyType::Energy, 3, CurrencyOperationContext::Iap("energy01"));
    EXPECT_FALSE(victims.RaidBlock);
    EXPECT_EQ(free.TotalCoinsTarget, target);
    victims.RaidBlock = true;
    // Energy won by a spin does the reverse: the block stays, and the target grows by the free
    // coins per energy for both units.
    Get<PlayerCurrencyService>().TryDeposit(CurrencyType::Energy, 2, CurrencyOperationContext::SpinReward());
    EXPECT_TRUE(victims.RaidBlock);
    EXPECT_EQ(free.TotalCoinsTarget, target + 2 * Get<SpinRewardProvider>().GetCoinsPerEnergyFree());
    EXPECT_GT(free.LastTimeGaveEnergy, 0);

    // A raid on a large victim counts for less.
    const int64_t left = free.CoinsLeftToEarn;
    victims.LargeVictim = true;
    Get<SignalBus>().Fire(CoinsGainedSignal{.CoinAmount = 1000, .Context = CurrencyOperationContext::Raid(3)});
    // Two fifths of the raid count: a converted amount of 1000 would take 400 off CoinsLeftToEarn.
    // Multiplying before dividing matters, as 2 / 5 alone is 0 in integers.
    const int64_t raid = Get<CurrencyAdjustmentService>().ConvertCoinAmount(1000) * 2 / 5;
    EXPECT_EQ(free.CoinsLeftToEarn, left - raid);
    EXPECT_EQ(free.TotalEarnedCoins, raid);
    Get<SignalBus>().Fire(CoinsGainedSignal{.CoinAmount = 1000, .Context = CurrencyOperationContext::DailySpin(false)});
    EXPECT_EQ(free.CoinsLeftToEarn, left - raid);
}

TEST_F(SpinProviderTest, TheSpinsSinceAFestivalTripleCountUpToTen) {
    EXPECT_EQ(Stats().SpinResultHistory.SpinsSinceTripleEvent, 0);
    // A saved history without the counter reads as 15, above the cap, so the next spin brings it
    // down to 10 instead of up to 16.
    Stats().SpinResultHistory = FromJson<SpinResultHistory>(Json::Object());
    EXPECT_EQ(Stats().SpinResultHistory.SpinsSinceTripleEvent, 15);
    Get<SignalBus>().Fire(SpinExecuted{{SmallCoins, None, None}});
    EXPECT_EQ(Stats().SpinResultHistory.SpinsSinceTripleEvent, 10);
    Get<SignalBus>().Fire(SpinExecuted{SpinResult::Triple(Festival)});
    EXPECT_EQ(Stats().SpinResultHistory.SpinsSinceTripleEvent, 0);
    for (int spin = 0; spin < 12; ++spin)
        Get<SignalBus>().Fire(SpinExecuted{{Festival, Festival, Raid}});
    EXPECT_EQ(Stats().SpinResultHistory.SpinsSinceTripleEvent, 10);

    // A shield takes its window's energy away; spins fill it again.
    Stats().SpinResultHistory.EnergySinceLastShield = 480;
    // Bet index 4 adds 10 energy a spin: 480 becomes 490, still too little for a shield, and the
    // next spin's 500 is enough.
    Wallet().SpinBetIndex = 4;
    Get<SignalBus>().Fire(SpinSignal{});
    EXPECT_EQ(Stats().SpinResultHistory.EnergySinceLastShield, 490);
    EXPECT_FALSE(Provider().CanInsertShield(Stats()));
    Get<SignalBus>().Fire(SpinSignal{});
    EXPECT_TRUE(Provider().CanInsertShield(Stats()));
    Get<SignalBus>().Fire(SpinExecuted{SpinResult::Triple(Shields)});
    EXPECT_EQ(Stats().SpinResultHistory.EnergySinceLastShield, 0);
}

TEST_F(SpinProviderTest, BonusEnergyFollowsTheServersCoefficients) {
    EXPECT_EQ(Provider().GetBonusEnergy(100, false), 0);
    EXPECT_FALSE(Provider().CanInsertEnergyFree(Stats()));
}

class SpinProviderEventsTest : public SpinProviderTest {
protected:
    // With events on, the tests hand over the event data with Send before they call Start; the
    // coin tests above do neither.
    SpinProviderEventsTest() : SpinProviderTest(true) {}
};

TEST_F(SpinProviderEventsTest, AnEventsHardStageDealsRandomBatchesWhileItsSliceLasts) {
    // The data is keyed by event number, and 1 is the attack event here. Equal minimum and maximum
    // fix the batch at 4 spins, of which one is dealt and three stay pending.
    Send({{1, R"({"SpinConfigsSized": [{"Requirement": {"EventRequirement": {"EventStage": 0,
        "RelativeProgressEnd": 0.5}}, "Config": {"MinBatchSize": 4, "MaxBatchSize": 4}}]})"}});
    Start();
    ASSERT_TRUE(Get<EventService>().IsEventActive(TlEventType::Attack));
    Wallet().Energy = 40;
    ASSERT_TRUE(Provider().GetNext());
    EXPECT_EQ(Provider().GetActiveStrategy(), SpinStrategy::EventHard);
    ASSERT_TRUE(SpinState().EventHard);
    EXPECT_EQ(SpinState().EventHard->Address, (EventStageSlice{{TlEventType::Attack, 0}, 0, 0.5}));
    EXPECT_EQ(Provider().GetCurrentCalcResult()->NextSpins.size(), 3u);

    // Past the slice's end the coins take over again.
    Get<EventService>().GetEventState(TlEventType::Attack)->Progress = 5;
    // The new progress is noticed on the next deal without a signal, and the three spins still
    // pending do not keep the event strategy alive.
    ASSERT_TRUE(Provider().GetNext());
    EXPECT_FALSE(SpinState().EventHard);
    EXPECT_EQ(Provider().GetActiveStrategy(), SpinStrategy::CoinsFree);
}

TEST_F(SpinProviderEventsTest, AFestivalDealsItsScriptFromThePlayersPlace) {
    Send({{6, R"({"Datas": [{"ID": 1, "MinPoints": 50}]})"}});
    Start();
    Wallet().Energy = 10;
    const auto first = SpinOnce();
    ASSERT_TRUE(first);
    EXPECT_EQ(Provider().GetActiveStrategy(), SpinStrategy::IconEventAdvanced);
    ASSERT_TRUE(SpinState().FestivalState);
    EXPECT_EQ(SpinState().FestivalState->Address, (EventStageAddress{TlEventType::SunnyDays, 0}));
    EXPECT_EQ(SpinState().FestivalState->SpinIndex, 1);
    // The sixth row of the festival's list deals an offensive.
    const std::vector<SpinResult>& pending = Provider().GetCurrentCalcResult()->NextSpins;
    ASSERT_EQ(pending.size(), 9u);
    // The first row is already dealt, so pending[4] is the sixth. Which offensive it becomes is
    // left open, hence the three alternatives.
    EXPECT_TRUE(SpinResultExtensions::IsAttack(pending[4]) || SpinResultExtensions::IsDoubleAttack(pending[4]) ||
                SpinResultExtensions::IsAnyRaid(pending[4]));
    const auto report = Json::Parse(Events("spin-gen-free-step").back().TryString());
    EXPECT_EQ(report["Strategy"].TryString(), "IconEventAdvanced");
}

TEST_F(SpinProviderEventsTest, AFestivalTripleCelebratesTheRunningFestival) {
    Send({{6, R"({"Datas": [{"ID": 1, "MinPoints": 50}]})"}});
    Start();
    int celebrated = 0;
    Get<SignalBus>().Subscribe<TripleFestivalReward>(this, [&](const TripleFestivalReward&) { ++celebrated; });
    Get<SlotSpinResultDealer>().SetTest(Spin({Festival, Festival, Festival}), true);
    SpinnerCoinsEarned coins;
    std::string reward;
    EXPECT_TRUE(Get<SpinnerBaseService>().AddPrize(SpinnerType::Regular, false, coins, reward));
    EXPECT_EQ(reward, "Sunshine!");
    EXPECT_EQ(celebrated, 1);
}

TEST_F(SpinProviderEventsTest, AFestivalWithoutItsSpinListLeavesTheSpinsToTheCoins) {
    Send({{6, R"({"Datas": [{"ID": 1, "MinPoints": 50}]})"}});
    Start();
    // An empty repository takes the place of the festival's list while the event keeps running, so
    // the provider has to fall back to the coins.
    Get<Library>().Patch(std::make_shared<CrudCompositeRepository<IconFestSpin>>());
    Wallet().Energy = 10;
    ASSERT_TRUE(SpinOnce());
    EXPECT_EQ(Provider().GetActiveStrategy(), SpinStrategy::CoinsFree);
}

TEST_F(SpinProviderEventsTest, TheSpecialEnergyEventAddsAnEnergySpinToEachBatch) {
    Send({{47, "{}"}});
    Start();
    ASSERT_TRUE(Get<EventService>().IsSpecialEnergyEventActive());
    const auto state = Get<EventService>().GetEventState(TlEventType::SpecialEnergy);
    Stats().TotalSpins = state->SubData = 100;
    state->Progress = 30;
    Wallet().Energy = 12;
    SetVillageLevel(3);
    // A victim worth so much that the batch takes all the energy.
    Get<Library>().Get<Victim>()->Attack->Small =
        std::make_shared<AttackCategory>(AttackCategory{.Loots = {int64_t{1} << 40}});
    // The signal alone builds the batch, so no spin has been dealt from it: 12 for the 12 energy
    // and one energy spin, 13 in all. A progress of 30 lies past the batch's end, so the energy
    // spin goes last.
    Get<SignalBus>().Fire(EventChangedSignal{.Type = TlEventType::SpecialEnergy});
    const SpinCalcResult* batch = Provider().GetCurrentCalcResult();
    ASSERT_TRUE(batch);
    ASSERT_EQ(batch->NextSpins.size(), 13u);
    EXPECT_EQ(batch->NextSpins.back(), SpinResult::Triple(Energy));

    state->Progress = 2;
    Get<SignalBus>().Fire(EventChangedSignal{.Type = TlEventType::SpecialEnergy});
    // A progress of 2 lies inside the batch and puts the energy spin at index 2. The result is
    // fetched again because the signal has built a new batch.
    EXPECT_EQ(Provider().GetCurrentCalcResult()->NextSpins[2], SpinResult::Triple(Energy));
}

} // namespace
