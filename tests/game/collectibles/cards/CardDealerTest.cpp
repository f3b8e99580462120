/*
 * Plays the card dealer's window in a launched game, from a tapped or automatic deal to its prize,
 * its attack or raid, and the next deal. Most tests fix the bet, the energy and the result of the
 * spin, open the table, act, and then wait until the status is Idle and the interaction lock is
 * free. These two are separate conditions, since the lock can outlast the status. What recurs is
 * that a deal charges once, pays once and gives the lock back, also when it fails or something
 * cuts into it.
 */
#include "commerce/piggybank/PiggyBankSignals.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/records/Victim.h"
#include "economy/CurrenciesEvents.h"
#include "economy/CurrencySignals.h"
#include "economy/settings/SettingsService.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "events/core/EventService.h"
#include "game/attack/raid/AltRaidController.h"
#include "game/cards/CardsController.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinBetService.h"
#include "game/tutorial/scripted/Tutorial.h"
#include "game/village/screen/VillageController.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/signals/OffenseSignals.h"
#include "tests/game/collectibles/cards/CardFixture.h"
#include "ui/audio/AudioController.h"
#include "ui/automation/IAutomation.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WiredWindow.h"

#include <gmock/gmock.h>

namespace {

using enum SpinResultType;

class CardDealerTest : public CardFixture {
protected:
    using CardFixture::CardFixture;
    CardsController& Dealer() { return Get<CardsController>(); }
    CardDealerStatus Status() { return Dealer().State().CardDealer.Status; }

    /// The window, dealt and waiting for a tap.
    void OpenDealt() {
        // The wait for Idle matters: the cards are dealt with an animation first, and the tests
        // tap as soon as this returns.
        Get<UiOrchestrator>().Open<CardsController>();
        Get<UiOrchestrator>().GoToSection(SectionIndex::MainMechanic);
        ASSERT_TRUE(RunUntil([&] { return Dealer().IsOpen() && Status() == CardDealerStatus::Idle; }, 5));
    }

    // The true keeps the result for later deals as well, which the tests of automatic dealing rely
    // on. With false it serves a single deal.
    void Deal(SpinData spin) { Get<SlotSpinResultDealer>().SetTest(spin, true); }

    void TapCard(int card) { Tap("Cards/Deal/Card" + std::to_string(card) + "/Back"); }

    std::vector<CurrencyOperation> Changes;
    // Records changes from this call on, so whatever the wallet did while the window opened stays
    // out of the list.
    void WatchWallet() {
        Get<SignalBus>().Subscribe<CurrencyChanged>(
            this, [this](const CurrencyChanged& change) { Changes.push_back(change.Operation); });
    }
};

TEST_F(CardDealerTest, TheTableItsCardsAndItsBadgesStandBetweenTheSidePanelsColumns) {
    OpenDealt();
    // However many badges a column holds, it keeps to its own strip at the screen's edge.
    std::vector<Rect> strips;
    for (const char* column : {"PanelLeftTop", "PanelLeftTop/PanelLeftBot", "PanelRightTop"}) {
        const Rect rect = Find(std::string("SidePanels/SidePanel/") + column).WorldRect();
        // The column is stretched far up and down, so an overlap below means that the part enters
        // its horizontal range at any height.
        strips.push_back({{rect.Min.X, -1e6f}, {rect.Max.X, 1e6f}});
    }
    for (const char* part : {"Cards/TableArt", "Cards/Deal", "Cards/Companion", "Cards/WinBet"})
        for (const Rect& strip : strips)
            EXPECT_FALSE(Find(part).WorldRect().Overlaps(strip)) << part;
    // The video button keeps to the right column, here and on the building screen, below its top badges and above
    // the event bar: it lay over the table's victim and third card, and over the room.
    const Rect right = Find("SidePanels/SidePanel/PanelRightTop").WorldRect();
    // The left edge of the side panels serves as the edge of the screen.
    const float screen = Find("SidePanels").WorldRect().Min.X;
    for (const char* window : {"Cards", "AltBuilding"}) {
        // The building's section lies beside the dealer's.
        const float section = Find(window).WorldRect().Min.X - screen;
        const Rect rect = Find(std::string(window) + "/AdButton").WorldRect();
        // One unit of slack allows for rounding.
        EXPECT_GE(rect.Min.X - section, right.Min.X - 1) << window;
        EXPECT_LE(rect.Max.X - section, right.Max.X + 1) << window;
        // Y grows upwards here, so the button's top has to stay under the victim's bottom edge.
        EXPECT_LT(rect.Max.Y, Find("Cards/Victim").WorldRect().Min.Y) << window;
        EXPECT_GT(rect.Min.Y, Find("Cards/EventSlot").WorldRect().Max.Y) << window;
    }
    for (const char* part : {"Cards/TableArt", "Cards/Deal", "Cards/Victim"})
        EXPECT_FALSE(Find(part).WorldRect().Overlaps(Find("Cards/AdButton").WorldRect())) << part;
}

TEST_F(CardDealerTest, ATappedCardCostsTheBetAndPaysItsCoinsThenTheDealerWaitsAgain) {
    // The index is not the bet: index 2 stands for a bet of 3.
    Wallet().SpinBetIndex = 2;
    ASSERT_EQ(Get<CurrenciesEvents>().GetSpinBetValue(SpinnerType::Regular), 3);
    // The entry is picked by the number of small coins dealt, then divided by 1000 and multiplied
    // by the bet. One small coin takes the first entry: 100,000 / 1000 * 3 = 300.
    Row().SCs = {100'000, 250'000, 600'000};
    Wallet().Energy = 20;
    // A single attack and a single raid start nothing, so the coins are the whole prize.
    Deal(Spin({SmallCoins, Attack, Raid}));
    OpenDealt();
    WatchWallet();
    const int64_t coins = Wallet().Coins;

    TapCard(1);
    // The status and the lock change within the tap itself, with no frame run in between.
    EXPECT_EQ(Status(), CardDealerStatus::ShowingPrize);
    EXPECT_TRUE(Get<InteractionMutex>().IsLocked());
    const CardItemViewData& tapped = Dealer().State().CardDealer.Cards[1];
    EXPECT_TRUE(tapped.Selected);
    EXPECT_EQ(tapped.Reward, "300");
    EXPECT_EQ(tapped.ReelItem.Type, ReelItemType::SmallCoin1);

    ASSERT_TRUE(RunUntil([&] { return Status() == CardDealerStatus::Idle; }, 5));
    // 20 - 3 = 17: the cost is the bet.
    EXPECT_EQ(Wallet().Energy, 17);
    EXPECT_EQ(Wallet().Coins, coins + 300);
    ASSERT_GE(Changes.size(), 2u);
    // The cost has to be booked before the reward.
    EXPECT_EQ(Changes[0].Context.Context, "spin_cost");
    EXPECT_EQ(Changes[1].Context.Context, "spin_reward");
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());
    for (const CardItemViewData& card : Dealer().State().CardDealer.Cards)
        EXPECT_EQ(card.Status, CardStatus::PlacedDown);
    const std::vector<Json> spins = Events("spin");
    ASSERT_FALSE(spins.empty());
    // The whole report is compared, so an extra or missing field fails too. It carries the prize
    // of 300 and the bet of 3.
    EXPECT_EQ(spins.back(), Json::Parse(R"({"c":300,"e":0,"sh":0,"at":false,"rd":false,"bet":3})"));
}

TEST_F(CardDealerTest, ADealThatCannotBePaidDealsNothingAndFreesTheLock) {
    Wallet().SpinBetIndex = 2;
    Deal(Spin({SmallCoins, None, None}));
    OpenDealt();
    // Set after the table is dealt: 2 is one less than the bet of 3, so the tap cannot be paid.
    Wallet().Energy = 2;
    TapCard(0);
    EXPECT_EQ(Status(), CardDealerStatus::Idle);
    EXPECT_EQ(Wallet().Energy, 2);
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked()) << "an unpaid deal kept the lock";
}

