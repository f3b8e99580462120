/*
 * Checks that damage and income set on the server reach the player's village, and that the player
 * can then repair and collect. The edits go straight into the backend and arrive during a later
 * Away; from there the test follows them through the village screen, a tap in the upgrade window
 * and a build that pays the income out. A last Away must leave the repaired unit whole and the
 * income at 0.
 */
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/Upgrades.h"
#include "engine/layout/LayoutQueue.h"
#include "engine/scene/SceneObject.h"
#include "game/village/UnitUpgradeService.h"
#include "game/village/screen/VillageController.h"
#include "game/village/upgrade/UpgradeController.h"
#include "server/Backend.h"
#include "server/features/DataEdits.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServer.h"
#include "ui/windows/UiOrchestrator.h"

namespace {

/// What the server's people and the hours do to the player's village, as a full sync brings it.
class VillageServerEditsTest : public GameTest {
protected:
    Upgrades& Village() const { return *Get<Library>().Get<Upgrades>(); }
    void OnServer(int damaged, int withIncome, int64_t income) {
        Device().Server().Change([&](server::Backend& backend) {
            // The query names no player, so it counts on the store holding just one.
            const std::string me = backend.Store.QueryOne("SELECT user_id FROM players")["user_id"].TryString();
            server::DataEdits::DamageUnit(backend, me, damaged);
            server::DataEdits::AddUnitIncome(backend, me, withIncome, income);
        });
    }
};

TEST_F(VillageServerEditsTest, ADamagedUnitShowsItsRepairAndTheIncomeIsPaidOnceByItsNextBuild) {
    // The first village: the first unit holds 2900 coins at its second step.
    Village() = {.VillageLevel = 0, .Units = {{.Level = 2}, {.Level = 2}, {.Level = 1}, {}, {}}};
    Get<Library>().Get<Currencies>()->Coins = 1'000'000;
    Away(130);
    // 2000 is added twice to unit 0, and the sum of 4000 is cut to the cap of 2900. Unit 1 is
    // built and can be damaged; unit 3 is at level 0 and cannot.
    OnServer(1, 0, 2000);
    OnServer(3, 0, 2000);
    Away(400);
    ASSERT_TRUE(Village().Units[1].Damaged) << "the full sync brings the damage";
    EXPECT_FALSE(Village().Units[3].Damaged) << "an unbuilt unit cannot be damaged";
    EXPECT_EQ(Village().Units[0].Income, 2900) << "a unit holds no more than its step's cap";

    Get<UiOrchestrator>().Open<VillageController>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::Village); }));
    Frames(2);
    EXPECT_EQ(Get<VillageController>().State().UnitData[1]->Info.Damage, DamageState::DamagedFixable);
    EXPECT_TRUE(Get<VillageController>()
                    .TryGetTransform()
                    ->Find("Shake/Units")
                    ->Children()[1]
                    ->FindDeep("FixButton")
                    ->IsActiveInHierarchy());

    // Its repair is the upgrade window's.
    Get<UiOrchestrator>().Open<UpgradeController>();
    ASSERT_TRUE(RunUntil([&] { return IsOpen(UiBlueprintType::BuildDialogue); }));
    Frames(2);
    SceneObject& repair =
        *Get<UpgradeController>().TryGetTransform()->FindDeep("Units")->Children()[1]->FindDeep("Repair");
    ASSERT_TRUE(repair.IsActiveInHierarchy());
    // The tap goes to a screen position, so the layout must be settled before the button's
    // rectangle is read.
    Get<LayoutQueue>().Flush();
    Tap(repair.WorldRect().Center());
    ASSERT_TRUE(RunUntil([&] { return !Village().Units[1].Damaged; }, 5));
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UiBlueprintType::BuildDialogue); }, 5));

    const int64_t before = Get<Library>().Get<Currencies>()->Coins;
    // The price is read before the build, as afterwards it would be that of the next step.
    const auto price = Get<UnitUpgradeService>().GetUpgradeCost(0);
    Get<UnitUpgradeService>().UpgradeSingleUnit(0);
    EXPECT_EQ(Village().Units[0].Income, 0);
    EXPECT_EQ(Get<Library>().Get<Currencies>()->Coins, before - price->Count + 2900);

    // The server hands the same edits out until an upload shows them applied; they count once.
    Away(400);
    EXPECT_FALSE(Village().Units[1].Damaged);
    EXPECT_EQ(Village().Units[0].Income, 0);
}

} // namespace
