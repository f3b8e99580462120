/*
 * Checks how saved unit levels become the unit, step and damage state to draw, with level 0
 * meaning not built.
 */
#include "game/village/UnitInfo.h"
#include "data/profile/Upgrades.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitInfoTest, AUnitIsDrawnAtItsLastBuiltStepAndOnlyTheOwnVillageRepairsIt) {
    const Upgrades village{.VillageLevel = 12, .Units = {{.Level = 3, .Damaged = true}, {.Level = 0}, {.Level = 1}}};
    // Steps count from 0, so level 3 is drawn at step 2, while level 0 gives -1 and keeps unit 1
    // out of the built list.
    EXPECT_EQ(UnitInfoExtensions::GetUnitInfo(village, 0, false), (UnitInfo{{12, 0, 2}, DamageState::DamagedFixable}));
    EXPECT_EQ(UnitInfoExtensions::GetUnitInfo(village, 0, true).Damage, DamageState::DamagedAndCantFix);
    EXPECT_EQ(UnitInfoExtensions::GetUnitInfo(village, 1, false).ID.Upgrade, -1);
    std::vector<UnitInfo> built;
    EXPECT_TRUE(UnitInfoExtensions::GetUnitInfos(village, false, built));
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[1].ToString(), "ID: Village: 12 Unit: 2 Upgrade: 0 Damage: Healthy");
    EXPECT_TRUE(UnitInfo::Empty().IsEmpty());
    EXPECT_EQ(UnitIdComparableValue::Default().GetValue({3, 4}), 34);
}

} // namespace
