#include "data/GameStats.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencySignals.h"
#include "engine/di/SignalBus.h"
#include "game/cards/CardsController.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "tests/game/collectibles/cards/CardFixture.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

using enum SpinResultType;

class CardDealerTest : public CardFixture {
protected:
    CardsController& Dealer() { return Get<CardsController>(); }
    CardDealerStatus Status() { return Dealer().State().CardDealer.Status; }

    /// The window, dealt and waiting for a tap.
    void OpenDealt() {
        Get<UiOrchestrator>().Open<CardsController>();
        Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
        ASSERT_TRUE(RunUntil([&] { return Dealer().IsOpen() && Status() == CardDealerStatus::Idle; }, 5));
    }

    void Deal(SpinData spin) { Get<SlotSpinResultDealer>().SetTest(spin, true); }

    void TapCard(int card) { Tap("Cards/Deal/Card" + std::to_string(card) + "/Back"); }

    std::vector<CurrencyOperation> Changes;
    void WatchWallet() {
        Get<SignalBus>().Subscribe<CurrencyChanged>(
            this, [this](const CurrencyChanged& change) { Changes.push_back(change.Operation); });
    }
};

TEST_F(CardDealerTest, ATappedCardCostsTheBetAndPaysItsCoinsThenTheDealerWaitsAgain) {
    Wallet().SpinBetIndex = 2;
    ASSERT_EQ(Get<CurrenciesEvents>().GetSpinBetValue(SpinnerType::Regular), 3);
    Row().SCs = {100, 250, 600};
    Wallet().Energy = 20;
    Deal(Spin({SmallCoins, Attack, Raid}));
    OpenDealt();
    WatchWallet();
    const int64_t coins = Wallet().Coins;

    TapCard(1);
    EXPECT_EQ(Status(), CardDealerStatus::ShowingPrize);
    EXPECT_TRUE(Get<InteractionMutex>().IsLocked());
    const CardItemViewData& tapped = Dealer().State().CardDealer.Cards[1];
    EXPECT_TRUE(tapped.Selected);
    EXPECT_EQ(tapped.Reward, "300");
    EXPECT_EQ(tapped.ReelItem.Type, ReelItemType::SmallCoin1);

    ASSERT_TRUE(RunUntil([&] { return Status() == CardDealerStatus::Idle; }, 5));
    EXPECT_EQ(Wallet().Energy, 17);
    EXPECT_EQ(Wallet().Coins, coins + 300);
    ASSERT_GE(Changes.size(), 2u);
    EXPECT_EQ(Changes[0].Context.Context, "spin_cost");
    EXPECT_EQ(Changes[1].Context.Context, "spin_reward");
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());
    for (const CardItemViewData& card : Dealer().State().CardDealer.Cards)
        EXPECT_EQ(card.Status, CardStatus::PlacedDown);
}

TEST_F(CardDealerTest, ADealThatCannotBePaidDealsNothingAndFreesTheLock) {
    Wallet().SpinBetIndex = 2;
    Deal(Spin({SmallCoins, None, None}));
    OpenDealt();
    Wallet().Energy = 2;
    TapCard(0);
    EXPECT_EQ(Status(), CardDealerStatus::Idle);
    EXPECT_EQ(Wallet().Energy, 2);
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked()) << "an unpaid deal kept the lock";
}

TEST_F(CardDealerTest, AMixedSpinPaysOnlyItsSmallCoinsAndACoinlessOneEndsAtOnce) {
    Wallet().SpinBetIndex = 0;
    Wallet().Energy = 20;
    Row().SCs = {10, 20, 30};
    Row().LCs = {1000, 2000, 3000};
    Deal(Spin({SmallCoins, LargeCoins, SmallCoins}));
    OpenDealt();
    const int bet = Get<CurrenciesEvents>().GetSpinBetValue(SpinnerType::Regular);
    const int64_t coins = Wallet().Coins;
    TapCard(2);
    ASSERT_TRUE(RunUntil([&] { return Status() == CardDealerStatus::Idle; }, 5));
    EXPECT_EQ(Wallet().Coins, coins + 20 * bet);

    Deal(Spin({Attack, Raid, None}));
    TapCard(0);
    EXPECT_EQ(Dealer().State().CardDealer.Cards[0].Reward, Localize("Nothing"));
    ASSERT_TRUE(RunUntil([&] { return Status() == CardDealerStatus::Idle; }, 5));
    EXPECT_EQ(Wallet().Coins, coins + 20 * bet);
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());
}

TEST_F(CardDealerTest, AutoDealDealsAgainWithoutTapsUntilItIsSwitchedOff) {
    Wallet().SpinBetIndex = 0;
    Deal(Spin({SmallCoins, None, None}));
    OpenDealt();
    Wallet().Energy = 50;
    GameStats& stats = *Get<Library>().Get<GameStats>();
    const int spins = stats.TotalSpins;
    Tap("Cards/AutoDeal");
    EXPECT_TRUE(Dealer().AutoSpin());
    ASSERT_TRUE(RunUntil([&] { return stats.TotalSpins >= spins + 3; }, 15));
    Tap("Cards/AutoDeal");
    EXPECT_FALSE(Dealer().AutoSpin());
    ASSERT_TRUE(RunUntil([&] { return Status() == CardDealerStatus::Idle && !Get<InteractionMutex>().IsLocked(); }, 5));
    const int stopped = stats.TotalSpins;
    Seconds(3);
    EXPECT_EQ(stats.TotalSpins, stopped);
}

TEST_F(CardDealerTest, RunningOutIsCountedEachTimeAndNothingIsDealt) {
    Wallet().SpinBetIndex = 0;
    OpenDealt();
    GameStats& stats = *Get<Library>().Get<GameStats>();
    Wallet().Energy = 0;
    TapCard(0);
    EXPECT_EQ(stats.TotalTimesOutOfSpins, 1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::OutOfSpins)) << "the first time only warns";
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());
    Wallet().Energy = 0;
    TapCard(1);
    Seconds(0.5f);
    EXPECT_EQ(stats.TotalTimesOutOfSpins, 2);
    EXPECT_EQ(Status(), CardDealerStatus::Idle);
}

} // namespace
