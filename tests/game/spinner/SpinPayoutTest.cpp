/*
 * Checks what a spin costs and pays, from the coin table to the wallet, the statistics and the
 * reports. The tests write into the library, the server configuration, the wallet and the
 * statistics, and the services read those same objects. Payout tests force a spin on the dealer
 * first and then let SpinnerBaseService price or pay it. Bets are set by index, where index 1 is a
 * bet of 2 and index 2 a bet of 3. The last test moves the spin sequence between its lists by spin
 * count, energy and time.
 */
#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/records/RaidCategory.h"
#include "data/records/SpinSequenceIdHolder.h"
#include "economy/CurrencySignals.h"
#include "economy/IChapterProgress.h"
#include "economy/signals/SpinSignals.h"
#include "engine/di/SignalBus.h"
#include "game/attack/VictimProvider.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinSequenceService.h"
#include "game/spinner/SpinnerBaseService.h"
#include "game/spinner/SpinnerConfigs.h"
#include "game/spinner/generation/SpinRewardConstData.h"
#include "game/spinner/generation/SpinRewardProvider.h"
#include "shell/settings/SpinSettings.h"
#include "tests/game/spinner/SpinnerFixture.h"

namespace {

using enum SpinResultType;

class SpinPayoutTest : public SpinnerFixture {
protected:
    SpinRewardProvider& Rewards() { return Get<SpinRewardProvider>(); }
    SpinnerBaseService& Base() { return Get<SpinnerBaseService>(); }
    DynamicConfig& Config() { return *Get<Library>().Get<DynamicConfig>(); }
    // Gives the library's own row by reference, so a test can edit the coin table in place and the
    // reward provider prices with the edit.
    SpinRewardConstData& Row(int index) { return *Get<Library>().Get<SpinRewardConstData>(index, true); }

    /// The server's coins for the chapter that the player has reached.
    void SetSpinnerValues(SpinnerDataValue values) {
        // Ties the entry to the player's latest unlocked chapter, or to 0 when there is none. The
        // assignment below replaces the whole list, so a second call drops the values of the
        // first.
        values.Chapter = Get<IChapterProgress>().GetLatestUnlockedChapterId().value_or(0);
        Config().Get(DynamicConfigKeys::SpinnerValues) = {values};
    }

