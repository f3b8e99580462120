/*
 * Checks the JSON form of a raid's result: TargetId is written under the key Target, and
 * WantedMarkerId is left out even when set.
 */
#include "game/attack/RaidRecords.h"

#include "engine/json/Json.h"
#include "engine/json/JsonMapper.h"

#include <gtest/gtest.h>

namespace {

TEST(RaidRecordsTest, TheRaidReportLeavesOutTheMarker) {
    const Json report = ToJson(RaidResultData{.Loot = 40, .TargetId = "t", .WantedMarkerId = "m"});
    EXPECT_EQ(report["Loot"].TryLong(), 40);
    EXPECT_EQ(report["Target"].TryString(), "t");
    EXPECT_FALSE(report.Has("WantedMarkerId"));
}

} // namespace
