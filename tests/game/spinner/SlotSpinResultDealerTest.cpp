/*
 * Checks which spin the dealer hands out next: a forced test spin, an entry of the tutorial list
 * or one generated by the SpinProvider. The choice hangs on state shared through the library, such
 * as the spin counts, the wallet, the list and the victim, so the tests write that state first and
 * then call GetNext or fire a signal. Listed energy triples and raids can be swapped for the
 * fallbacks in the dealer's settings. The raiding signal makes the dealer decide anew whether a
 * large victim is on offer.
 */
#include "game/spinner/SlotSpinResultDealer.h"
#include "data/Library.h"
#include "engine/di/SignalBus.h"
#include "game/attack/VictimProvider.h"
#include "game/spinner/SpinBetSignals.h"
#include "game/spinner/SpinListData.h"
#include "game/spinner/generation/SpinProvider.h"
#include "shell/signals/OffenseSignals.h"
#include "tests/game/spinner/SpinnerFixture.h"

namespace {

using enum SpinResultType;

class SlotSpinResultDealerTest : public SpinnerFixture {
protected:
    SlotSpinResultDealer& Dealer() { return Get<SlotSpinResultDealer>(); }
    SlotSpinResultDealer::Settings& Fallbacks() { return Get<SlotSpinResultDealer::Settings>(); }
    // This refers to the library's own list, so an entry overwritten by a test is the one that the
    // dealer then deals.
    std::vector<SpinData>& TutorialSpins() { return Get<Library>().GetById<SpinListData>(1)->SpinDatas; }
    VictimProvider& Victims() { return Get<VictimProvider>(); }

    /// The spin that the list deals at this point of the tutorial.
    SpinData DealListed(SpinData listed, int totalSpins = 10) {
        // Index 0 points at the entry replaced below, and a total under 71 keeps the dealer on the
        // list. If nothing is dealt, the caller gets a blank spin that fails its comparison,
        // instead of reading an empty optional.
        Stats().TotalSpins = totalSpins;
        Stats().RegularSpinIndex = 0;
        TutorialSpins()[0] = std::move(listed);
        return Dealer().GetNext().value_or(SpinData{});
    }
};

TEST_F(SlotSpinResultDealerTest, TheFirstSeventyOneSpinsComeFromTheListAndTheRestFromTheProvider) {
    ASSERT_EQ(TutorialSpins().size(), 71u);
    Wallet().Energy = 5;
    // A total of 70 is the last that still deals from the list, since totals 0 to 70 make 71
    // spins. The regular index runs on its own and wraps around the list: 75 modulo 71 is 4, so
    // entry 4 with ID 5 comes out, and the index moves on to 76.
    Stats().TotalSpins = 70;
    Stats().RegularSpinIndex = 75;
    const auto dealt = Dealer().GetNext();
    ASSERT_TRUE(dealt);
    EXPECT_EQ(*dealt, TutorialSpins()[4]);
    EXPECT_EQ(dealt->ID, 5);
    EXPECT_EQ(Stats().RegularSpinIndex, 76);
    EXPECT_EQ(Dealer().GetCurrentSpin(), *dealt);
    // A listed spin is dealt without asking the provider, which therefore has no result yet.
    EXPECT_FALSE(Get<SpinProvider>().GetCurrentCalcResult());

    Stats().TotalSpins = 71;
    const auto generated = Dealer().GetNext();
    ASSERT_TRUE(generated);
    // Generated spins carry ID 0, which tells them apart from the listed ones in these tests.
    EXPECT_EQ(generated->ID, 0);
    EXPECT_EQ(generated->Reels.size(), 3u);
    EXPECT_GE(generated->AnimationType, 0);
    EXPECT_LE(generated->AnimationType, 6);
    // A spin from the provider does not use up a place in the list, so the index stays at 76.
    EXPECT_EQ(Stats().RegularSpinIndex, 76);
    EXPECT_TRUE(Get<SpinProvider>().GetCurrentCalcResult());

    // Without energy for a bet there is nothing to deal, and the last spin stays.
    Wallet().Energy = 0;
    Stats().TotalSpins = 80;
    // The signal makes the provider generate again at once, now with no energy to pay for a bet.
    Get<SignalBus>().Fire(SpinBetChanged{});
    EXPECT_FALSE(Dealer().GetNext());
    EXPECT_EQ(Dealer().GetCurrentSpin(), *generated);
}

TEST_F(SlotSpinResultDealerTest, ThePaidStrategyDealsFromTheProviderEvenDuringTheList) {
    Wallet().Energy = 5;
    SpinState().Paid = PlayerSpinState::PaidState{.StartCoins = 1000, .StartEnergy = 5};
    // Ten spins lie well within the list, so an ID of 0 and an unmoved regular index can only come
    // from the paid strategy taking precedence.
    Stats().TotalSpins = 10;
    // A bet change makes the provider generate at once, and so the paid strategy takes over.
    Get<SignalBus>().Fire(SpinBetChanged{});
    ASSERT_EQ(Get<SpinProvider>().GetActiveStrategy(), SpinStrategy::CoinsPaid);
    Stats().RegularSpinIndex = 0;
    const auto next = Dealer().GetNext();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->ID, 0);
    EXPECT_EQ(Stats().RegularSpinIndex, 0);
}

