/*
 * Checks which bet the service allows, selects and announces as spins, energy and purchases
 * change. The fixture puts its own requirement tables into the shared SpinSettings and records the
 * bet signals in the order they fire. A test sets the player's state, calls the service and then
 * reads the wallet, the stats, the recorded signals or the unlock popup. Automatic selection has a
 * memory: its first run is silent, and a later one needs a new request through
 * CheckForBetAutoSelect.
 */
#include "game/spinner/SpinBetService.h"
#include "data/currency/Currencies.h"
#include "engine/di/SignalBus.h"
#include "game/spinner/SpinBetSignals.h"
#include "game/spinner/controller/SpinBetUnlockedInfoController.h"
#include "shell/settings/SpinSettings.h"
#include "tests/game/spinner/SpinnerFixture.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class SpinBetServiceTest : public SpinnerFixture {
protected:
    SpinBetServiceTest() {
        // Six bets of rising spin and energy needs.
        SpinSettings& settings = Get<SpinSettings>();
        // The position in the tables is the bet index, and a bet opens when both needs are met:
        // index 2 takes 40 spins and 3 energy.
        settings.SpinBetTotalSpinsRequirements = {0, 20, 40, 80, 150, 300};
        settings.SpinBetEnergyRequirements = {0, 2, 3, 50, 150, 600};
        // Each pair is a bet index and the energy from which it is selected, so 300 energy picks
        // index 3 and 799 still does.
        settings.SpinBetAutoSelectRequirements = {{0, 0}, {1, 60}, {2, 120}, {3, 300}, {4, 800}};
        // Index 3 is the out-of-spins bet. Falling bets stop there, and it is the highest that a
        // purchase opens for players with few spins.
        settings.DoesntMeetRequirementBet = settings.DoesntMeetRequirementSelect = 3;
        Get<SignalBus>().Subscribe<SpinBetChanged>(
            this, [this](const SpinBetChanged& changed) { BetChanges.push_back(changed.Index); });
        Get<SignalBus>().Subscribe<NewBetUnlockedSignal>(
            this, [this](const NewBetUnlockedSignal& unlocked) { Unlocks.push_back(unlocked.BetIndex); });
    }

    SpinBetService& Bets() { return Get<SpinBetService>(); }
    // The fields are written directly and fire no signal, so BetChanges holds just what the
    // service itself reports.
    void Set(int totalSpins, int energy, int betIndex = 0) {
        Stats().TotalSpins = totalSpins;
        Wallet().Energy = energy;
        Wallet().SpinBetIndex = betIndex;
    }

    std::vector<int> BetChanges;
    std::vector<int> Unlocks;
};

TEST_F(SpinBetServiceTest, TheHighestBetNeedsItsSpinsAndEnergy) {
    struct Case {
        int TotalSpins, Energy, Current, Purchases, Max;
    };
    // The lower of the two limits wins. With 54 spins index 2 is open, since index 3 needs 80.
    // With 300 spins but 100 energy the result is 3, since index 4 needs 150 energy. A purchase
    // lifts the spin needs, so 10 spins with 3 energy reach index 2, the last that 3 energy pays
    // for.
    const Case cases[] = {
        {54, 1000, 0, 0, 2}, {300, 1000, 0, 0, 5}, {300, 100, 0, 0, 3},
        {10, 3, 0, 0, 0},    {10, 3, 0, 1, 2}, // an offer bought opens the bets that the spins have not
        {54, 1000, 0, 1, 3},                   // but above the out-of-spins bet only from 55 spins
        {55, 1000, 0, 1, 5},
    };
    for (const Case& c : cases) {
        Set(c.TotalSpins, c.Energy, c.Current);
        Stats().TotalSpecialOfferPurchases = c.Purchases;
        EXPECT_EQ(Bets().GetMaxBetIndex(SpinnerType::Regular), c.Max) << &c - cases;
    }
    // With energy below every need the current bet stays.
    Get<SpinSettings>().SpinBetEnergyRequirements[0] = 1;
    Set(300, 0, 5);
    EXPECT_EQ(Bets().GetMaxBetIndex(SpinnerType::Regular), 5);
    EXPECT_EQ(Bets().GetMaxBetIndex(SpinnerType::Pyramid), 1);
    EXPECT_EQ(Bets().GetBetValue(SpinnerType::Regular, 4), 10);
    // An index outside the table gives a bet of 1, whereas a value that is no bet, such as 4
    // below, gives no index at all.
    EXPECT_EQ(Bets().GetBetValue(SpinnerType::Regular, 17), 1);
    EXPECT_EQ(Bets().GetBetIndex(SpinnerType::Regular, 5), 3);
    EXPECT_FALSE(Bets().GetBetIndex(SpinnerType::Regular, 4));
    EXPECT_EQ(Bets().GetBetValue(SpinnerType::Pyramid), 1);
}

