/*
 * Checks the steps that turn a raid's base loot into its final loot, from their text form to the
 * finished amount. A multiplier is read from a sign, a space and an operand, and is then applied,
 * validated and written back. Whole blocks are read from JSON, where the steps run in order and
 * bad operands, zero divisors and overflow have fixed outcomes.
 */
#include "game/attack/RaidCategory.h"

#include "data/records/Victim.h"

#include "engine/json/Json.h"
#include "engine/json/JsonMapper.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace {

TEST(RaidCategoryTest, AMultiplierAppliesItsSignAndReadsItsStringForm) {
    // Division drops the fraction, so 10 by 4 gives 2. An unknown sign such as * adds its operand,
    // giving 13, but is not valid. Operands of 0 leave 10 as it is and are not valid either.
    const struct {
        const char* Text;
        int64_t Applied;
        bool Valid;
    } cases[] = {{"x 3", 30, true}, {": 4", 2, true}, {"* 3", 13, false}, {"- 0", 10, false}, {"/ 0", 10, false}};
    for (const auto& c : cases) {
        const RaidMultiplier multiplier = RaidMultiplier::FromString(c.Text);
        EXPECT_EQ(multiplier.Apply(10), c.Applied) << c.Text;
        EXPECT_EQ(multiplier.ValidateMultiplierData(), c.Valid) << c.Text;
        EXPECT_EQ(multiplier.ToString(), c.Text);
    }
    // The space is required here: without it the text reads as the neutral step of plus 0.
    EXPECT_EQ(RaidMultiplier::FromString("x3"), (RaidMultiplier{'+', 0}));
    EXPECT_EQ(RaidMultiplier::FromString("x 3").ReverseApply(30), 10);
}

TEST(RaidCategoryTest, AlternativesAreReadInPairsAndWrittenFlat) {
    const auto category =
        FromJson<RaidCategory>(Json::Parse(R"({"BaseLoot": 7, "Alternatives": ["x 2", "- 1", "+ 5"]})"));
    EXPECT_EQ(category.BaseLoot, 7);
    EXPECT_TRUE(category.Multipliers.empty());
    ASSERT_EQ(category.Alternatives.size(), 2u);
    // Three steps make two alternatives: the first pair together, and the odd one on its own.
    // Written back, they are a flat list of three again.
    EXPECT_EQ(category.Alternatives[1], std::vector<RaidMultiplier>{RaidMultiplier::FromString("+ 5")});
    EXPECT_EQ(ToJson(category)["Alternatives"].Size(), 3u);
    EXPECT_FALSE(ToJson(RaidResultData{.WantedMarkerId = "m"}).Has("WantedMarkerId"));

    // An operand that is not a number makes the block unreadable, rather than a step of 0 that empties the loot.
    for (const char* block : {R"({"BaseLoot": 7, "Multipliers": ["x 2", "x two"]})",
                              R"({"BaseLoot": 7, "Alternatives": ["- 1", "+ 5e"]})"}) {
        RaidCategory read;
        EXPECT_FALSE(read.ReadJson(Json::Parse(block))) << block;
    }
}

TEST(RaidCategoryTest, ARaidWithoutItsBlockOrWithADivisorOf0BringsNothingAndNeverFails) {
    const struct {
        const char* Raid;
        int64_t FinalLoot;
    } cases[] = {{R"({"User": {"UserId": "A"}})", 0},
                 {R"({"Raid": {"BaseLoot": 1000, "Multipliers": ["x 2", "- 300", "/ 0"]}})", 0},
                 {R"({"Raid": {"BaseLoot": 1000, "Multipliers": [": 3", "+ 5"]}})", 338},
                 {R"({"Raid": {"BaseLoot": -9223372036854775808, "Multipliers": ["/ -1", "x 2"]}})", INT64_MAX}};
    // 1000 by 3 gives 333, and 5 more make 338. A divisor of 0 empties the whole loot and is not
    // skipped, although Apply alone leaves its input unchanged. The smallest 64-bit number divided
    // by -1 does not fit, so it stops at INT64_MAX and stays there when doubled.
    for (const auto& c : cases) {
        RaidData raid;
        ASSERT_TRUE(raid.ReadJson(Json::Parse(c.Raid))) << c.Raid;
        EXPECT_EQ(raid.FinalLoot, c.FinalLoot) << c.Raid;
    }
}

} // namespace
