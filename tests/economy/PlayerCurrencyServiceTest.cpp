/*
 * Runs deposits and withdrawals through the wallet service of a running game, and checks the
 * stored counts, the signals sent and the amounts on display. A stored count moves at once,
 * whereas CurrencyTweens holds a shown count that may lag behind, be frozen, or jump level when a
 * profile is loaded. Tests therefore note the count before they act, compare differences, and let
 * frames or clock time pass before reading what is shown.
 */
#include "economy/PlayerCurrencyService.h"

#include "data/currency/Currencies.h"
#include "data/profile/UnclaimedChestCache.h"
#include "data/profile/UnclaimedToolboxCache.h"
#include "economy/CurrencyTweens.h"
#include "tests/support/GameTest.h"
#include "treeoflife/TolCache.h"

#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "net/profile/DataLoader.h"

#include <gmock/gmock.h>

namespace {

using enum CurrencyType;

class PlayerCurrencyServiceTest : public GameTest {
protected:
    PlayerCurrencyService& Wallet() const { return Get<PlayerCurrencyService>(); }
    bool Deposit(PlayerCurrency amount) const { return Wallet().TryDeposit(amount, CurrencyOperationContext::Shop()); }
    bool Withdraw(PlayerCurrency price) const {
        return Wallet().TryWithdraw({CurrencyOperationContext::Shop(), price});
    }
};

TEST_F(PlayerCurrencyServiceTest, EachTypeIsKeptAndSpentByItsRule) {
    // A type in none of these three sets is expected to be both counted and spendable, so a new
    // enum value that follows another rule has to be entered here.
    const std::set onlyGrow{Fame, PlayerExperience};
    const std::set queued{ChestBronze,    ChestSilver, ChestGold,    ToolBoxRegular,
                          ToolBoxSpecial, AvatarBadge, ShieldMinutes};
    const std::set refused{None,
                           LootBox,
                           MysteryBox,
                           ResourceCommon,
                           ResourceRare,
                           ResourceEpic,
                           CollectibleCommon,
                           CollectibleRare,
                           CollectibleVeryRare,
                           CollectibleEpic,
                           CollectibleLegendary};
    // All types share one profile, and what the loop deposits is still there for the checks after
    // it.
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        SCOPED_TRACE(ToString(type));
        const int64_t before = Wallet().GetCount(type);
        EXPECT_EQ(Deposit({type, 3}), !refused.contains(type));
        // After a deposit of 3 this asks for one more than the wallet can hold, so it must fail
        // for refused types as well.
        EXPECT_FALSE(Withdraw({type, before + 4}));
        EXPECT_FALSE(Withdraw({type, -1}));
        const bool counted = !refused.contains(type) && !queued.contains(type);
        const bool spendable = counted && !onlyGrow.contains(type);
        EXPECT_EQ(Withdraw({type, 2}), spendable);
        // A spendable type keeps 1 of the 3 deposited; one that only grows keeps all 3. Queued
        // types are left out, as their deposits are checked below by where they end up.
        if (counted)
            EXPECT_EQ(Wallet().GetCount(type), before + (spendable ? 1 : 3));
    }
    // The 3 deposited in the loop read back as 180, so one unit of this type is worth 60 minutes.
    EXPECT_EQ(Wallet().GetCount(ShieldMinutes), 180);
    // Three chest types with 3 each give nine separate entries, whereas toolboxes of one type add
    // up in a single entry: 3 from the loop and 3 more make the 6 below.
    EXPECT_EQ(Get<Library>().Get<UnclaimedChestCache>()->Chests.size(), 9u);
    // The loop has already deposited this badge, and a further one is turned down.
    EXPECT_FALSE(Deposit({AvatarBadge, 1}));
    Deposit({ToolBoxSpecial, 3});
    EXPECT_EQ(Get<Library>().Get<UnclaimedToolboxCache>()->Toolboxes.at(1).Amount, 6);
}

TEST_F(PlayerCurrencyServiceTest, ATreeGoodWithoutAnEntryIsReadWithoutOneAndCannotBeSpentUntilDeposited) {
    // A reference to the live map, so the checks below see any entry that a mere read would
    // create.
    auto& goods = Get<Library>().Get<TolCache>()->Currencies.Resources;
    goods.clear();
    EXPECT_EQ(Wallet().GetCount(TolApple), 0);
    Wallet().GetCollection();
    // Even a price of zero is refused while the entry is missing; once a deposit has made the
    // entry, the same price is accepted.
    EXPECT_FALSE(Wallet().CanWithdraw(PlayerCurrency{TolApple, 0}));
    EXPECT_FALSE(Withdraw({TolApple, 0}));
    EXPECT_TRUE(goods.empty());

    EXPECT_TRUE(Deposit({TolApple, 2}));
    EXPECT_TRUE(Withdraw({TolApple, 0}));
    EXPECT_TRUE(Withdraw({TolApple, 2}));
    EXPECT_FALSE(Withdraw({TolApple, 1}));
    // Spending the last one leaves the entry in place with a count of zero instead of erasing it.
    EXPECT_THAT(goods, testing::ElementsAre(testing::Pair(TolResources::Apple, 0)));
}