TEST_F(SpinBetServiceTest, TheBetFallsToTheHighestAffordableOnlyAfterSeventySpins) {
    // The return value tells whether the bet was lowered. At 70 spins nothing happens, although 4
    // energy cannot pay for the bet at index 5.
    Set(70, 4, 5);
    EXPECT_FALSE(Bets().SetToNextAffordableBet());
    Set(71, 4, 5);
    EXPECT_FALSE(Bets().SetToNextAffordableBet()); // never below the out-of-spins bet
    // The bet at index 3 costs 5, so 5 energy just pays for it and 4 did not. With 12 energy
    // further down, index 4 at a bet of 10 is the highest affordable one.
    Set(71, 5, 5);
    EXPECT_TRUE(Bets().SetToNextAffordableBet());
    EXPECT_EQ(Wallet().SpinBetIndex, 3);
    EXPECT_EQ(BetChanges, std::vector{3});
    Set(71, 12, 5);
    EXPECT_TRUE(Bets().SetToNextAffordableBet());
    EXPECT_EQ(Wallet().SpinBetIndex, 4);
    Set(71, 0, 5);
    EXPECT_FALSE(Bets().SetToNextAffordableBet());
}

TEST_F(SpinBetServiceTest, AnUnlockIsRecordedOnceAndWithinTheBets) {
    // There are six bets, so 9 is cut to the last index, 5. Asking for 5 afterwards changes
    // nothing and fires no second unlock signal.
    Bets().TrySetUnlockedBetIndex(9);
    EXPECT_EQ(Stats().UnlockedBetIndex, 5);
    Bets().TrySetUnlockedBetIndex(5);
    EXPECT_EQ(Unlocks, std::vector{5});
    EXPECT_TRUE(Bets().BetUnlocksDone());

    // Stored values beyond the table, as these two are, get pulled back to the last bet by the
    // validation.
    Stats().UnlockedBetIndex = 9;
    Wallet().SpinBetIndex = 9;
    Bets().ValidateUnlockedBetIndex();
    EXPECT_EQ(Stats().UnlockedBetIndex, 5);
    EXPECT_EQ(Wallet().SpinBetIndex, 5);
}

TEST_F(SpinBetServiceTest, TheFirstHigherBetIsSetWhenItIsTheOnlyOne) {
    // With 25 spins and 2 energy index 1 is open, needing 20 and 2, while index 2 needs 40 spins.
    // That makes it the only higher bet, and it is set directly.
    Set(25, 2);
    Stats().UnlockedBetIndex = 0;
    // The popup announces it.
    EXPECT_TRUE(Bets().TryToShowBetUnlock());
    EXPECT_EQ(Wallet().SpinBetIndex, 1);
    EXPECT_EQ(Stats().UnlockedBetIndex, 1);
    EXPECT_EQ(BetChanges, std::vector{1});
    BetChanges.clear();
    // The unlock is now recorded as index 1, so a second call finds nothing new and leaves the bet
    // alone.
    EXPECT_FALSE(Bets().TryToShowBetUnlock());
    EXPECT_TRUE(BetChanges.empty());
}

TEST_F(SpinBetServiceTest, TheUnlockIsAnnouncedWhicheverTheMainMechanic) {
    for (const MechanicType mechanic :
         {MechanicType::Spinner, MechanicType::Cards, MechanicType::PlayScreen, MechanicType::BoardGame}) {
        Get<MainMechanicSettings>().ActiveType = mechanic;
        // No spins, as under the play screen, which makes none: an offer bought opens the first bet.
        Set(0, 2);
        // The purchase lifts the spin need, and 2 energy is exactly what index 1 asks for. The
        // bet, the purchases and the recorded unlock are set anew in each round, or the first
        // round would leave nothing to announce.
        Stats().TotalSpecialOfferPurchases = 1;
        Stats().UnlockedBetIndex = 0;
        EXPECT_TRUE(Bets().TryToShowBetUnlock()) << static_cast<int>(mechanic);
        EXPECT_EQ(Wallet().SpinBetIndex, 1) << static_cast<int>(mechanic);
        EXPECT_TRUE(IsOpen(UiBlueprintType::SpinBetUnlockedInfo)) << static_cast<int>(mechanic);
        Get<UiOrchestrator>().Close<SpinBetUnlockedInfoController>();
        // The popup has to be gone before the next round, so that IsOpen there speaks of a newly
        // opened one.
        Frames(30);
    }
}

