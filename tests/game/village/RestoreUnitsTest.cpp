/*
 * Checks how a repair of all units picks its product and what buying it does. The price chooses
 * the product by band, unless a configured row for that many units takes over. The lookup comes
 * before the purchase, whose report names the band of the price looked up.
 */
#include "data/Library.h"
#include "data/configs/ConfigWrapper.h"
#include "data/profile/Upgrades.h"
#include "data/records/VillageConstData.h"
#include "game/village/popups/RestoreUnitsController.h"
#include "net/config/ConfigService.h"
#include "shell/village/IVillage.h"
#include "tests/support/GameTest.h"

namespace {

using RestoreUnitsTest = GameTest;

TEST_F(RestoreUnitsTest, TheProductFollowsTheRepairPriceUnlessARowForThatManyUnitsCoversIt) {
    auto& restore = Get<RestoreUnitsController>();
    for (const auto& [cost, product] : std::vector<std::pair<int64_t, std::string>>{
             {0, "fix01"}, {19'999'999, "fix01"}, {25'000'000, "fix02"}, {99'999'999, "fix04"}, {250'000'000, "fix07"}})
        EXPECT_EQ(restore.GetProductID(cost, 2), product) << cost;
    // The row asks for at least 3 units, and its MaxCost of -1 does not shut out a cost of 5.
    Get<ConfigService>().GetConfig()->Config.RestoreUnitConfig = {
        {.MinUnits = 3, .MinCost = 0, .MaxCost = -1, .ProductId = 9}};
    EXPECT_EQ(restore.GetProductID(5, 3), "fix09");
    EXPECT_EQ(restore.GetProductID(5, 2), "fix01");
}

TEST_F(RestoreUnitsTest, ABoughtRepairMendsEveryDamagedUnitForATicketEachAndReportsItsBand) {
    // Two of the three are damaged, hence two tickets and two Items below.
    Get<Library>().Get<Upgrades>()->Units = {{2, true}, {1}, {3, true}};
    const int64_t tickets = Balance(CurrencyType::Tickets);
    auto& restore = Get<RestoreUnitsController>();
    restore.GetProductID(250'000'000, 2);
    Get<IVillage>().RestoreUnitsPurchased();
    EXPECT_FALSE(Get<Library>().Get<Upgrades>()->AnyDamaged());
    EXPECT_EQ(Balance(CurrencyType::Tickets), tickets + 2);
    const auto events = Events("mass-fix-purchase");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["Items"].TryLong(), 2);
    EXPECT_EQ(events[0]["Cost"].TryString(), "200000000 - infinity");
}

} // namespace