TEST_F(CardDealerTest, AFailedDealChargesNothingTurnsNoCardAndFreesTheLock) {
    Wallet().SpinBetIndex = 0;
    Wallet().Energy = 20;
    OpenDealt();
    WatchWallet();
    const int spins = Get<Library>().Get<GameStats>()->TotalSpins;
    Deal(Spin({SmallCoins, None, None}));
    // The failure applies to the next deal alone. The one after it gets the result set in the line
    // before.
    Get<SlotSpinResultDealer>().SetTestFailure();
    TapCard(2);
    EXPECT_EQ(Status(), CardDealerStatus::Idle);
    // The list started empty after opening, so even a charge that was paid back at once would show
    // here.
    EXPECT_TRUE(Changes.empty()) << "energy was taken for a deal that never came";
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());
    EXPECT_EQ(Get<Library>().Get<GameStats>()->TotalSpins, spins);
    for (const CardItemViewData& card : Dealer().State().CardDealer.Cards)
        EXPECT_EQ(card.Status, CardStatus::PlacedDown);

    TapCard(2);
    EXPECT_EQ(Status(), CardDealerStatus::ShowingPrize) << "the deal after a failed one did not come";
    // 20 - 1 = 19: of the two taps, only the one that dealt was charged.
    EXPECT_EQ(Wallet().Energy, 19);
}

TEST_F(CardDealerTest, AnAutomaticDealThatCannotBePaidFreesTheLockAndStopsDealing) {
    Wallet().SpinBetIndex = 0;
    OpenDealt();
    Wallet().Energy = 0;
    const int spins = Get<Library>().Get<GameStats>()->TotalSpins;
    Dealer().SetAutoSpinState(true);
    ASSERT_TRUE(Dealer().AutoSpin());
    // Goes on to the automatic deal as the end of an event animation would, with no tap. With no
    // energy the deal fails, and automatic dealing has to switch itself off or it would keep
    // trying.
    Dealer().AfterEventAnimationFinished();
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked()) << "the lock waits for a deal that never came";
    EXPECT_FALSE(Dealer().AutoSpin());
    EXPECT_EQ(Status(), CardDealerStatus::Idle);
    EXPECT_EQ(Get<Library>().Get<GameStats>()->TotalSpins, spins);
}