TEST_F(SpinBetServiceTest, TheFifthBetIsAnnouncedFromOneHundredAndFiftyEnergyWithTheShippedTables) {
    bool unlock = false;
    // The arguments are the energy and the current bet index. Above index 3 comes index 4, which
    // needs 150 energy, so 149 falls short. From index 5 no higher bet is left, whatever the
    // energy.
    EXPECT_FALSE(Bets().MeetsBetPopupRequirements(149, 3, unlock));
    EXPECT_TRUE(Bets().MeetsBetPopupRequirements(150, 3, unlock));
    EXPECT_FALSE(unlock);
    EXPECT_FALSE(Bets().MeetsBetPopupRequirements(10000, 5, unlock));
    // An automatic selection that reaches higher makes it no news.
    Get<SpinSettings>().SpinBetAutoSelectRequirements = {{5, 100}};
    // The rule now selects index 5 from 100 energy, which lies above the index 4 that would be
    // announced. The call then declines and reports this through the last argument.
    EXPECT_FALSE(Bets().MeetsBetPopupRequirements(200, 3, unlock));
    EXPECT_TRUE(unlock);
}

TEST_F(SpinBetServiceTest, TheFirstAutomaticSelectionIsSilentAndLaterOnesAreAnnounced) {
    // 300 energy meets the rule for index 3, and 100 spins cover its need of 80. The call returns
    // false because no popup opens, yet the bet has moved.
    Set(100, 300, 1);
    EXPECT_FALSE(Bets().TryShowBetAutoSelect());
    EXPECT_EQ(Wallet().SpinBetIndex, 3);
    EXPECT_EQ(BetChanges, std::vector{3});
    EXPECT_EQ(Bets().OverrideBetIndexValue, 3);

    // Once a check is asked for again, a higher rule opens the popup, with the bigger bet that the spins allow.
    Wallet().Energy = 900;
    // 900 energy meets the rule for index 4, but no new check has been requested, so nothing
    // happens. The bet also needs 150 spins, which is why the total is raised before the check.
    EXPECT_FALSE(Bets().TryShowBetAutoSelect());
    Stats().TotalSpins = 150;
    Bets().CheckForBetAutoSelect();
    EXPECT_TRUE(Bets().TryShowBetAutoSelect());
    EXPECT_EQ(Bets().OverrideBetIndexValue, 4);
    EXPECT_EQ(Get<SpinBetUnlockedInfoController>().MaxBetIndex(), 4);
    // While the popup is up the bet stays as it was. The new one is taken when the popup closes.
    EXPECT_EQ(Wallet().SpinBetIndex, 3);
}

TEST_F(SpinBetServiceTest, AnAutomaticSelectionThatTheSpinsDoNotAllowYetOffersNoSameOrLowerBet) {
    // A new player whose energy jumps, after an early attack, past the rule of a bet that their spins have not opened.
    Set(5, 5, 0);
    // This uses up the silent first selection, so the cases below reach the part that could open a
    // popup.
    EXPECT_FALSE(Bets().TryShowBetAutoSelect());
    struct Case {
        int TotalSpins, Energy, Current;
    };
    // In each case the energy rule is met but the spins lag behind. Index 1 needs 20 spins and has
    // 5, and index 4 needs 150 and has 100. With 30 spins only index 1 is open, which is lower
    // than the current 3.
    const Case tooEarly[] = {{5, 100, 0}, {100, 900, 3}, {30, 900, 3}};
    for (const Case& c : tooEarly) {
        Set(c.TotalSpins, c.Energy, c.Current);
        Bets().CheckForBetAutoSelect();
        EXPECT_FALSE(Bets().TryShowBetAutoSelect()) << &c - tooEarly;
        EXPECT_FALSE(IsOpen(UiBlueprintType::SpinBetUnlockedInfo)) << &c - tooEarly;
        EXPECT_EQ(Wallet().SpinBetIndex, c.Current);
    }
    // Once the spins open the bet, the next check offers it.
    Set(20, 100, 0);
    // 20 spins open index 1 and 100 energy passes its rule of 60, but the check has to be
    // requested again for this to be noticed.
    Bets().CheckForBetAutoSelect();
    EXPECT_TRUE(Bets().TryShowBetAutoSelect());
    EXPECT_EQ(Get<SpinBetUnlockedInfoController>().MaxBetIndex(), 1);
}

