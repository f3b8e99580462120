/*
 * Reads victims from JSON and checks their attacks, village and raid, then how a cached victim
 * takes in fresher data. Each test parses a small text with Read and looks at the object built
 * from it. The update test starts from InitialValueFactory and applies several updates to one
 * object, so its steps depend on their order.
 */
#include "data/records/Victim.h"

#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapper.h"

#include <gtest/gtest.h>

namespace {

Victim Read(std::string_view text) {
    return FromJson<Victim>(Json::Parse(text));
}

TEST(VictimTest, TheAttackKeyIsBothTheSmallCategoryAndTheAttack) {
    const Victim victim = Read(R"({"User": {"UserId": "xy1", "Name": "  ", "TargetId": 4000001},
        "Attack": {"Shielded": true, "Loot": 500, "User": {"UserId": "AB1", "FbId": " fb7 ", "Name": "Ann"}},
        "BigAttack": {"Loots": "100,abc,300"}})");
    // One "Attack" object fills two members: its Shielded and Loot go to SmallAttack, its User to
    // Attack. The single Loot of 500 becomes a list of one.
    ASSERT_TRUE(victim.SmallAttack && victim.Attack && victim.BigAttack);
    EXPECT_TRUE(victim.SmallAttack->Shielded);
    EXPECT_EQ(victim.SmallAttack->Loots, std::vector<int64_t>{500});
    EXPECT_EQ(victim.Attack->User->Name(), "Ann");
    EXPECT_EQ(victim.Attack->User->FbId, "fb7");
    EXPECT_EQ(victim.Attack->User->UserId(), "AB1");
    EXPECT_EQ(victim.Attack->Small, nullptr) << "only a nested \"Attack\" fills it";
    // An unreadable entry becomes 0 instead of being skipped, so the later loots keep their
    // positions.
    EXPECT_EQ(victim.BigAttack->Loots, (std::vector<int64_t>{100, 0, 300}));
    EXPECT_TRUE(victim.User->IsFacebookFriend());
    EXPECT_FALSE(victim.User->Name().empty()) << "a blank name reads as the default";
    EXPECT_EQ(victim.Raid, nullptr);
    EXPECT_TRUE(victim.ExtraUsers.empty());

    EXPECT_EQ(Read(R"({"Attack": {"Loots": []}})").SmallAttack->TotalLoot(), 0);
    EXPECT_FALSE(Read(R"({"User": {"TargetId": 4000000}})").User->IsFacebookFriend());
    EXPECT_EQ(Read(R"({"DisplayUsers": [{"UserId": "a"}, {"UserId": "b"}]})").ExtraUsers.size(), 2u);
}

TEST(VictimTest, AVillageWithLessThanTwoBuiltUnitsIsTheDefaultOne) {
    // A unit counts as built from level 1 on. Levels 2 and 0 make one built unit, so the given
    // village level 3 is discarded for the default village; levels 2 and 1 make two and keep it.
    const Victim lone = Read(R"({"Village": {"VillageLevel": 3, "Units": [{"Level": 2}, {"Level": 0}]}})");
    ASSERT_TRUE(lone.Village);
    EXPECT_EQ(lone.Village->VillageLevel, 1);
    EXPECT_EQ(lone.Village->Units.size(), 5u);
    EXPECT_EQ(Read("{}").Village->VillageLevel, 1) << "a missing village too";
    EXPECT_EQ(Read(R"({"Village": {"VillageLevel": 3, "Units": [{"Level": 2}, {"Level": 1}]}})").Village->VillageLevel,
              3);
}

TEST(VictimTest, TheFinalLootOfARaidAppliesItsStepsInOrder) {
    const struct {
        const char* Raid;
        int64_t FinalLoot;
    } cases[] = {
        {R"({"BaseLoot": 1000, "Multipliers": ["x 2", "- 300", "/ 0"]})", 0},
        {R"({"BaseLoot": 1000, "Multipliers": [": 3", "+ 5"]})", 338},
        {R"({"BaseLoot": 10, "Multipliers": ["* 3", "x"]})", 13},
        {R"({"BaseLoot": 9223372036854775807, "Multipliers": ["x 2"]})", INT64_MAX},
        {"null", 0},
    };
    for (const auto& c : cases) {
        const Victim victim = Read(Format(R"({{"RegularRaid": {{"AvailableLoot": 7, "Raid": {}}}}})", c.Raid));
        // Even a null raid block leaves a Raid object with its own AvailableLoot; just the final
        // loot falls to 0.
        ASSERT_TRUE(victim.Raid) << c.Raid;
        EXPECT_EQ(victim.Raid->FinalLoot, c.FinalLoot) << c.Raid;
        EXPECT_EQ(victim.Raid->AvailableLoot, 7);
    }
}

TEST(VictimTest, AnUpdateMergesTheFresherPartsAndAnAttackWithAUserReplacesTheOld) {
    Victim cached = Victim::InitialValueFactory();
    EXPECT_TRUE(cached.Attack && cached.Attack->User && cached.Raid && cached.BonusRaid);
    EXPECT_EQ(cached.User, nullptr);

    // A null update has to be accepted.
    cached.Update(nullptr);
    Victim fresher = Read(R"({"User": {"UserId": "U1"}, "Attack": {"Loot": 40}})");
    // Reading may fill in a user, so it is removed here to reach the merging case. The cached
    // attack then takes its user from the victim, U1, and its small part from the category with
    // the loot of 40.
    fresher.Attack->User = nullptr;
    cached.Update(&fresher);
    EXPECT_EQ(cached.Attack->User->UserId(), "U1");
    EXPECT_EQ(cached.Attack->Small->Loots, std::vector<int64_t>{40});

    const Victim replaced = Read(R"({"Attack": {"User": {"UserId": "U2"}, "Attack": {"Loot": 9}}})");
    cached.Update(&replaced);
    // This compares pointers: an attack that brings a user is taken over as the same object, not
    // merged field by field.
    EXPECT_EQ(cached.Attack, replaced.Attack);
}

} // namespace