TEST_F(CardDealerTest, ATableTakenAwayBeforeTheTappedCardHasTurnedStillPaysItsPrize) {
    Wallet().SpinBetIndex = 0;
    Wallet().Energy = 20;
    Row().SCs = {10'000, 20'000, 30'000};
    Deal(Spin({SmallCoins, None, None}));
    OpenDealt();
    const int64_t coins = Wallet().Coins;
    TapCard(1);
    // A popup that closes just then runs the checks after a deal, which take the cards away.
    Dealer().CheckPopupsAndTryAutoSpin(false);
    EXPECT_EQ(Status(), CardDealerStatus::Removing);
    ASSERT_TRUE(RunUntil([&] { return Status() == CardDealerStatus::Idle && !Get<InteractionMutex>().IsLocked(); }, 5));
    // Half a second more, so that a second payment arriving late would be noticed.
    Seconds(0.5f);
    // One small coin at a bet of one: 10,000 / 1000 = 10.
    EXPECT_EQ(Wallet().Coins, coins + 10) << "the tapped card's prize was lost";
    EXPECT_EQ(Wallet().Energy, 19);
}

TEST_F(CardDealerTest, AMixedSpinPaysOnlyItsSmallCoinsAndACoinlessOneEndsAtOnce) {
    Wallet().SpinBetIndex = 0;
    Wallet().Energy = 20;
    Row().SCs = {10'000, 20'000, 30'000};
    Row().LCs = {1'000'000, 2'000'000, 3'000'000};
    // Two small coins take the second entry, 20,000, which is 20 per unit of bet. Adding the
    // entries of their two places, 10 and 30, would give 40. The single large coin pays nothing.
    Deal(Spin({SmallCoins, LargeCoins, SmallCoins}));
    OpenDealt();
    const int bet = Get<CurrenciesEvents>().GetSpinBetValue(SpinnerType::Regular);
    const int64_t coins = Wallet().Coins;
    TapCard(2);
    ASSERT_TRUE(RunUntil([&] { return Status() == CardDealerStatus::Idle; }, 5));
    EXPECT_EQ(Wallet().Coins, coins + 20 * bet);

    Deal(Spin({Attack, Raid, None}));
    TapCard(0);
    // With neither coins nor a triple, the card says so in words, and the balance stays where the
    // first deal left it.
    EXPECT_EQ(Dealer().State().CardDealer.Cards[0].Reward, Localize("Nothing"));
    ASSERT_TRUE(RunUntil([&] { return Status() == CardDealerStatus::Idle; }, 5));
    EXPECT_EQ(Wallet().Coins, coins + 20 * bet);
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());
}

TEST_F(CardDealerTest, AutoDealDealsAgainWithoutTapsUntilItIsSwitchedOff) {
    Wallet().SpinBetIndex = 0;
    Deal(Spin({SmallCoins, None, None}));
    OpenDealt();
    // Enough for the deals that run here, so that dealing stops by the button and not for want of
    // energy.
    Wallet().Energy = 50;
    GameStats& stats = *Get<Library>().Get<GameStats>();
    const int spins = stats.TotalSpins;
    Tap("Cards/AutoDeal");
    EXPECT_TRUE(Dealer().AutoSpin());
    // Three more spins without a tap on any card.
    ASSERT_TRUE(RunUntil([&] { return stats.TotalSpins >= spins + 3; }, 15));
    Tap("Cards/AutoDeal");
    EXPECT_FALSE(Dealer().AutoSpin());
    // Switching off does not cut short a deal under way. It has to end before the count is taken,
    // or its spin could be mistaken for a new one.
    ASSERT_TRUE(RunUntil([&] { return Status() == CardDealerStatus::Idle && !Get<InteractionMutex>().IsLocked(); }, 5));
    const int stopped = stats.TotalSpins;
    Seconds(3);
    EXPECT_EQ(stats.TotalSpins, stopped);
}

// Dealing on by itself, each deal holds the lock with a deadline of its own. The next deal was taken under the lock of
// the one before, whose deadline ran out half a minute into the run: the lock let go in the middle of a later deal,
// and reported a holder that never let go.
TEST_F(CardDealerTest, AutoDealForLongerThanTheLocksDeadlineLeavesNoHoldToTheFallback) {
    Wallet().SpinBetIndex = 0;
    Deal(Spin({SmallCoins, None, None}));
    OpenDealt();
    // Plenty for the whole run: running out would end the dealing early and hide a lock held too
    // long.
    Wallet().Energy = 500;
    Tap("Cards/AutoDeal");
    ASSERT_TRUE(Dealer().AutoSpin());
    // Small steps let a window that stops the dealing be dealt with soon after it opens.
    for (float passed = 0; passed < 75; passed += 0.1f) {
        Seconds(0.1f);
        // The tournament's bonus gifts and the notices of bets that the spins unlock wait for the player.
        for (const auto& [window, button] :
             {std::pair{UiBlueprintType::BonusBarReward, "BonusBarReward/Collect"},
              std::pair{UiBlueprintType::SpinBetUnlockedInfo, "SpinBetUnlockedInfo/Close"}})
            if (IsOpen(window)) {
                // Gives the window time to settle before its button is tapped.
                Seconds(1);
                Tap(button);
            }
    }
    // More than 40 deals in 75 seconds shows that the dealing went on, as the check of the lock
    // would also pass on an idle table.
    EXPECT_GT(Events("spin").size(), 40u) << "the run is too short to outlast the lock's deadline";
    EXPECT_TRUE(Dealer().AutoSpin());
    const auto fallbacks = Events("mutex-fallback");
    // The message is built only when the check fails, and then the list has a first entry to
    // print.
    EXPECT_EQ(fallbacks.size(), 0u) << fallbacks.front().ToText();
}

TEST_F(CardDealerTest, AutomatedPlayDealsWhileTheDealersSectionIsInViewAndNotBesideIt) {
    Wallet().SpinBetIndex = 0;
    Wallet().Energy = 50;
    Deal(Spin({SmallCoins, None, None}));
    OpenDealt();
    // Being dealt is not enough: the section may still be sliding in, and automation looks at how
    // much of it can be seen.
    ASSERT_TRUE(RunUntil([&] { return Get<SectionsState>().InView(SectionIndex::MainMechanic) >= 0.99; }, 5));
    const int spins = Get<Library>().Get<GameStats>()->TotalSpins;
    IAutomationStrategy strategy;
    ASSERT_TRUE(Dealer().CanAutomate(strategy));
    const auto press = Dealer().Automate(strategy);
    ASSERT_TRUE(press);
    // The press is started and kept while RunUntil steps the game, as it needs frames to go by.
    Async<> pressing = press->Execute();
    EXPECT_TRUE(RunUntil([&] { return Get<Library>().Get<GameStats>()->TotalSpins > spins; }, 10))
        << "the automated press dealt nothing";

    Get<UiOrchestrator>().GoToSection(SectionIndex::AltBuilding);
    // Waits until the dealer's section has slid out almost wholly, since it still counts as partly
    // in view on the way.
    ASSERT_TRUE(RunUntil([&] { return Get<SectionsState>().InView(SectionIndex::MainMechanic) < 0.01; }, 5));
    EXPECT_FALSE(Dealer().CanAutomate(strategy));
}

TEST_F(CardDealerTest, TheAttackThemeFollowsTheSplashOnlyOverAnotherPlayersVillage) {
    OpenDealt();
    std::vector<std::string> themes;
    // Collects the names of themes over the whole test, so the check that the attack theme is
    // absent has to come before the village is set.
    Get<AudioController>().OnThemePlay.Add(
        this, [&](const SoundModel& theme, SoundBehaviourType, float) { themes.push_back(theme.SoundType); });
    Get<SignalBus>().Fire(SpinAnimationAttackSplashDone{});
    Frames(2);
    EXPECT_THAT(themes, testing::Not(testing::Contains("AttackTheme")));

    // An empty village is enough: that one is set at all marks the view as another player's.
    Get<VillageController>().RemoteVillage = std::make_shared<Upgrades>();
    Get<SignalBus>().Fire(SpinAnimationAttackSplashDone{});
    Frames(2);
    EXPECT_THAT(themes, testing::Contains("AttackTheme"));
    // Puts the player's own village back.
    Get<VillageController>().RemoteVillage = nullptr;
}

TEST_F(CardDealerTest, RunningOutIsCountedEachTimeAndNothingIsDealt) {
    Wallet().SpinBetIndex = 0;
    OpenDealt();
    GameStats& stats = *Get<Library>().Get<GameStats>();
    Wallet().Energy = 0;
    TapCard(0);
    // The tap that could not be paid is what counts, although nothing was dealt.
    EXPECT_EQ(stats.TotalTimesOutOfSpins, 1);
    EXPECT_FALSE(IsOpen(UiBlueprintType::OutOfSpins)) << "the first time only warns";
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());
    // Emptied again, so that energy gained since the first tap cannot pay for the second.
    Wallet().Energy = 0;
    TapCard(1);
    Seconds(0.5f);
    EXPECT_EQ(stats.TotalTimesOutOfSpins, 2);
    EXPECT_EQ(Status(), CardDealerStatus::Idle);
}