TEST_F(SpinBetServiceTest, AnAutomaticSelectionUnderThePlayScreenIsAnnouncedAndTakenWhenThePopupCloses) {
    Get<MainMechanicSettings>().ActiveType = MechanicType::PlayScreen;
    Set(100, 300, 1);
    EXPECT_FALSE(Bets().TryShowBetAutoSelect());
    EXPECT_EQ(Wallet().SpinBetIndex, 3);
    Set(150, 900, 3);
    Bets().CheckForBetAutoSelect();
    EXPECT_TRUE(Bets().TryShowBetAutoSelect());
    EXPECT_TRUE(IsOpen(UiBlueprintType::SpinBetUnlockedInfo));
    Get<UiOrchestrator>().Close<SpinBetUnlockedInfoController>();
    // The bet changes as part of the closing, so some frames must pass before the wallet is read.
    Frames(30);
    EXPECT_EQ(Wallet().SpinBetIndex, 4);
    // The silent selection above has already recorded a change to 3, so only the latest entry is
    // compared.
    EXPECT_EQ(BetChanges.back(), 4);
}

TEST_F(SpinBetServiceTest, AFirstOfferPurchaseJumpsTheBetAtTheNextCheck) {
    Set(100, 300, 1);
    Bets().OverrideBetIndex = true;
    // With the override flag set, this call fires one SpinBetChanged with index 0 and leaves the
    // jump itself to the next check.
    Bets().ShouldShowPopup();
    EXPECT_EQ(BetChanges, std::vector{0});
    // No popup opens, hence the false, but the bet jumps to index 3, which 300 energy and 100
    // spins allow. The call also clears the flag, which is why the repeat below leaves a bet of 0
    // alone.
    EXPECT_FALSE(Bets().TryToShowBiggerBetUnlock());
    EXPECT_EQ(Wallet().SpinBetIndex, 3);
    EXPECT_FALSE(Bets().OverrideBetIndex);
    EXPECT_EQ(Events("bet"), std::vector<Json>{"3"});
    EXPECT_EQ(Events("autoselect-bet"), std::vector<Json>{"3"});
    // Once is enough until the next purchase.
    Wallet().SpinBetIndex = 0;
    EXPECT_FALSE(Bets().TryToShowBiggerBetUnlock());
    EXPECT_EQ(Wallet().SpinBetIndex, 0);
}

TEST_F(SpinBetServiceTest, NewBetsAreAnnouncedInTheMainMechanicsSectionOnly) {
    Set(150, 1000, 0);
    // The service learns of the new bet through this signal and keeps the notice until it can be
    // shown.
    Get<SignalBus>().Fire(NewBetUnlockedSignal{4});
    int shown = 0;
    Get<SignalBus>().Subscribe<ShowNewBetsAvailableInfoSignal>(this, [&] { ++shown; });
    Get<SectionsState>().PositionIndex = 1;
    Bets().TryToShowNewBetAvailableInfo(SpinnerType::Regular);
    EXPECT_EQ(shown, 0);
    // Section 2 is the main mechanic's here. The first call shows the waiting notice and uses it
    // up, so the second adds nothing.
    Get<SectionsState>().PositionIndex = 2;
    Bets().TryToShowNewBetAvailableInfo(SpinnerType::Regular);
    Bets().TryToShowNewBetAvailableInfo(SpinnerType::Regular);
    EXPECT_EQ(shown, 1);
    // The pyramid spinner keeps no such notice: both calls fire, taking the count from 1 to 3.
    Bets().TryToShowNewBetAvailableInfo(SpinnerType::Pyramid);
    Bets().TryToShowNewBetAvailableInfo(SpinnerType::Pyramid);
    EXPECT_EQ(shown, 3);
}

TEST_F(SpinBetServiceTest, RunningOutOfSpinsTakesTheBetsBackToTheOutOfSpinsOnes) {
    Set(100, 1000, 5);
    Stats().UnlockedBetIndex = 5;
    Bets().HandleOutOfSpins();
    EXPECT_EQ(Stats().UnlockedBetIndex, 3);
    EXPECT_EQ(Wallet().SpinBetIndex, 3);
    // The amount is what the next bet still lacks: index 4 needs 150 spins and 100 are done, so 50
    // remain. An index beyond the table is measured against the last bet, 300 minus 100.
    EXPECT_EQ(Bets().GetNextBetUnlockSpinAmount(3), 50);
    EXPECT_EQ(Bets().GetNextBetUnlockSpinAmount(9), 200);
}

} // namespace