TEST_F(SlotSpinResultDealerTest, AListedEnergyTripleGivesWayByTheBetAndTheEnergyHeld) {
    const SpinData energy{.ID = 7, .Reels = {Energy, Energy, Energy}, .AnimationType = 5};
    Fallbacks().MinEnergy = 5;
    struct Case {
        int BetIndex, Energy;
        const SpinData* Expected;
    };
    // The bet is looked at first: index 4, a bet of 10, takes its own fallback even with 0 energy.
    // Below that the energy held decides against MinEnergy: 5 or 9 gives FallbackResult, while 4
    // is under the minimum of 5 and leaves the energy triple in place.
    const Case cases[] = {{4, 0, &Fallbacks().FallbackOnBet10},
                          {3, 5, &Fallbacks().FallbackResult},
                          {3, 4, &energy},
                          {0, 9, &Fallbacks().FallbackResult}};
    for (const Case& c : cases) {
        Wallet().SpinBetIndex = c.BetIndex;
        Wallet().Energy = c.Energy;
        const SpinData dealt = DealListed(energy);
        EXPECT_EQ(dealt.ID, c.Expected->ID) << &c - cases;
        EXPECT_EQ(dealt.Reels, c.Expected->Reels) << &c - cases;
        // A fallback replaces the ID and the reels but keeps the animation of the listed spin, so
        // 5 is expected in the replaced cases too.
        EXPECT_EQ(dealt.AnimationType, 5) << &c - cases;
    }
}

TEST_F(SlotSpinResultDealerTest, AListedRaidOnAShieldedFriendGivesWayAfterTheThreshold) {
    // The threshold itself still deals the raid: at 20 spins it stands, and from 21 it is
    // replaced.
    Fallbacks().FallbackOnRaidAfterSpins = 20;
    AttackData& victim = *Get<Library>().Get<Victim>()->Attack;
    victim.User = std::make_shared<VictimUser>();
    // Only target IDs above FriendTargetIds count as friends. The end of this test sets the ID to
    // exactly that bound, and the raid is dealt although both shields are up.
    victim.User->TargetId = VictimUser::FriendTargetIds + 1;
    // Only the small attack is shielded at first, so the plain raid and the double raid can be
    // seen to ask about different shields.
    victim.Small = std::make_shared<AttackCategory>(AttackCategory{.Shielded = true});
    victim.Big = std::make_shared<AttackCategory>();
    const SpinData raid{.ID = 9, .Reels = {Raid, Raid, Raid}, .AnimationType = 2};
    EXPECT_EQ(DealListed(raid, 20).ID, 9);
    const SpinData replaced = DealListed(raid, 21);
    EXPECT_EQ(replaced.ID, Fallbacks().FallbackOnShieldedFriendRaid.ID);
    EXPECT_EQ(replaced.AnimationType, 2);

    // The double raid asks about the big attack's shield.
    const SpinData doubleRaid{.ID = 10, .Reels = {DoubleRaid, DoubleRaid, DoubleRaid}};
    EXPECT_EQ(DealListed(doubleRaid, 21).ID, 10);
    victim.Big->Shielded = true;
    EXPECT_EQ(DealListed(doubleRaid, 21).ID, Fallbacks().FallbackOnShieldedFriendDoubleRaid.ID);
    victim.User->TargetId = VictimUser::FriendTargetIds;
    EXPECT_EQ(DealListed(raid, 21).ID, 9);
}