TEST_F(CardDealerTest, RunningOutWithTheLastDealWaitsForItsCoinsAndHoldsTheLockTillThen) {
    Wallet().SpinBetIndex = 0;
    // The coming time is then the second, past the first one that merely warns.
    Get<Library>().Get<GameStats>()->TotalTimesOutOfSpins = 1;
    Deal(Spin({SmallCoins, None, None}));
    OpenDealt();
    // Pays for exactly one deal at a bet of one, so the energy runs out with a deal and not before
    // it.
    Wallet().Energy = 1;
    TapCard(0);
    ASSERT_TRUE(RunUntil([&] { return Status() == CardDealerStatus::Idle; }, 5));
    EXPECT_EQ(Wallet().Energy, 0);
    EXPECT_EQ(Get<Library>().Get<GameStats>()->TotalTimesOutOfSpins, 2);
    // The dealer is Idle by now, so a caller that needs the whole deal to be over has to look at
    // the lock as well.
    EXPECT_TRUE(Get<InteractionMutex>().IsLocked()) << "the road opened at once, over the flying coins";
    ASSERT_TRUE(RunUntil([&] { return !Get<InteractionMutex>().IsLocked(); }, 1.5f));
}

TEST_F(CardDealerTest, TheEndOfAnAttackEndsItsDealOnceAndEveryRaidEndEndsOne) {
    OpenDealt();
    int ended = 0;
    // A signal with -1 coins is taken as the mark of a deal's end.
    Get<SignalBus>().Subscribe<ProgressPiggyBankSignal>(
        this, [&](const ProgressPiggyBankSignal& signal) { ended += signal.Coins == -1 ? 1 : 0; });
    SignalBus& signals = Get<SignalBus>();
    signals.Fire(AttackingChangedSignal{true});
    EXPECT_TRUE(Dealer().State().CardsBetData.Disabled) << "the bets wait while the attack runs";
    signals.Fire(AttackingChangedSignal{false});
    // The first end has already been handled, so this repeat must change nothing.
    signals.Fire(AttackingChangedSignal{false});
    EXPECT_EQ(ended, 1) << "a second end of the same attack ran the end again";
    EXPECT_FALSE(Dealer().State().CardsBetData.Disabled);
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());

    // The count goes from 1 to 2: the attack gave one end and the raid adds one.
    signals.Fire(RaidingSignal{true});
    signals.Fire(RaidingSignal{false});
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(Dealer().IsDealerIdleState());
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());
}

