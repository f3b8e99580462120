/*
 * Follows a victim override from the short keys of a spin's row to the attack or raid data it
 * changes. Read parses a row, and the first test checks what its keys yield and when they count as
 * valid. The service then finds the override of the next offensive spin in a list and writes its
 * loot, shield and steps into an attack or raid category.
 */
#include "game/attack/overrides/VictimOverrideService.h"

#include "data/Library.h"
#include "data/records/Victim.h"
#include "economy/kinds/SpinResultType.h"
#include "engine/json/Json.h"
#include "game/attack/AttackRecords.h"
#include "game/spinner/SpinListData.h"
#include "tests/support/GameTest.h"

namespace {

VictimOverrideData Read(std::string_view text) {
    return VictimOverrideData::Deserialize(Json::Parse(text));
}

class VictimOverrideTest : public GameTest {
protected:
    // Puts the same symbol on all three reels, so the spin counts as a triple of that kind.
    static SpinData Spin(int id, SpinResultType reel, std::string_view row) {
        return {.ID = id,
                .Reels = {reel, reel, reel},
                .VictimOverrideData = std::make_shared<VictimOverrideData>(Read(row))};
    }

    VictimOverrideService& Overrides = Get<VictimOverrideService>();
};

TEST(VictimOverrideData, ARowsKeysGiveTheLootTheShieldTheStepsAndTheVillage) {
    const auto attack = Read(R"({"ID": 3, "R": "4,4,4", "VL": 1000, "AD": "1"})");
    bool shielded = false;
    // The return value says whether AD could be read as an attack type; the shield itself comes
    // back through the argument.
    EXPECT_TRUE(attack.GetDataAsAttackType(shielded));
    EXPECT_TRUE(shielded);
    EXPECT_TRUE(attack.IsAttackDataValid());

    const auto steps = Read(R"({"M1": "x2", "M2": "", "M3": "`-100`", "M4": "+abc"})");
    // Each of the four keys keeps its place in the list, empty when its text is blank or
    // unreadable. Backquotes around a step are ignored, so M3 still reads as minus 100.
    ASSERT_EQ(steps.Multipliers.size(), 4u);
    EXPECT_EQ(steps.Multipliers[0], (RaidMultiplier{'x', 2}));
    EXPECT_FALSE(steps.Multipliers[1]);
    EXPECT_EQ(steps.Multipliers[2], (RaidMultiplier{'-', 100}));
    EXPECT_FALSE(steps.Multipliers[3]) << "an operand that is no number is left out";

    EXPECT_FALSE(Read(R"({"TLMin": 3, "U1": "2_1"})").Upgrades) << "both bounds or no village";
    const auto village = Read(R"({"TLMin": 3, "TLMax": 5, "U1": "2_1", "U2": "7_0", "U3": "oops", "U4": "0_0"})");
    ASSERT_TRUE(village.Upgrades);
    ASSERT_EQ(village.Upgrades->Units.size(), 2u) << "units out of range or unreadable leave no empty place";
    // 2_1 stands for level 2 and damaged.
    EXPECT_EQ(village.Upgrades->Units[0].Level, 2);
    EXPECT_TRUE(village.Upgrades->Units[0].Damaged);
    EXPECT_EQ(village.TargetLevelMax, 5);

    bool notSet = false;
    EXPECT_TRUE(Read(R"({"M1": "", "M2": "", "M3": "", "OC": "0.5"})").IsRaidDataValid(SpinResultType::Raid, notSet));
    EXPECT_TRUE(notSet);
    EXPECT_FALSE(Read(R"({"VL": 5, "AD": "0.5"})").IsRaidDataValid(SpinResultType::Attack, notSet));
    // The argument tells an attack row from a raid row, and an empty object counts as filled for
    // the raid alone.
    EXPECT_TRUE(Read("{}").HasAnyDataFilled(false)) << "a raid row without steps counts as filled";
    EXPECT_FALSE(Read("{}").HasAnyDataFilled(true));
    // A row that is an array and not an object is read without failing and has no attack data.
    EXPECT_FALSE(Read("[1, 2]").IsAttackDataValid());
}

TEST_F(VictimOverrideTest, TheNextOffensiveSpinOfAListGivesItsOverride) {
    SpinListData list{.SpinDatas = {Spin(1, SpinResultType::SmallCoins, "{}"),
                                    Spin(2, SpinResultType::Attack, R"({"VL": 0, "AD": "1"})"),
                                    Spin(3, SpinResultType::Attack, R"({"VL": 1000, "AD": "1"})")}};
    std::shared_ptr<VictimOverrideData> found;
    SpinResultType next = SpinResultType::None;
    // The search stops at the next offensive spin even when its override is of no use. From 0 it
    // skips the coins, meets the attack with a loot of 0 and gives up, without going on to the
    // usable third spin.
    EXPECT_FALSE(Overrides.TryGetNextVictimEvent(list, 0, found, next)) << "the first attack has no loot";
    EXPECT_TRUE(Overrides.TryGetNextVictimEvent(list, 1, found, next));
    EXPECT_EQ(next, SpinResultType::Attack);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->VictimLoot, 1000);
}

TEST_F(VictimOverrideTest, AnOverrideWritesTheLootOfTheVillagesRowAndARaidsShare) {
    const auto rows = Get<Library>().GetAll<AttackRewardData>();
    ASSERT_FALSE(rows.empty());
    (*rows.begin())->LootVictory = 1001;
    AttackCategory category;
    // A double attack halves the row's loot and rounds down, so 1001 becomes two shots of 500 and
    // the odd coin is lost.
    EXPECT_TRUE(Overrides.TryUpdateAttackData(category, Read(R"({"AD": "0"})"), SpinResultType::DoubleAttack, 0));
    EXPECT_EQ(category.Loots, (std::vector<int64_t>{500, 500}));
    EXPECT_FALSE(category.Shielded);
    // AD has to be readable as a shield; otherwise the update is refused.
    EXPECT_FALSE(Overrides.TryUpdateAttackData(category, Read(R"({"AD": "maybe"})"), SpinResultType::Attack, 0));
    EXPECT_TRUE(Overrides.TryUpdateAttackData(category, Read(R"({"AD": "1"})"), SpinResultType::Attack, 10'000))
        << "past the table: the last row";

    RaidCategory raid;
    EXPECT_TRUE(Overrides.TryUpdateRaidData(raid, Read(R"({"VL": 1000, "AD": "0.25", "M1": "x3", "M2": ""})")));
    // For a raid AD is a share of VL: a quarter of 1000 is 250. The blank M2, which keeps its
    // place in the parsed row, is dropped from the raid's own list.
    EXPECT_EQ(raid.BaseLoot, 250);
    EXPECT_EQ(raid.Multipliers, (std::vector<RaidMultiplier>{{'x', 3}}));
    EXPECT_TRUE(Overrides.IsVictimRaidDataValid(nullptr, raid, false));
    raid.Multipliers.push_back({'/', 0});
    EXPECT_FALSE(Overrides.IsVictimRaidDataValid(nullptr, raid, false)) << "a divisor of 0 is no valid step";
    // The check also writes: a raid that fails it loses its base loot, which was 250 until then.
    EXPECT_EQ(raid.BaseLoot, 0);
}

} // namespace
