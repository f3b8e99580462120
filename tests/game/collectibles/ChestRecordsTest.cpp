/*
 * Checks the chest records by themselves, with no game running. Chests are built directly, from a
 * list of rewards or from JSON, and the tests pin down how rows are counted, which reward gives a
 * chest its type, and what absent or unreadable values turn into.
 */
#include "data/currency/PlayerCurrency.h"
#include "data/kinds/CollectibleRarityType.h"
#include "data/profile/UnclaimedChestCache.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapper.h"
#include "game/collectibles/chests/Chest.h"

#include <gtest/gtest.h>

namespace {

using enum RewardType;

TEST(ChestRecordsTest, AChestCountsOnlyTheFirstRowOfARarityButAllPiecesInItsTotal) {
    const Chest chest{ChestType::GOLD, {{COLLECTIBLE_RARE, 2}, {COINS, 100}, {COLLECTIBLE_RARE, 3}}};
    // The count for a rarity stops at its first row, giving 2, while the total adds both rows, 2 +
    // 3 = 5, and leaves the 100 coins out.
    EXPECT_EQ(chest.GetCollectibleCount(CollectibleRarityType::Rare), 2);
    EXPECT_EQ(chest.GetCollectibleCount(CollectibleRarityType::Common), 0);
    EXPECT_EQ(chest.GetTotalCollectibleCount(), 5);
    EXPECT_EQ(chest.GetAmount(COINS), 100);
    EXPECT_EQ(chest.GetAmount(ENERGY), 0);
    // An unknown rarity counts as Common.
    const Chest common{ChestType::BRONZE, {{COLLECTIBLE_COMMON, 4}}};
    EXPECT_EQ(common.GetCollectibleCount(CollectibleRarityType(9)), 4);
}

TEST(ChestRecordsTest, TheFirstRewardNamesTheChestAndIsNoItemOfIt) {
    // Three rewards make a chest of two items, because the first is used up as the type.
    const Chest silver = Chest::ChestFromRewards(
        {PlayerCurrency::SilverChest(1), PlayerCurrency::Coins(500), PlayerCurrency::CollectibleEpic(1)});
    EXPECT_EQ(silver.Type, ChestType::SILVER);
    ASSERT_EQ(silver.Items.size(), 2u);
    EXPECT_EQ(silver.Items[0].Type, COINS);
    EXPECT_EQ(silver.Items[0].Amount, 500);
    EXPECT_EQ(silver.Items[1].Type, COLLECTIBLE_EPIC);

    // When the first reward is no chest, the result has type NONE and holds nothing, not even the
    // coins given.
    const Chest coins = Chest::ChestFromRewards({PlayerCurrency::Coins(500)});
    EXPECT_EQ(coins.Type, ChestType::NONE);
    EXPECT_TRUE(coins.Items.empty());
    EXPECT_EQ(Chest::ChestFromRewards({}).Type, ChestType::NONE);

    // A free chest has no naming reward, so both rewards stay as items.
    const Chest free = Chest::FreeFromRewards({PlayerCurrency::Coins(5), PlayerCurrency::ShieldMinutes(30)});
    EXPECT_EQ(free.Type, ChestType::FREE_CHEST);
    ASSERT_EQ(free.Items.size(), 2u);
    EXPECT_EQ(free.Items[1].Type, SHIELD);
}

TEST(ChestRecordsTest, ATableRowHasAllFourKindsEvenWhenItNamesFewer) {
    // The row names only Gold and Free, yet Bronze can still be looked up and is empty. An item
    // without an Amount has 0.
    const auto row = FromJson<ChestData>(
        Json::Parse(R"({"ID": 4, "Gold": [{"Type": 0, "Amount": 6000}, {"Type": 6}], "Free": []})"));
    EXPECT_EQ(row.ID, 4);
    ASSERT_EQ(row.Chests.size(), 4u);
    EXPECT_EQ(row.Chests.at(ChestType::GOLD).Type, ChestType::GOLD);
    ASSERT_EQ(row.Chests.at(ChestType::GOLD).Items.size(), 2u);
    EXPECT_EQ(row.Chests.at(ChestType::GOLD).Items[1].Amount, 0);
    EXPECT_TRUE(row.Chests.at(ChestType::BRONZE).Items.empty());

    const auto packs = FromJson<ChestCoinStoreData>(
        Json::Parse(R"({"ID": "1", "ChestPack0": "1000", "ChestPack1": "x", "ChestPack2": "6000"})"));
    // Amounts may be written as text. An unreadable one becomes 0 and holds its place, so the
    // third pack keeps index 2.
    EXPECT_EQ(packs.CoinAmounts, (std::vector<int64_t>{1000, 0, 6000}));
}

TEST(ChestRecordsTest, TheQueueReadsItsListOrATextOfNumbers) {
    EXPECT_EQ(FromJson<UnclaimedChestCache>(Json::Parse(R"({"Chests": [2, 3]})")).Chests,
              (std::vector{ChestType::SILVER, ChestType::GOLD}));
    // Here an unreadable number is dropped instead of kept as a placeholder: "1,x,3" gives two
    // chests.
    EXPECT_EQ(FromJson<UnclaimedChestCache>(Json::Parse(R"({"Chests": "1,x,3"})")).Chests,
              (std::vector{ChestType::BRONZE, ChestType::GOLD}));
    EXPECT_TRUE(FromJson<UnclaimedChestCache>(Json::Parse("{}")).Chests.empty());
}

} // namespace