TEST_F(CardDealerTest, ARaidTripleOpensTheRaidAndTheDealEndsWithTheRaid) {
    Wallet().SpinBetIndex = 0;
    Wallet().Energy = 20;
    Deal(Spin({Raid, Raid, Raid}));
    OpenDealt();
    TapCard(0);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::AltRaid); }, 20)) << "the raid never started";
    EXPECT_TRUE(Dealer().State().VictimData.Disabled);
    // The window is open but the raid is not over, and the deal has to stay unfinished until it
    // is.
    EXPECT_FALSE(Dealer().IsDealerIdleState()) << "the deal ended before the raid";
    // Reports the raid's end directly instead of playing the raid through.
    Get<SignalBus>().Fire(RaidingSignal{false});
    ASSERT_TRUE(RunUntil([&] { return Dealer().IsDealerIdleState() && !Get<InteractionMutex>().IsLocked(); }, 5))
        << "the dealer froze after the raid";
}

TEST_F(CardDealerTest, ARaidWhoseAnimationARewardEndsInTheMiddleOfStillStarts) {
    Wallet().SpinBetIndex = 0;
    Wallet().Energy = 20;
    OpenDealt();
    // The burst that a chest's claim plays as it closes begins just before the card is turned, the event bar's collect
    // animation that an event's reward window starts as it closes just after; each ends in the middle of the raid's
    // animation.
    for (const bool eventBar : {false, true}) {
        // The raid is dealt once, as the dealer deals its own.
        Get<SlotSpinResultDealer>().SetTest(Spin({Raid, Raid, Raid}), false);
        // In the second pass this waits for the deal that follows the first raid.
        ASSERT_TRUE(RunUntil([&] { return Dealer().IsDealerIdleState() && Status() == CardDealerStatus::Idle; }, 10));
        bool prizeShown = false;
        bool rewardEndedInside = false;
        // Set once the deal's own animation has begun. The reward's end counts as inside only
        // after that.
        Get<SignalBus>().Subscribe<SpinAnimationSignal>(
            this, [&](const SpinAnimationSignal& signal) { prizeShown = prizeShown || signal.Started; });
        Get<SignalBus>().Subscribe<CustomAnimationDoneSignal>(
            this, [&](const CustomAnimationDoneSignal&) { rewardEndedInside = prizeShown; });
        if (!eventBar) {
            Get<AllScreenAnimationsController>().PlayPuzzleAnimation(1, true);
            // The head start of nine frames places the end of the burst within the raid's
            // animation.
            Frames(9);
        }
        TapCard(0);
        int frames = 0;
        EXPECT_TRUE(RunUntil(
            [&] {
                // Counted from the tap: the collect animation starts at frame 5 and is reported
                // done at frame 77, when the raid's animation is already running.
                if (++frames == 5 && eventBar)
                    Dealer().PrimaryEventRewardCollected();
                if (frames == 77 && eventBar) {
                    rewardEndedInside = prizeShown;
                    // Sends the end of the event's animation by hand, so that it falls on a chosen
                    // frame.
                    Find("Cards").GetComponent<AWiredWindow>()->EventDispatcher().Dispatch(
                        {{}, "", "EVENT ANIMATION DONE"});
                }
                return IsOpen(UiBlueprintType::AltRaid);
            },
            20))
            << "the raid never started " << eventBar;
        // Guards the test itself: with the wrong timing, the raid would start without having been
        // disturbed.
        EXPECT_TRUE(rewardEndedInside) << "the reward ended before the raid's animation began " << eventBar;
        EXPECT_FALSE(Dealer().IsDealerIdleState()) << "the deal ended before the raid " << eventBar;
        // The handlers refer to variables of this pass, so they have to go before it ends.
        Get<SignalBus>().Unsubscribe<SpinAnimationSignal>(this);
        Get<SignalBus>().Unsubscribe<CustomAnimationDoneSignal>(this);
        // Ends the raid and closes its window, so that the next pass starts from a free dealer.
        Get<SignalBus>().Fire(RaidingSignal{false});
        Get<UiOrchestrator>().Close<AltRaidController>();
    }
}

TEST_F(CardDealerTest, ARaidThatFoundANewVictimHoldsTheDealerUntilThePanelHasChangedToThem) {
    OpenDealt();
    const auto victim = Get<Library>().Get<Victim>();
    ASSERT_TRUE(victim && victim->Raid);
    auto next = std::make_shared<VictimUser>("new-victim-id");
    next->SetName("Nora");
    // The new victim is in place before the signals, because the dealer looks for one when the
    // raid ends.
    victim->Raid->User = next;
    Get<SignalBus>().Fire(RaidingSignal{true});
    Get<SignalBus>().Fire(RaidingSignal{false});
    // With the victim unchanged the lock is free as soon as the raid ends. Here it is kept while
    // the panel changes over.
    EXPECT_TRUE(Get<InteractionMutex>().IsLocked());
    EXPECT_TRUE(Dealer().State().VictimData.NewOpponent);
    ASSERT_TRUE(Dealer().State().VictimData.User);
    EXPECT_EQ(Dealer().State().VictimData.User->UserId(), "new-victim-id");
    // The panel's change has to give the lock back by itself, as no further signal is sent.
    ASSERT_TRUE(RunUntil([&] { return !Get<InteractionMutex>().IsLocked(); }, 3)) << "the change never ended";
    EXPECT_FALSE(Dealer().State().VictimData.Disabled);
    EXPECT_EQ(Find<Label>("Cards/Victim/PlayerName/Name").Text(), "Nora");
}