    void Deal(SpinData spin) { Get<SlotSpinResultDealer>().SetTest(spin, true); }
};

TEST_F(SpinPayoutTest, TheCoinTableIsTheVillageLevelsRowUntilTheServersValuesApply) {
    const int rows = Get<Library>().Count<SpinRewardConstData>();
    ASSERT_GE(rows, 2);
    const SpinRewardSettings first = Rewards().GetSpinRewardSettings(0);
    EXPECT_EQ(first.S1, Row(0).SCs[0]);
    EXPECT_EQ(first.L3, Row(0).LCs[2]);
    // An index past the table takes the last row: rows + 5 reads the same coins as rows - 1.
    EXPECT_EQ(Rewards().GetSpinRewardSettings(rows + 5).S3, Row(rows - 1).SCs[2]);
    // A row may list fewer than three amounts; the last one then stands for the rest, so {7}
    // prices one, two and three small coins at 7.
    Row(0).SCs = {7};
    Row(0).LCs = {9};
    const SpinRewardSettings repeated = Rewards().GetSpinRewardSettings(0);
    EXPECT_EQ(std::tuple(repeated.S1, repeated.S2, repeated.S3, repeated.L2), std::tuple(7, 7, 7, 9));

    SetSpinnerValues({.LC1 = 1, .LC2 = 2, .LC3 = 3, .SC1 = 4, .SC2 = 5, .SC3 = 6});
    // The server's values are already set, yet 74 spins still read the row's 7. At 75 they win,
    // scaled by CoinReducerAmount.
    Stats().TotalSpins = 74;
    EXPECT_EQ(Rewards().GetSpinRewardSettings(0).S1, 7);
    Stats().TotalSpins = 75;
    const SpinRewardSettings server = Rewards().GetSpinRewardSettings(0);
    EXPECT_EQ(server.S1, 4 * Config().CoinReducerAmount);
    EXPECT_EQ(server.L3, 3 * Config().CoinReducerAmount);

    // Attacks are worth what the victim's attacks bring.
    AttackData& victim = *Get<Library>().Get<Victim>()->Attack;
    // The loots of a category are summed, 100 + 200 = 300 for the small attack, while the big
    // one's 1000 prices the double attack.
    victim.Small = std::make_shared<AttackCategory>(AttackCategory{.Loots = {100, 200}});
    victim.Big = std::make_shared<AttackCategory>(AttackCategory{.Loots = {1000}});
    EXPECT_EQ(Rewards().GetSpinRewardSettings(0).Attack, 300);
    EXPECT_EQ(Rewards().GetSpinRewardSettings(0).DoubleAttack, 1000);
    EXPECT_FALSE(Rewards().GetSpinRewardSettings(0).IsShielded);
}

TEST_F(SpinPayoutTest, ResultsArePricedByTheirCoinsOrTheirOffensive) {
    const SpinRewardSettings table{.S1 = 1,
                                   .S2 = 2,
                                   .S3 = 3,
                                   .L1 = 10,
                                   .L2 = 20,
                                   .L3 = 30,
                                   .Attack = 100,
                                   .DoubleAttack = 200,
                                   .Raid = 300,
                                   .DoubleRaid = 400};
    // The number of coins of a size picks the entry: two small give S2 = 2 and one large L1 = 10,
    // together 12.
    EXPECT_EQ(SpinRewardProvider::GetSpinCoinReward({SmallCoins, LargeCoins, SmallCoins}, table), 12);
    EXPECT_EQ(SpinRewardProvider::GetSpinCoinReward(SpinResult::Attack(), table), 100);
    EXPECT_EQ(SpinRewardProvider::GetSpinCoinReward(SpinResult::DoubleRaid(), table), 400);
    EXPECT_EQ(SpinRewardProvider::GetSpinCoinReward({Attack, Attack, Raid}, table), 0);
    // Coins that come along with an offensive are added to it: 300 for the raid, S2 = 2 for the
    // two Mummy and L1 = 10 for the Cleo.
    EXPECT_EQ(SpinRewardProvider::GetSpinCoinReward({SpinResult::Raid(), {Mummy, Mummy, Cleo}}, table), 312);
    EXPECT_EQ(SpinRewardProvider::GetCoinResultCount({Mummy, Mummy, Cleo}), (CoinResultCount{2, 1}));
    EXPECT_FALSE(SpinRewardProvider::GetCoinResultCount(SpinResult::Raid()));
}

TEST_F(SpinPayoutTest, CoinsPerEnergyGrowWithTheVillageLevel) {
    SetVillageLevel(4);
    EXPECT_EQ(Rewards().GetCoinsPerEnergyPaid(), 74880);
    EXPECT_EQ(Rewards().GetCoinsPerEnergyFree(), 87360);
    SetVillageLevel(5);
    EXPECT_EQ(Rewards().GetCoinsPerEnergyPaid(), 94500);
}

TEST_F(SpinPayoutTest, ARaidsLootKeepsTheRoundingOfItsMultipliers) {
    // The multipliers are applied and then undone in reverse, so the loot comes back whole when no
    // step rounds: 10 x 3 + 5 = 35, then back to 30 and 10.
    EXPECT_EQ(Rewards().GetBaseLoot({10, {{'x', 3}, {'+', 5}}}), 10);
    // 10 / 3 is cut to 3, and undoing it gives 3 x 3 = 9, not 10.
    EXPECT_EQ(Rewards().GetBaseLoot({10, {{'/', 3}}}), 9);
    // A division by 0 empties the loot, as in the victim's raid, and nothing undoes it.
    EXPECT_EQ(Rewards().GetBaseLoot({10, {{':', 0}}}), 0);
    EXPECT_EQ(Rewards().GetTotalFullFinalRaidLoot({10, {{'x', 3}, {'-', 4}}}), 26);
    EXPECT_EQ(SpinRewardProvider::LootWithBetMultipliers(7), 7);
}

TEST_F(SpinPayoutTest, ASpinCostsTheBetInEnergy) {
    Wallet().SpinBetIndex = 2;
    Wallet().Energy = 2;
    PlayerCurrency cost;
    // The cost is filled in even when the answer is no, so the caller still learns that 3 energy
    // are needed.
    EXPECT_FALSE(Base().CheckIfCanSpin(SpinnerType::Regular, cost));
    EXPECT_EQ(cost, PlayerCurrency::Energy(3));
    Wallet().Energy = 3;
    EXPECT_TRUE(Base().CheckIfCanSpin(SpinnerType::Regular, cost));
    std::vector<CurrencyOperationContext> contexts;
    // Subscribed after the wallet was set up and before the spin, so the one recorded change is
    // the spin's own cost.
    Get<SignalBus>().Subscribe<CurrencyChanged>(
        this, [&](const CurrencyChanged& change) { contexts.push_back(change.Operation.Context); });
    EXPECT_TRUE(Base().TrySpin(SpinnerType::Regular));
    EXPECT_EQ(Wallet().Energy, 0);
    ASSERT_EQ(contexts.size(), 1u);
    EXPECT_EQ(contexts[0].Context, "spin_cost");
    EXPECT_FALSE(Base().TrySpin(SpinnerType::Regular));
}

TEST_F(SpinPayoutTest, TheReelsSpeedUpWithTheBetOnlyAboveTheEnergyThreshold) {
    SpinSettings& settings = Get<SpinSettings>();
    settings.DefaultSpeedup = 1;
    settings.TurnOnSpeedAfter = 50;
    // Indexed by bet: index 1 takes 0.5 off the default speedup of 1, and index 2, past the list's
    // end, takes nothing off.
    settings.SpinReelAnimationTimeDecrement = {0, 0.5f};
    SetVillageLevel(0);
    Wallet().SpinBetIndex = 1;
    // Exactly at the threshold is not above it, so 50 changes nothing and 51 does.
    Wallet().Energy = 50;
    EXPECT_FLOAT_EQ(Base().GetSpinnerReelSpeedup(SpinnerType::Regular), 1);
    Wallet().Energy = 51;
    EXPECT_FLOAT_EQ(Base().GetSpinnerReelSpeedup(SpinnerType::Regular), 0.5f);
    Wallet().SpinBetIndex = 2;
    EXPECT_FLOAT_EQ(Base().GetSpinnerReelSpeedup(SpinnerType::Regular), 1);
    SetVillageLevel(settings.VillageLevelSpeedupAfter + 1);
    EXPECT_FLOAT_EQ(Base().GetSpinnerReelSpeedup(SpinnerType::Regular), 1 - settings.VillageLevelSpeedupDecrement);
}

TEST_F(SpinPayoutTest, CoinSpinsPayTheRowsEntryForTheirReelsTimesTheBet) {
    SetVillageLevel(0);
    // Three large coins want a third amount, so the last one, 11000, is used; at a bet of 2 that
    // is 22000. GetTotalCoinsEarned gives it in thousands, AddCoinReward in full.
    Row(0).LCs = {7000, 11000};
    Row(0).SCs = {};
    Wallet().SpinBetIndex = 1;
    Deal(Spin({LargeCoins, LargeCoins, LargeCoins}));
    EXPECT_EQ(Base().GetTotalCoinsEarned(), (SpinnerCoinsEarned{22, 0, 22}));

    const int64_t coins = Wallet().Coins;
    EXPECT_EQ(Base().AddCoinReward(), (SpinnerCoinsEarned{22000, 0, 22000}));
    EXPECT_EQ(Wallet().Coins, coins + 22000);

    // Past 74 spins the server's values count, unless they make -1.
    Stats().TotalSpins = 75;
    SetSpinnerValues({.LC1 = 4, .LC2 = 5, .LC3 = 6});
    EXPECT_EQ(Base().GetTotalCoinsEarned().Total, 12);
    SetSpinnerValues({.LC3 = -1});
    EXPECT_EQ(Base().GetTotalCoinsEarned().Total, 22);
    Deal({});
    EXPECT_EQ(Base().GetTotalCoinsEarned(), SpinnerCoinsEarned{});
}

TEST_F(SpinPayoutTest, APrizeIsRecordedAndReported) {
    Wallet().SpinBetIndex = 2;
    // PyramidSpinExecuted is fired for regular spins too; its Type tells the machines apart.
    std::vector<PyramidSpinExecuted> executed;
    Get<SignalBus>().Subscribe<PyramidSpinExecuted>(
        this, [&](const PyramidSpinExecuted& signal) { executed.push_back(signal); });
    SpinnerCoinsEarned coins;
    std::string reward;

    Deal(Spin({Attack, Attack, Attack}));
    EXPECT_TRUE(Base().AddPrize(SpinnerType::Regular, false, coins, reward));
    EXPECT_EQ(reward, "Attack!");
    EXPECT_EQ(Events("spin").back(), Json::Parse(R"({"c":0,"e":0,"sh":0,"at":true,"rd":false,"bet":3})"));

    const int64_t energies = Stats().TotalEnergies;
    Deal(Spin({Energy, Energy, Energy}));
    EXPECT_TRUE(Base().AddPrize(SpinnerType::Regular, false, coins, reward));
    // At a bet of 3 the energy triple counts 30, both in the statistics and in the report's e.
    EXPECT_EQ(Stats().TotalEnergies, energies + 30);
    EXPECT_EQ(Events("spin").back()["e"].TryInt(), 30);

    Deal(Spin({Chest, Chest, Chest}));
    EXPECT_TRUE(Base().AddPrize(SpinnerType::Regular, false, coins, reward));
    EXPECT_EQ(reward, "Bronze chest");

    Deal(Spin({Raid, Attack, Festival}));
    EXPECT_FALSE(Base().AddPrize(SpinnerType::Regular, false, coins, reward));
    // The spin without a prize is signalled as well, so four deals leave four signals.
    ASSERT_EQ(executed.size(), 4u);
    EXPECT_EQ(executed[3].Result, SpinResult(Raid, Attack, Festival));
    EXPECT_EQ(executed[3].Type, SpinnerType::Regular);

    // The pyramid's bonus wheel is a prize without coins.
    Deal({.Reels = {BonusWheel, BonusWheel, BonusWheel}});
    EXPECT_TRUE(Base().AddPrize(SpinnerType::Pyramid, false, coins, reward));
    EXPECT_EQ(reward, "Bonus Wheel");
    Deal({.Reels = {Mummy, Cleo, Mummy}, .CoinsEarned = 40});
    EXPECT_TRUE(Base().AddPrize(SpinnerType::Pyramid, false, coins, reward));
    EXPECT_EQ(reward, "40");
    EXPECT_EQ(executed.back().Type, SpinnerType::Pyramid);
}

TEST_F(SpinPayoutTest, EachRegularSpinEarnsExperienceByTheBet) {
    Wallet().SpinBetIndex = 2;
    const int64_t experience = Wallet().PlayerExperience;
    Get<SignalBus>().Fire(SpinExecuted{SpinResult::Raid()});
    EXPECT_EQ(Wallet().PlayerExperience, experience + 3);
    Get<SignalBus>().Fire(SpinExecuted{SpinResult::Raid(), SpinnerType::Pyramid});
    EXPECT_EQ(Wallet().PlayerExperience, experience + 3);
}

TEST_F(SpinPayoutTest, TheSpinSequenceIsTheFirstListUntilAHappyOneIsDue) {
    SpinSequenceService& sequence = Get<SpinSequenceService>();
    // A reference into the holder, so each check below sees what the latest Refresh left there.
    const int& index = Get<SpinSequenceIdHolder>().SpinSequenceIndex;
    EXPECT_EQ(index, 1); // as the server's profile answer says
    Stats().TotalSpins = 81;
    EXPECT_TRUE(sequence.Refresh());
    EXPECT_EQ(index, 1);

    Stats().TotalSpins = 82;
    // One spin more than 81 makes a happy list possible, but data verified just now rules it out
    // and Refresh returns false.
    Stats().LastTimeRemoteDataVerified = ServerTime::Now();
    EXPECT_FALSE(sequence.Refresh());
    EXPECT_EQ(index, 1);

    // 69 hours since the verification is long enough, yet the energy must also be below 100: 100
    // is refused, 99 starts list 4 for 30 minutes.
    Stats().LastTimeRemoteDataVerified = ServerTime::Now().AddHours(-69);
    Wallet().Energy = 100;
    EXPECT_FALSE(sequence.Refresh());
    EXPECT_EQ(index, 1);
    Wallet().Energy = 99;
    EXPECT_TRUE(sequence.Refresh());
    EXPECT_EQ(index, 4);
    EXPECT_EQ(Stats().HappySequenceExpiresAt, ServerTime::Now().AddMinutes(30));

    // A fresh verification would bar a new happy list, but one that is running goes on until its
    // expiry.
    Stats().LastTimeRemoteDataVerified = ServerTime::Now();
    EXPECT_TRUE(sequence.Refresh());
    EXPECT_EQ(index, 4);
    Stats().HappySequenceExpiresAt = ServerTime::Now().AddMinutes(-1);
    EXPECT_TRUE(sequence.Refresh());
    EXPECT_EQ(index, 1);
}

} // namespace