TEST_F(SlotSpinResultDealerTest, ATestSpinIsDealtOnceOrUntilAnotherIsSet) {
    Stats().TotalSpins = 10;
    const SpinData attack = Spin({Attack, Attack, Attack}, 77);
    // The second argument says whether the spin repeats. With false it is dealt by one GetNext,
    // and with true it comes back until SetTest is called again. In both cases it becomes the
    // current spin at once, before any GetNext.
    Dealer().SetTest(attack, false);
    EXPECT_EQ(Dealer().GetCurrentSpin(), attack);
    EXPECT_TRUE(Dealer().IsAttack());
    EXPECT_EQ(Dealer().GetNext(), attack);
    EXPECT_NE(Dealer().GetNext(), attack);

    const SpinData festival = Spin({Festival, SmallCoins, SmallCoins});
    Dealer().SetTest(festival, true);
    for (int spin = 0; spin < 3; ++spin)
        EXPECT_EQ(Dealer().GetNext(), festival);
    // One festival symbol among the three reels is enough for IsFestival, while a triple needs
    // three equal ones.
    EXPECT_TRUE(Dealer().IsFestival());
    EXPECT_FALSE(Dealer().AnyTrippleResult());
    EXPECT_FALSE(Dealer().IsAttackOrRaid());
    // The new test spin displaces the repeating festival. IsRaid also holds for a double raid.
    Dealer().SetTest(Spin({DoubleRaid, DoubleRaid, DoubleRaid}), false);
    EXPECT_TRUE(Dealer().IsRaid());
    EXPECT_EQ(Dealer().AnyTrippleResult(), DoubleRaid);
    // This uses up the one-time test spin before the current spin is blanked by hand.
    Dealer().GetNext();
    Dealer().SetCurrentSpin({});
    EXPECT_TRUE(Dealer().IsNone());
    EXPECT_FALSE(Dealer().AnyTrippleResult());
}

TEST_F(SlotSpinResultDealerTest, AnAttackIsDealtAsItStandsInEveryGroup) {
    for (const std::vector<std::string>& groups : {std::vector<std::string>{}, std::vector<std::string>{"board_game"}})
        for (const SpinResultType attack : {Attack, DoubleAttack}) {
            Stats().TestGroups = groups;
            const SpinData spin{.Reels = {attack, attack, attack}, .AnimationType = 4};
            const std::string name = Format("{} in {} groups", ToString(attack), groups.size());
            // The forced spin is consumed by the GetNext below, so DealListed further down really
            // reads the list and not a leftover test spin.
            Dealer().SetTest(spin, false);
            const SpinData forced = Dealer().GetNext().value_or(SpinData{});
            EXPECT_EQ(forced.Reels, spin.Reels) << name << ", forced";
            EXPECT_EQ(Dealer().GetCurrentSpin(), forced) << name;
            EXPECT_EQ(DealListed(spin).Reels, spin.Reels) << name << ", listed";
            EXPECT_EQ(Dealer().GetCurrentSpin().Reels, spin.Reels) << name << ", listed";
        }
}

TEST_F(SlotSpinResultDealerTest, ALargeVictimIsOfferedOnlyWhenNoRaidIsLeftInTheList) {
    Stats().TotalSpins = 30;
    Stats().RegularSpinIndex = 30;
    // Entries 30 to 70 are still to come at regular index 30. Filling them with coins and putting
    // one double raid at 70 leaves a single raid ahead, and that alone holds back the large
    // victim.
    for (int index = 30; index < 71; ++index)
        TutorialSpins()[index] = Spin({SmallCoins, SmallCoins, LargeCoins});
    TutorialSpins()[70] = Spin({DoubleRaid, DoubleRaid, DoubleRaid});
    Get<SignalBus>().Fire(RaidingSignal{.Raiding = true});
    Get<SignalBus>().Fire(RaidingSignal{.Raiding = false});
    EXPECT_FALSE(Victims().LargeVictim);

    // With the last raid gone from the remaining entries, the next end of raiding offers the large
    // victim.
    TutorialSpins()[70] = Spin({SmallCoins, None, None});
    Get<SignalBus>().Fire(RaidingSignal{.Raiding = false});
    EXPECT_TRUE(Victims().LargeVictim);

    // After the list it follows whether the raids are blocked.
    Stats().TotalSpins = 71;
    Get<SignalBus>().Fire(RaidingSignal{.Raiding = true});
    EXPECT_FALSE(Victims().LargeVictim);
    Victims().RaidBlock = true;
    Get<SignalBus>().Fire(RaidingSignal{.Raiding = false});
    EXPECT_TRUE(Victims().LargeVictim);
}

TEST_F(SlotSpinResultDealerTest, WithoutAListTheProviderDeals) {
    // Ten spins would normally deal from the list. An empty list hands over to the provider
    // instead, and as it holds no raid, a large victim may be selected.
    TutorialSpins().clear();
    Wallet().Energy = 5;
    Stats().TotalSpins = 10;
    const auto dealt = Dealer().GetNext();
    ASSERT_TRUE(dealt);
    EXPECT_EQ(dealt->ID, 0);
    EXPECT_TRUE(Dealer().CanSelectLargeVictim());
}

TEST_F(SlotSpinResultDealerTest, TheStepFollowsTheBetIndex) {
    Wallet().SpinBetIndex = 2;
    EXPECT_EQ(Dealer().GetStep(), 3);
    // An index beyond the bets gives a step of 0 instead of reading past their end.
    Wallet().SpinBetIndex = 40;
    EXPECT_EQ(Dealer().GetStep(), 0);
}

} // namespace