TEST_F(CardDealerTest, ABadgePopupWaitsOnlyWhileAutoDealHoldsTheLock) {
    OpenDealt();
    InteractionMutex& mutex = Get<InteractionMutex>();
    // With the lock free, nothing has to wait and nothing is queued.
    EXPECT_EQ(Dealer().TryAddPopupFromBadge(UiBlueprintType::ChestInfo, {}), BadgeOpenType::None);
    mutex.Acquire("", 30);
    // Held by something other than automatic dealing, the lock turns the popup away without
    // queueing it. The single popup that opens below confirms this.
    EXPECT_EQ(Dealer().TryAddPopupFromBadge(UiBlueprintType::ChestInfo, {}), BadgeOpenType::Locked);
    Dealer().SetAutoSpinState(true);
    // The same lock now belongs to a run of automatic deals, so the popup is kept for later.
    EXPECT_EQ(Dealer().TryAddPopupFromBadge(UiBlueprintType::ChestInfo, {}), BadgeOpenType::Autospin);
    EXPECT_TRUE(Dealer().TryOpenPopupFromBadge());
    EXPECT_FALSE(Dealer().TryOpenPopupFromBadge()) << "a queued popup opens once";
    Dealer().SetAutoSpinState(false);
    mutex.Release();
}

TEST_F(CardDealerTest, TheBetPanelAnnouncesChangesAndALockedPlusShowsTheNewBetsBubble) {
    Wallet().SpinBetIndex = 0;
    Get<Library>().Get<GameStats>()->TotalTimesOutOfSpins = 1;
    OpenDealt();
    const int unlocked = Get<SpinBetService>().GetUnlockedBetIndex(SpinnerType::Regular);
    // With everything unlocked the plus would not be locked, and the rest would test nothing.
    ASSERT_LT(unlocked, Get<SpinBetService>().MaxNormalUnlockBets) << "the fixture's player has bets to unlock";
    Frames(2);
    EXPECT_FALSE(Find("Cards/WinBet/Label").IsActiveInHierarchy()) << "a bet of one has no label";
    // The highest bet the player may take, from which the next step up is locked.
    Wallet().SpinBetIndex = unlocked;
    Frames(2);
    ASSERT_TRUE(Dealer().State().CardsBetData.IncreaseButtonData.Locked);
    // The tap is still answered, with a bubble about the next bet instead of a raise.
    Tap("Cards/BetPanel/Plus");
    EXPECT_EQ(Wallet().SpinBetIndex, unlocked) << "a locked plus raised the bet";
    EXPECT_EQ(Dealer().State().CardsBetAvailableBubble->Title, Localize("BetInfoBubbleNormalTitle"));
    Frames(2);
    EXPECT_TRUE(Find("Cards/BetBubble/Normal").IsActiveInHierarchy());

    // A bet left above what the player may take comes down to the highest one they may, not one step.
    Wallet().SpinBetIndex = unlocked + 3;
    Frames(2);
    EXPECT_TRUE(Find("Cards/WinBet/Label").IsActiveInHierarchy());
    EXPECT_EQ(Find<Label>("Cards/WinBet/Win").Text(),
              Localize("WinX", Get<CurrenciesEvents>().GetSpinBetValue(unlocked + 3)));
    Tap("Cards/BetPanel/Minus");
    EXPECT_EQ(Wallet().SpinBetIndex, unlocked);
    EXPECT_EQ(Dealer().State().CardsBetChangeNotification->Title,
              Localize("AllBetsUpdated", Get<CurrenciesEvents>().GetSpinBetValue(unlocked)));
    Frames(2);
    EXPECT_TRUE(Find("Cards/BetChanged/Panel").IsActiveInHierarchy());
    // The notice goes away by itself, without a tap.
    ASSERT_TRUE(RunUntil([&] { return !Find("Cards/BetChanged/Panel").IsActiveInHierarchy(); }, 3))
        << "the notice stayed";
}

