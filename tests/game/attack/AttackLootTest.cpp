/*
 * Covers what attacks and raids pay and how an attack starts, ends or picks its victim. The loot
 * tests write into the live configuration and records, often through SetRow, and then ask
 * AttackService or RaidService for amounts, so the order of those writes decides which source of
 * loot applies. The starting tests follow StartAttackWhenReady from the locked input to the open
 * attack screen, or to an immediate end when there is no victim. The rest check the revenge cache,
 * the raid characters' positions and the change to a chosen victim.
 */
#include "game/attack/AttackService.h"

#include "assets/records/VictimTargets.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/DynamicConfig.h"
#include "data/profile/RevengeCache.h"
#include "data/records/Victim.h"
#include "data/records/VillageNewsData.h"
#include "economy/IChapterProgress.h"
#include "economy/kinds/SpinResultType.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "game/altbuilding/model/ModelSceneService.h"
#include "game/attack/AttackConfigs.h"
#include "game/attack/AttackRecords.h"
#include "game/attack/RaidService.h"
#include "game/attack/RaidTables.h"
#include "game/attack/VictimProvider.h"
#include "game/attack/screen/AltAttackController.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/signals/OffenseSignals.h"
#include "tests/support/GameTest.h"
#include "tests/support/Sight.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

#include <tuple>

namespace {

class AttackLootTest : public GameTest {
protected:
    // Returns the library's own object by reference, so a write through it changes what the
    // services under test read.
    DynamicConfig& Config() { return *Get<Library>().Get<DynamicConfig>(); }
    int Chapter() { return Get<IChapterProgress>().GetLatestUnlockedChapterId().value_or(0); }
    // Replaces the whole table with one row and overwrites the row's Chapter, so the row applies
    // to the current chapter whatever the caller put there.
    void SetRow(AttackRaidValue row) {
        row.Chapter = Chapter();
        Config().Get(DynamicConfigKeys::AttackRaidValues) = {row};
    }
    // The loot of the first shot, of the second, and of the whole attack, which is asked for with
    // -1.
    std::tuple<int64_t, int64_t, int64_t> Shots(bool shielded, bool doubleAttack) {
        return {Attacks.GetAttackLoot(shielded, doubleAttack, 0), Attacks.GetAttackLoot(shielded, doubleAttack, 1),
                Attacks.GetAttackLoot(shielded, doubleAttack, -1)};
    }