TEST_F(PlayerCurrencyServiceTest, CountsSaturateAndNothingWorksWithoutAProfile) {
    constexpr int64_t Most = std::numeric_limits<int64_t>::max();
    // Each type is deposited twice, so that the second deposit would overflow if the sum were not
    // held at the limit. Undo stops at the limit of an int, the coins at that of 64 bits.
    for (const CurrencyType type : {Coins, Coins, Undo, Undo})
        Deposit({type, Most});
    EXPECT_EQ(Wallet().GetCount(Coins), Most);
    EXPECT_EQ(Wallet().GetCount(Undo), std::numeric_limits<int>::max());
    // Cut to 32 bits this price would be 0 and would pass, so it has to be compared at full width.
    EXPECT_FALSE(Withdraw({Undo, int64_t{1} << 32}));

    // Without a profile the count reads as zero, and even a withdrawal of zero coins fails.
    Get<Box<ProfileData>>().SetValue(nullptr);
    EXPECT_EQ(Wallet().GetCount(Coins), 0);
    EXPECT_FALSE(Deposit({ChestGold, 1}));
    EXPECT_FALSE(Withdraw({Coins, 0}));
}

TEST_F(PlayerCurrencyServiceTest, SignalsSurroundTheWrite) {
    std::string heard;
    const int64_t before = Wallet().GetCount(Coins);
    // Adds to each name how far the coins have moved when the signal arrives, which tells whether
    // it was sent before or after the write.
    const auto note = [&](const char* name) {
        return [&, name] { heard += Format("{}{} ", name, Wallet().GetCount(Coins) - before); };
    };
    Get<SignalBus>().Subscribe<DepositingCurrency>(this, note("depositing"));
    Get<SignalBus>().Subscribe<CoinsGainedSignal>(this, note("gained"));
    Get<SignalBus>().Subscribe<DepositedCurrency>(this, note("deposited"));
    Get<SignalBus>().Subscribe<CurrencyChanged>(this, note("changed"));
    // Amounts of zero send nothing, so neither of the two zero calls leaves a trace in the text.
    // The withdrawal of 2 adds just the last entry, at 5 - 2 = 3.
    Deposit({Coins, 0});
    Deposit({Coins, 5});
    Withdraw({Coins, 0});
    Withdraw({Coins, 2});
    EXPECT_EQ(heard, "depositing0 gained5 deposited5 changed5 changed3 ");
}

TEST_F(PlayerCurrencyServiceTest, ShownCoinsAndLivesWaitWhileFrozenThenCountUpWhileTokensJump) {
    auto& shown = Get<CurrencyTweens>();
    Seconds(3);
    const int64_t before = Wallet().GetCount(Coins);
    const int64_t lives = Wallet().GetCount(Energy);
    // Freezing the coins holds the shown energy as well, while build tokens follow the wallet
    // regardless.
    shown.FreezeCoins(true);
    Deposit({Coins, 1000});
    Deposit({Energy, 2});
    Deposit({BuildToken, 7});
    Frames(2);
    EXPECT_EQ(shown.GetCount(Coins), before);
    EXPECT_EQ(shown.GetCount(Energy), lives);
    EXPECT_EQ(shown.GetCount(BuildToken), Wallet().GetCount(BuildToken));

    shown.FreezeCoins(false);
    Frames(2);
    EXPECT_EQ(shown.GetCount(Energy), lives + 2);
    // The count-up takes longer than this second but is over after about 2.1 seconds, hence the
    // strict bounds here and the exact amount afterwards.
    Seconds(1);
    EXPECT_THAT(shown.GetCount(Coins), testing::AllOf(testing::Gt(before), testing::Lt(before + 1000)));
    Seconds(1.1f);
    EXPECT_EQ(shown.GetCount(Coins), before + 1000);
    EXPECT_FALSE(shown.IsTweenActive(Coins));
}

TEST_F(PlayerCurrencyServiceTest, ALoadedProfileIsShownAtOnceEvenWhileItsAmountsAreFrozen) {
    auto& shown = Get<CurrencyTweens>();
    Seconds(3);
    const int64_t before = Wallet().GetCount(Coins);
    shown.FreezeCoins(true);
    shown.FreezeDisplayValue(HardCurrency, true);
    Deposit({Coins, 300});
    Deposit({HardCurrency, 5});
    Deposit({Tickets, 4});
    Deposit({Energy, 1});
    Frames(2);
    // The display must lag behind the wallet at this point, or the equality after the load would
    // prove nothing.
    ASSERT_EQ(shown.GetCount(Coins), before);

    int loads = 0;
    Get<SignalBus>().Subscribe<LoadCompletedSignal>(this, [&] { ++loads; });
    Get<DataLoader>().SaveAndSyncGame();
    // The load finishes some frames later, so the test waits for its signal and compares right
    // after it, before a count-up would have time to run.
    ASSERT_TRUE(RunUntil([&] { return loads > 0; }));
    for (const CurrencyType type : {Coins, HardCurrency, Tickets, Energy, PlayerExperience, BuildToken})
        EXPECT_EQ(shown.GetCount(type), Wallet().GetCount(type)) << static_cast<int>(type);
    // The freeze is still on; further frames show that the load has left no count-up waiting
    // behind it.
    Frames(2);
    EXPECT_EQ(shown.GetCount(Coins), before + 300) << "the freeze holds the new amount, and counts nothing";
    EXPECT_FALSE(shown.IsTweenActive(Coins));
}

TEST_F(PlayerCurrencyServiceTest, LivesRefillOneByOneUpToTheMaximum) {
    ASSERT_TRUE(Withdraw({Energy, 3}));
    // The minutes add up over the calls: nothing has come back after 19, one life after 21, and
    // the long wait stops at 5.
    const auto after = [&](int minutes) {
        Device().Clock().Advance(TimeSpan::FromMinutes(minutes));
        Frames(2);
        return Wallet().GetCount(Energy);
    };
    EXPECT_EQ(after(19), 2);
    EXPECT_EQ(after(2), 3);
    EXPECT_EQ(after(180), 5);
}

} // namespace