TEST_F(CardDealerTest, TheDeckAndTheCardsPlayTheirClipsForAsLongAsTheirReportsWait) {
    Wallet().SpinBetIndex = 0;
    Wallet().Energy = 20;
    Deal(Spin({SmallCoins, None, None}));
    OpenDealt();
    const Animator& deck = Find<Animator>("Cards/Deal");
    const Animator& tapped = Find<Animator>("Cards/Deal/Card1");
    const Animator& other = Find<Animator>("Cards/Deal/Card2");
    // The view reports after fixed times and does not ask the animator, so each clip has to last
    // exactly as long as its constant. A clip of another length would be cut off or leave a gap.
    EXPECT_EQ(deck.FindClipLength("Draw"), CardDealView::DealSeconds);
    EXPECT_EQ(deck.FindClipLength("Remove"), CardDealView::RemoveSeconds);
    for (const char* flip : {"Flip", "FlipSelected"})
        EXPECT_EQ(tapped.FindClipLength(flip), CardItemView::FlipDownSeconds + CardItemView::FlipUpSeconds) << flip;

    TapCard(1);
    Frames(2);
    // The tapped card plays a clip of its own while the others play the ordinary turn.
    EXPECT_TRUE(tapped.CurrentState().IsName("FlipSelected")) << tapped.CurrentState().Name;
    EXPECT_TRUE(other.CurrentState().IsName("Flip")) << other.CurrentState().Name;
    // From here the table goes through its cycle: the cards are removed, drawn again, lie face
    // down, and then the dealer is Idle.
    ASSERT_TRUE(RunUntil([&] { return deck.CurrentState().IsName("Remove"); }, 5));
    EXPECT_EQ(Status(), CardDealerStatus::Removing) << "the table goes while the dealer waits for it";
    ASSERT_TRUE(RunUntil([&] { return deck.CurrentState().IsName("Draw"); }, 2));
    EXPECT_EQ(Status(), CardDealerStatus::Dealing);
    EXPECT_TRUE(RunUntil([&] { return tapped.CurrentState().IsName("Down"); }, 0.2f)) << "the cards come face down";
    ASSERT_TRUE(RunUntil([&] { return Status() == CardDealerStatus::Idle; }, 2));
    EXPECT_FALSE(deck.CurrentState().IsName("Draw")) << "the deal's report came before its clip was over";

    // A deal left waiting nudges the deck of a player still in the tutorial; a tap stops the nudge.
    Get<Tutorial>().Active = true;
    ASSERT_TRUE(RunUntil([&] { return !Dealer().State().CardDealer.NoShake; }, 2));
    // One second more than the idle time, to allow for the start of the clip.
    EXPECT_TRUE(RunUntil([&] { return deck.CurrentState().IsName("Shake"); }, CardDealView::IdleSecondsToShake + 1));
    TapCard(0);
    Frames(2);
    EXPECT_FALSE(deck.CurrentState().IsName("Shake"));
}

TEST_F(CardDealerTest, BothHalvesOfACardsTurnRunAtTheSpeedOfItsOwnDeal) {
    Build(R"(<Object id="Card" view="CardItemView" with="Animator" machine="CardItem">
               <Object id="Outline"/><Object id="Back" with="ButtonDelegate"/>
               <Object id="Face" active="false"><Image id="Prize"/><Label id="Reward" literal=""/></Object>
             </Object>)");
    // Takes the last card view found, the one just built.
    auto& card = *Root().GetComponentsInChildren<CardItemView>().back();
    const SceneObject& face = Find("Card/Face");
    // The last deal ran at the ordinary speed, this one at two and a half times.
    for (const float previous : {1.0f, 0.5f}) {
        // Leaves the card face down with the earlier deal's speed still set, which the next turn
        // must not use.
        card.SetState({.Speedup = previous, .Status = CardStatus::PlacedDown});
        Frames(2);
        const float speedup = 2.5f;
        card.SetState({.Speedup = speedup, .ReelItem = {ReelItemType::SmallCoin1}, .Status = CardStatus::PlacedUp});
        // Stops a thirtieth of a second before the halfway point at the new speed. Two thirtieths
        // later the face must show. At the old speed of 1 the first half would take 2.5 times as
        // long, and at 0.5 five times.
        Seconds(CardItemView::FlipDownSeconds / speedup - 1.0f / 30);
        EXPECT_FALSE(face.IsActiveInHierarchy()) << previous;
        Seconds(2.0f / 30);
        EXPECT_TRUE(face.IsActiveInHierarchy()) << "the turn's first half kept the speed of " << previous;
        // Lets the second half end before the next pass.
        Seconds(CardItemView::FlipUpSeconds / speedup);
    }
}

TEST_F(CardDealerTest, TheBetLabelOpensAboveOneSwitchesBetweenHigherBetsAndClosesAtOne) {
    Wallet().SpinBetIndex = 0;
    OpenDealt();
    Frames(2);
    const Animator& label = Find<Animator>("Cards/WinBet");
    const Label& text = Find<Label>("Cards/WinBet/Win");
    // The text shows the bet's value and not its index: index 2 reads as a bet of 3.
    const auto bet = [&](int index) { return Localize("WinX", Get<CurrenciesEvents>().GetSpinBetValue(index)); };
    EXPECT_FALSE(Find("Cards/WinBet/Label").IsActiveInHierarchy());
    Wallet().SpinBetIndex = 2;
    Frames(2);
    EXPECT_TRUE(label.CurrentState().IsName("Open")) << label.CurrentState().Name;
    EXPECT_EQ(text.Text(), bet(2));
    // Lets the clip run out, so that the next change starts from the label at rest.
    Seconds(0.5f);
    Wallet().SpinBetIndex = 3;
    Frames(2);
    EXPECT_TRUE(label.CurrentState().IsName("Switch")) << label.CurrentState().Name;
    EXPECT_EQ(text.Text(), bet(3));
    Seconds(0.5f);
    Wallet().SpinBetIndex = 0;
    // Close is a passing state, so it is waited for here, and Hidden is checked after it.
    ASSERT_TRUE(RunUntil([&] { return label.CurrentState().IsName("Close"); }, 1)) << "the label stayed at x1";
    Seconds(0.5f);
    EXPECT_TRUE(label.CurrentState().IsName("Hidden")) << label.CurrentState().Name;

    // A label that only follows the bet changes its text at once, with a nudge, and is there at x1 as well.
    Build(R"(<Object view="CardsWinView" with="Animator" machine="CardsWinLabel" just-update="true">
               <Object id="Label"><Number id="Win" literal=""/></Object>
             </Object>)");
    auto& plain = *Root().GetComponentsInChildren<CardsWinView>().back();
    const Animator& nudged = plain.Object().RequireComponent<Animator>();
    // Covers a bet of one, where the other label hides, and a higher one.
    for (const int win : {1, 5}) {
        plain.SetState({win});
        Frames(2);
        EXPECT_TRUE(nudged.CurrentState().IsName("SimpleChange")) << win;
        EXPECT_EQ(plain.Object().FindDeep("Win")->RequireComponent<Label>().Text(), Localize("WinX", win));
        EXPECT_TRUE(plain.Object().Find("Label")->IsActiveInHierarchy()) << win;
        Seconds(0.5f);
    }
}

