/*
 * Tests the window where the player chooses whom to attack, above all that one choice starts one
 * attack. Some tests tap the picture as a player would, others send its event straight to the
 * window, which reaches the controller even while a lock stands. How often an attack started is
 * read from logged events, and a failed start from collected faults. The rest checks who gets into
 * the revenge list and how the window moves between its card and its two lists.
 */
#include "game/attack/target/AttackTargetController.h"

#include "data/Library.h"
#include "data/records/Victim.h"
#include "data/records/VillageNewsData.h"
#include "engine/base/Faults.h"
#include "engine/scene/SceneObject.h"
#include "game/attack/VictimProvider.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogWatch.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

class AttackTargetTest : public GameTest {
protected:
    void OpenTargets() {
        Get<UiOrchestrator>().Open<AttackTargetController>();
        // An open window can still be under the lock that the spin left, and a tap would come too
        // early then. The wait therefore asks for both conditions.
        ASSERT_TRUE(
            RunUntil([&] { return IsOpen(UiBlueprintType::AttackTarget) && !Get<InteractionMutex>().IsLocked(); }, 5));
        Frames(2);
    }

    // Builds a news entry about one player. The name is made from the id and does not matter to
    // the tests.
    static std::shared_ptr<VillageNewsData> News(const std::string& userId, const std::string& fbId) {
        auto entry = std::make_shared<VillageNewsData>();
        entry->User = std::make_shared<UserData>(userId, "Player " + userId, fbId, 0, 0);
        return entry;
    }

    AttackTargetController& Targets = Get<AttackTargetController>();
};

TEST_F(AttackTargetTest, TwoTapsOnTheProposedTargetStartOneAttack) {
    OpenTargets();
    ASSERT_FALSE(Targets.Shown().AttackNextData.Disabled);
    Tap("TargetPicture");
    Frames(1);
    Tap("TargetPicture");
    ASSERT_TRUE(RunUntil([&] { return !Events("attack-loaded").empty(); }, 20));
    // Gives a second start time to show up before the events are counted.
    Seconds(1);
    EXPECT_EQ(Events("victim-start-loading").size(), 1u);
}

TEST_F(AttackTargetTest, TwoPressesOnTheProposedTargetInTheWindowsFirstFrameStartOneAttackAndCloseItOnce) {
    // Both presses come while the spin's lock, which the window lets go of after a moment, still stands.
    Get<UiOrchestrator>().Open<AttackTargetController>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::AttackTarget); }, 5));
    // The events go to the dispatcher directly, because taps would be held back by the lock. Both
    // arrive within one frame, before the first has had a frame to close the window.
    for (int press = 0; press < 2; ++press)
        Targets.GetWindow()->EventDispatcher().Dispatch({{}, "", AttackNextView::EventPicture});
    ASSERT_TRUE(RunUntil([&] { return !Events("attack-loaded").empty(); }, 20));
    Seconds(1);
    EXPECT_EQ(Events("victim-start-loading").size(), 1u);
    EXPECT_EQ(Events("attack-loaded").size(), 1u);
    // A second press could also close the window twice without starting anything, so the closings
    // are counted apart from the starts.
    EXPECT_EQ(std::ranges::count(Events("w-close"), Json("AttackTarget")), 1);
}

TEST_F(AttackTargetTest, TheProposedTargetsPictureStartsTheAttackWhileAnotherHoldsTheLock) {
    OpenTargets();
    // Held under a foreign name, so the window's own actions cannot be what lets go of it.
    Get<InteractionMutex>().Acquire("Someone else", 30);
    Targets.GetWindow()->EventDispatcher().Dispatch({{}, "", AttackNextView::EventPicture});
    EXPECT_TRUE(RunUntil([&] { return !Events("attack-loaded").empty(); }, 20)) << "no lock holds the picture back";
}

TEST_F(AttackTargetTest, AStartThatFailsLetsTheWindowStartAnotherOnceTheLockIsGone) {
    // Without the cover of the loading animation the start throws at its first step.
    LogWatch log;
    log.Allow("EnemyLoading");
    std::vector<std::string> faults;
    // Collects what the failing start throws, so the test can count it: one fault for each start
    // that was tried.
    const Faults::Scope failures([&](std::string_view what) { faults.emplace_back(what); }, Faults::Scope::Exclusive);
    OpenTargets();
    Find("EnemyLoading").Destroy();
    Frames(1);
    Tap("TargetPicture");
    Frames(2);
    ASSERT_EQ(faults.size(), 1u);
    ASSERT_TRUE(IsOpen(UiBlueprintType::AttackTarget)) << "the window stays for another try";
    // The failed start leaves the lock behind, and a tap does nothing until it is gone.
    ASSERT_TRUE(RunUntil([&] { return !Get<InteractionMutex>().IsLocked(); }, 35));
    Tap("TargetPicture");
    Frames(2);
    EXPECT_TRUE(Get<InteractionMutex>().IsLocked()) << "the second press starts the attack again";
    // The loading cover is still missing, so the second start fails as the first did. That second
    // fault shows that the window really tried again.
    EXPECT_EQ(faults.size(), 2u);
}

TEST_F(AttackTargetTest, TheRevengeListHasOneRowForEachPlayerAndLeavesOutTheProposedTarget) {
    // Players without a Facebook id are told apart by their user ids.
    const auto users = AttackTargetController::RevengeUsers(
        {News("A1", ""), News("A1", ""), News("B2", ""), News("P0", "fb"), News("C3", "fb"), nullptr, News("D4", "")},
        "P0", [](const std::string& id) { return id != "D4"; });
    std::vector<std::string> ids;
    for (const auto& user : users)
        ids.push_back(user->UserId());
    EXPECT_EQ(ids, (std::vector<std::string>{"A1", "B2", "C3"}));
}

TEST_F(AttackTargetTest, TheCardLeadsToTheListsAndTheTabsSwitchBetweenThem) {
    using enum AttackTargetController::StateContextType;
    OpenTargets();
    Tap("ToRevenge");
    Frames(2);
    EXPECT_EQ(Targets.Context(), ShowListRevenge);
    EXPECT_TRUE(Targets.Shown().AttackNextData.Disabled);
    EXPECT_FALSE(Targets.Shown().AttackListData.Disabled);
    EXPECT_TRUE(Targets.Shown().RevengeTabData.Selected);
    // Compares the two instead of expecting one outcome, so it holds whether or not the test
    // server supplies anyone for revenge: the empty state shows exactly when there are no rows.
    EXPECT_EQ(Targets.Shown().AttackListData.RevengeEmptyState.Disabled,
              !Targets.Shown().AttackListData.Targets.empty());

    Tap("FriendsTab");
    Frames(2);
    EXPECT_EQ(Targets.Context(), ShowListFriends);
    // The proposed target already has the card to itself, so no row may offer the same player
    // again. An empty list passes too.
    const std::string proposed = Get<VictimProvider>().GetAttackVictimData().User->UserId();
    for (const auto& row : Targets.Shown().AttackListData.Targets)
        EXPECT_NE(row.UserData->UserId(), proposed);
    Tap("FriendsTab");
    Frames(2);
    EXPECT_EQ(Targets.Context(), ShowListFriends) << "the selected tab changes nothing";

    Tap("Back");
    Frames(2);
    EXPECT_EQ(Targets.Context(), Default);
    EXPECT_FALSE(Targets.Shown().AttackNextData.Disabled);
}

} // namespace