    AttackService& Attacks = Get<AttackService>();
    RaidService& Raids = Get<RaidService>();
};

TEST_F(AttackLootTest, ADoubleAttackPaysItsCoefficientInTwoShots) {
    SetRow({.AttackVictory = 1000, .AttackShielded = 250});
    // A coefficient of 0 counts as not set, and 1.5 is used in its place: 1000 becomes 1500, of
    // which the first shot pays 1000 and the second the 500 left over.
    Config().Get(DynamicConfigKeys::DoubleAttackCoef) = 0;
    EXPECT_EQ(Shots(false, true), std::tuple(1000, 500, 1500));
    EXPECT_EQ(Shots(false, false), std::tuple(1000, 0, 1000));
    EXPECT_EQ(Shots(true, false), std::tuple(250, 0, 250));
    // Still below the smallest coefficient that is accepted, so 1.5 applies again.
    Config().Get(DynamicConfigKeys::DoubleAttackCoef) = 0.0009f;
    EXPECT_EQ(Attacks.GetDoubleAttackMultiplier(), 1.5f);
    // From 0.001 on the configured value is used: 1000 times 0.001 leaves a loot of 1.
    Config().Get(DynamicConfigKeys::DoubleAttackCoef) = 0.001f;
    EXPECT_EQ(Attacks.GetAttackLoot(false, true, -1), 1);

    // Another chapter's rows: the last one counts. No rows: nothing.
    Config().Get(DynamicConfigKeys::AttackRaidValues) = {{.Chapter = Chapter() + 10, .AttackVictory = 7},
                                                         {.Chapter = Chapter() + 11, .AttackVictory = 9}};
    EXPECT_EQ(Attacks.GetAttackLoot(false, false, -1), 9);
    Config().Get(DynamicConfigKeys::AttackRaidValues).clear();
    EXPECT_EQ(Attacks.GetAttackLoot(false, false, -1), 0);
}

TEST_F(AttackLootTest, TheLocalTableSplitsAnAttackIntoAThirdAndTheRest) {
    auto rows = Get<Library>().GetAll<LocalAttackLoot>();
    ASSERT_FALSE(rows.empty());
    (*rows.begin())->Loot = 100;
    const int first = (*rows.begin())->ID;
    // A third of 100 is rounded down to 33 and the second shot takes what is left, 67, so that the
    // two add up to the whole. A loot of 3 splits into 1 and 2 in the same way.
    EXPECT_EQ(std::tuple(Attacks.GetAttackLootLocal(first, 0), Attacks.GetAttackLootLocal(first, 1),
                         Attacks.GetAttackLootLocal(first, -1)),
              std::tuple(33, 67, 100));
    (*rows.begin())->Loot = 3;
    EXPECT_EQ(std::tuple(Attacks.GetAttackLootLocal(first, 0), Attacks.GetAttackLootLocal(first, 1)), std::tuple(1, 2));
    EXPECT_EQ(Attacks.GetAttackLootLocal(1000, -1), 0) << "past the end of the table";
}

TEST_F(AttackLootTest, ARaidPaysTheConfiguredLootInStepsOfFive) {
    Get<Library>().Get<GameStats>()->TotalSpins = 100;
    // Equal bounds leave the loot one possible value, which makes the result exact.
    SetRow({.RaidMax = 100, .RaidMin = 100});
    EXPECT_EQ(Raids.GetFinalLoot(), 100);
    // As with double attacks, a coefficient of 0 falls back to 1.5, so a large victim turns 100
    // into 150.
    Config().Get(DynamicConfigKeys::LargeVictimCoef) = 0;
    Raids.SetLargeVictim(true);
    EXPECT_EQ(Raids.GetFinalLoot(), 150);
    EXPECT_EQ(Raids.GetRaidVictimAvailableLoot(), 150);

    // Without the configuration the server's numbers count, reduced; nothing at all is 100.
    Raids.SetNonConfigVictim(true);
    EXPECT_EQ(Raids.GetFinalLoot(), Get<VictimProvider>().GetRaidVictimData().FinalLoot / Config().CoinReducerAmount);
    // From here the sources are taken away one after another: first the configured rows, then the
    // server's loot, until the fixed 100 is left.
    Config().Get(DynamicConfigKeys::AttackRaidValues).clear();
    Raids.SetNonConfigVictim(false);
    Get<Library>().Get<Victim>()->Raid->FinalLoot = 0;
    Raids.SetLargeVictim(false);
    // The provider has a large victim flag of its own. While it is set, GetRaidVictimData hands
    // out BonusRaid and not the Raid whose loot was just set to 0.
    Get<VictimProvider>().LargeVictim = false;
    EXPECT_EQ(Raids.GetFinalLoot(), 100);
}

TEST_F(AttackLootTest, TheCasesShowTheWonSizeAndTwoOthersInMultiplesOfTheBet) {
    // The lower bounds are inclusive: Medium runs from 40 to just below 80, and Big from 80
    // upwards.
    EXPECT_EQ(RaidService::GetRewardSize(39.9), RewardSize::Small);
    EXPECT_EQ(RaidService::GetRewardSize(40), RewardSize::Medium);
    EXPECT_EQ(RaidService::GetRewardSize(80), RewardSize::Big);
    EXPECT_EQ(RaidService::GetRewardSize(250), RewardSize::Big);

    Get<Library>().Get<GameStats>()->TotalSpins = 100;
    SetRow({.RaidMax = 1000, .RaidMin = 1000});
    const auto cases = Raids.GetRaidResults(500);
    ASSERT_EQ(cases.size(), 3u);
    // The won prize of 500 keeps its exact amount and is the one case marked as won. The other two
    // are drawn, so they are checked against bounds and not against fixed amounts.
    EXPECT_EQ(cases[1], (RaidSizeData{500, RewardSize::Medium, true}));
    EXPECT_FALSE(cases[0].Won || cases[2].Won);
    EXPECT_LE(cases[0].Prize, 400);
    EXPECT_GE(cases[2].Prize, 800);
    // The loot is random, so one lucky draw would prove little; each of the 20 has to be a
    // multiple of the last argument, 3.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(Raids.GetRandomLootForRewardSize(RewardSize::Big, 1000, 3) % 3, 0);
}

TEST_F(AttackLootTest, APlayerWhomTheNewsNoLongerMentionCanBeAvengedAgain) {
    // A reference into the cache itself, so the check at the end sees what the refresh removed.
    auto& avenged = Get<Library>().Get<RevengeCache>()->Avenged;
    const auto news = Get<Library>().GetAll<VillageNewsData>();
    const std::string known = news.empty() ? "" : (*news.begin())->User->UserId();
    avenged = {"GONE", known};
    EXPECT_FALSE(Attacks.CanRevenge("GONE"));
    Attacks.RefreshRevengeCache();
    EXPECT_TRUE(Attacks.CanRevenge("GONE"));
    // An avenged player who is still in the news stays in the cache, while GONE is removed in
    // either case.
    EXPECT_EQ(avenged.size(), news.empty() ? 0u : 1u);
}

TEST_F(AttackLootTest, AStartingAttackPlaysTheSplashAtWhoseEndItsScreenOpensInTheDefaultGroup) {
    // The slot machine, the dealer and the target window start attacks in every group; the screen is the double
    // one for a double attack.
    for (const SpinResultType triple : {SpinResultType::Attack, SpinResultType::DoubleAttack}) {
        const std::string name = ToString(triple);
        // Events add up over both rounds of the loop, so the count is taken anew in each.
        const size_t loaded = Events("attack-loaded").size();
        Attacks.StartAttackWhenReady(triple);
        // No frame has run since the call, so the lock and the AttackStarted flag have to be set
        // by the call itself and not later by the loading.
        EXPECT_TRUE(Get<InteractionMutex>().IsLocked()) << name << ": until the attack screen opens";
        EXPECT_TRUE(Get<Library>().Get<GameStats>()->AttackStarted) << name;
        ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::AlAttackWindow); }, 30)) << name;
        EXPECT_EQ(Events("attack-loaded").size(), loaded + 1) << name;
        EXPECT_FALSE(Get<AllScreenAnimationsController>().IsAssetLoading()) << name;
        EXPECT_EQ(Events("victim-start-loading").back()["type"].TryString(), "spin victim") << name;
        EXPECT_EQ(Get<AltAttackController>().BigAttack(), triple == SpinResultType::DoubleAttack) << name;
        EXPECT_FALSE(Get<InteractionMutex>().IsLocked()) << name;
        // The window has to be closed before the next round, or its wait for an open attack window
        // would be met at once by this one.
        Get<UiOrchestrator>().Close<AltAttackController>();
        ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::AlAttackWindow); }, 5)) << name;
    }
}

} // namespace