TEST_F(CardDealerTest, TheEnergyCounterAndItsRefillSayHowMuchAndWhenMore) {
    OpenDealt();
    const SettingsService::Refill refill = Get<SettingsService>().GetEnergy();
    const Label& counter = Find<Label>("Cards/EnergyPanel/Count");
    struct Case {
        int Energy;
        std::string Shown;
    };
    // The three forms: above the maximum the surplus stands apart, at it the text is a word, and
    // below it the plain count is shown.
    for (const Case& row :
         {Case{refill.Max + 2, Format("{}/{} + 2", refill.Max, refill.Max)}, Case{refill.Max, Localize("Full")},
          Case{refill.Max - 1, Format("{}/{}", refill.Max - 1, refill.Max)}}) {
        Wallet().Energy = row.Energy;
        Frames(2);
        EXPECT_EQ(counter.Text(), row.Shown);
    }
    // A refill more than an hour away shows its hours as well.
    Wallet().LastUpdate = ServerTime::Now() - TimeSpan::FromMinutes(refill.IntervalMinutes) + TimeSpan::FromHours(1) +
                          TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(9.5);
    Frames(1);
    EXPECT_EQ(Dealer().State().TimeTillNextEnergyData.TimeTill,
              Format("{} {} 1:05:09", refill.Amount, Localize("SpinsIn")));
}

/// A small-coin event running: each deal with small coins moves it on.
class CardDealerEventTest : public CardDealerTest {
protected:
    // Starts the game with the small-coin event running, on top of the usual set-up.
    CardDealerEventTest() : CardDealerTest(true, {TlEventType::SmallCoin}) {}
};

TEST_F(CardDealerEventTest, AProgressEventMovesOnByOnePointWhateverTheBet) {
    Get<Library>().Get<GameStats>()->TotalSpins = 1000; // past every event's unlock
    ASSERT_TRUE(Get<EventService>().GetEventState(TlEventType::SmallCoin));
    ASSERT_TRUE(Get<EventService>().IsEventActive(TlEventType::SmallCoin));
    // A bet of 3, so progress that followed the bet would rise by 3 and not by 1.
    Wallet().SpinBetIndex = 2;
    OpenDealt();
    const int before = Get<EventService>().GetEventState(TlEventType::SmallCoin)->Progress;
    // The end of a raid moves the events on as a deal does.
    Get<SignalBus>().Fire(RaidingSignal{false});
    EXPECT_EQ(Get<EventService>().GetEventState(TlEventType::SmallCoin)->Progress, before + 1);
}

TEST_F(CardDealerEventTest, AnOrdinaryDealOfSmallCoinsMovesTheSmallCoinEventOn) {
    Get<Library>().Get<GameStats>()->TotalSpins = 140; // the event's unlock
    ASSERT_TRUE(Get<EventService>().IsEventActive(TlEventType::SmallCoin));
    Wallet().SpinBetIndex = 2;
    Wallet().Energy = 20;
    Row().SCs = {100'000, 250'000, 600'000};
    Deal(Spin({SmallCoins, None, None}));
    OpenDealt();
    // Windows that open at the start would take the tap meant for the card.
    ASSERT_TRUE(RunUntil([&] { return Get<UiOrchestrator>().IsScreenClear(); }, 3));
    const int before = Get<EventService>().GetEventState(TlEventType::SmallCoin)->Progress;
    TapCard(0);
    // Shows that the tap did start a deal. Otherwise the wait below could pass at once on an idle
    // table.
    ASSERT_EQ(Status(), CardDealerStatus::ShowingPrize);
    ASSERT_TRUE(
        RunUntil([&] { return Status() == CardDealerStatus::Idle && !Get<InteractionMutex>().IsLocked(); }, 10));
    EXPECT_EQ(Get<EventService>().GetEventState(TlEventType::SmallCoin)->Progress, before + 1);

    // Below its unlock the event is not running for the player, and a deal leaves it alone.
    Get<Library>().Get<GameStats>()->TotalSpins = 10;
    EXPECT_FALSE(Get<EventService>().IsEventActive(TlEventType::SmallCoin));
    Deal(Spin({SmallCoins, None, None}));
    TapCard(1);
    ASSERT_EQ(Status(), CardDealerStatus::ShowingPrize);
    ASSERT_TRUE(
        RunUntil([&] { return Status() == CardDealerStatus::Idle && !Get<InteractionMutex>().IsLocked(); }, 10));
    // Still one above the start: the second deal also held small coins but added nothing.
    EXPECT_EQ(Get<EventService>().GetEventState(TlEventType::SmallCoin)->Progress, before + 1);
}

} // namespace
