/*
 * Checks how raid steps such as "x 3" are parsed, applied and written, and how a whole block of
 * them is read. Steps are applied from left to right on 64-bit integers, with results held at the
 * limits instead of wrapping. The last test sends the same blocks through RaidCategory and
 * RaidData, which have to agree.
 */
#include "data/records/RaidCategory.h"

#include "data/records/Victim.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapper.h"

#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

namespace {

TEST(RaidCategoryTest, AMultiplierAppliesItsSignAndReadsItsStringForm) {
    const struct {
        const char* Text;
        int64_t Applied;
        bool Valid;
    } cases[] = {{"x 3", 30, true}, {": 4", 2, true}, {"* 3", 13, false}, {"- 0", 10, false}, {"/ 0", 0, false}};
    // Starting from 10, ": 4" gives 2 because division drops the remainder. The unknown sign in "*
    // 3" adds, giving 13, yet counts as invalid, and dividing by zero gives 0. ToString returns
    // even invalid steps unchanged.
    for (const auto& c : cases) {
        const RaidMultiplier multiplier = RaidMultiplier::FromString(c.Text);
        EXPECT_EQ(multiplier.Apply(10), c.Applied) << c.Text;
        EXPECT_EQ(multiplier.ValidateMultiplierData(), c.Valid) << c.Text;
        EXPECT_EQ(multiplier.ToString(), c.Text);
    }
    // Without a separator the text reads as adding 0, a step that changes nothing.
    EXPECT_EQ(RaidMultiplier::FromString("x3"), (RaidMultiplier{'+', 0}));
    EXPECT_EQ(RaidMultiplier::FromString("x 3").ReverseApply(30), 10);
    // The lowest 64-bit value has no positive counterpart, so this division has to stop at the
    // maximum.
    EXPECT_EQ(RaidMultiplier::FromString("/ -1").Apply(std::numeric_limits<int64_t>::min()),
              std::numeric_limits<int64_t>::max());
}

TEST(RaidCategoryTest, AlternativesAreReadInPairsAndWrittenFlat) {
    const auto category =
        FromJson<RaidCategory>(Json::Parse(R"({"BaseLoot": 7, "Alternatives": ["x 2", "- 1", "+ 5"]})"));
    EXPECT_EQ(category.BaseLoot, 7);
    EXPECT_TRUE(category.Multipliers.empty());
    // Three steps make one pair and a last group of one; writing joins them into a single list of
    // three.
    ASSERT_EQ(category.Alternatives.size(), 2u);
    EXPECT_EQ(category.Alternatives[1], std::vector<RaidMultiplier>{RaidMultiplier::FromString("+ 5")});
    EXPECT_EQ(ToJson(category)["Alternatives"].Size(), 3u);
}

// The victim's raid and the raid block are read by one reader: a block is read whole or not at all, and a raid whose
// block is not read brings nothing, as one without a block.
TEST(RaidCategoryTest, TheVictimsRaidAndItsBlockAgreeOnGoodAndMalformedSteps) {
    // In the first case 1000 becomes 2000, 1700 and then 0. In the third, 10 becomes 13, "x"
    // changes nothing, and "x:2" doubles to 26, since the separator need not be a space. A number
    // that cannot be read or does not fit spoils the whole block, even among the alternatives.
    const struct {
        const char* Block;
        std::optional<int64_t> Loot;
    } cases[] = {
        {R"({"BaseLoot": 1000, "Multipliers": ["x 2", "- 300", "/ 0"]})", 0},
        {R"({"BaseLoot": 1000, "Multipliers": [": 3", "+ 5"]})", 338},
        {R"({"BaseLoot": 10, "Multipliers": ["* 3", "x", "x:2"]})", 26},
        {R"({"BaseLoot": 10, "Multipliers": ["x  4", "+ -3"]})", 37},
        {R"({"BaseLoot": 10, "Multipliers": [7, "+ 1"]})", 11},
        {R"({"BaseLoot": 10})", 10},
        {R"({"BaseLoot": -9223372036854775808, "Multipliers": ["/ -1", "x 2"]})", std::numeric_limits<int64_t>::max()},
        {R"({"BaseLoot": 10, "Multipliers": ["+ 5", "x abc"]})", std::nullopt},
        {R"({"BaseLoot": 10, "Multipliers": ["+ abc"]})", std::nullopt},
        {R"({"BaseLoot": 10, "Multipliers": ["- 5e"]})", std::nullopt},
        {R"({"BaseLoot": 10, "Multipliers": ["x 1.5"]})", std::nullopt},
        {R"({"BaseLoot": 10, "Multipliers": ["x 99999999999999999999"]})", std::nullopt},
        {R"({"BaseLoot": 10, "Alternatives": ["x 2", "x two"]})", std::nullopt},
    };
    for (const auto& c : cases) {
        const Json block = Json::Parse(c.Block);
        // The starting value of -1 occurs in no block, so it shows whether a refused block changed
        // the category.
        RaidCategory category{.BaseLoot = -1};
        const bool read = category.ReadJson(block);
        EXPECT_EQ(read, c.Loot.has_value()) << c.Block;
        if (read)
            EXPECT_EQ(category.ApplyAll(category.BaseLoot), *c.Loot) << c.Block;
        else
            EXPECT_EQ(category.BaseLoot, -1) << "a malformed block leaves the category as it was: " << c.Block;
        EXPECT_EQ(RaidData::ComputeFinalLoot(block), c.Loot.value_or(0)) << c.Block;
    }
}

} // namespace