namespace {

TEST_F(AttackLootTest, AnAttackWithoutAVictimTellsThePlayerAndEndsAtOnceAsAPlayedOneWould) {
    const auto victim = Get<Library>().Get<Victim>();
    ASSERT_TRUE(victim && victim->Attack);
    // The attack data stays in place and loses its user, which is enough to count as having no
    // victim.
    victim->Attack->User = nullptr;
    Owner listener;
    std::vector<AttackingChangedSignal> ends;
    // Subscribed before the attack starts, because the signal is sent during that call and would
    // be missed afterwards.
    Get<SignalBus>().Subscribe<AttackingChangedSignal>(
        &listener, [&](const AttackingChangedSignal& signal) { ends.push_back(signal); });
    Attacks.StartAttackWhenReady(SpinResultType::Attack);
    // Nothing has been stepped yet, so the single end signal, the free input and the cleared flag
    // all have to come from the call itself.
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_TRUE(!ends.empty() && !ends.front().Attacking);
    EXPECT_FALSE(Get<InteractionMutex>().IsLocked());
    EXPECT_FALSE(Get<Library>().Get<GameStats>()->AttackStarted);
    EXPECT_TRUE(RunUntil(
        [&] {
            // Reads the text that can be seen on the screen, so the test does not depend on which
            // window or popup brings the message.
            for (const Label* label : Sight(*this).VisibleLabels())
                if (Sight::Reading(*label).find("No village to attack right now.") != std::string::npos)
                    return true;
            return false;
        },
        2));
    // Gives a load that starts late the time to show itself before its absence is checked.
    Seconds(1);
    EXPECT_TRUE(Events("victim-start-loading").empty());
    EXPECT_FALSE(Get<AllScreenAnimationsController>().IsAssetLoading());
    EXPECT_FALSE(IsOpen(UiBlueprintType::AlAttackWindow));
}

TEST_F(AttackLootTest, EachChapterPlacesItsRaidCharacters) {
    const auto row = Get<ModelSceneService>().GetRaidCharacterPositions(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->LeftCase.Position.X, -520);
    EXPECT_EQ(row->RightCase.Rotation.Y, -20);
    // An unknown chapter gives null, unlike the attack loot, where the last row stands in for a
    // missing chapter.
    EXPECT_EQ(Get<ModelSceneService>().GetRaidCharacterPositions(999), nullptr);
    EXPECT_FALSE(Get<Library>().GetAll<RandomPlayerData>().empty());
}

} // namespace

namespace {

TEST_F(AttackLootTest, AChosenVictimReplacesThePreparedOneWholly) {
    // A reference to the pointer held by the prepared target, so the checks hold whether the user
    // is changed in place or replaced by another object.
    const auto& target = Get<VictimTargets>().Attack->Victim->Attack->User;
    // A leftover that would survive if the identity alone were copied; it has to read 0 after the
    // choice.
    target->TargetId = 77;
    const UserData chosen("AB00000042", "Chosen", "fb42", 5, 6);
    Attacks.SetSelectedVictim(&chosen);
    EXPECT_EQ(target->UserId(), "AB00000042");
    EXPECT_EQ(target->Name(), "Chosen");
    EXPECT_EQ(target->FbId, "fb42");
    EXPECT_EQ(target->TargetId, 0) << "not the previous victim's";
}

} // namespace
