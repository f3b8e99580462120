/*
 * Builds chests from reward lists or from table rows, and counts what they hold. Rarity questions
 * are turned into a reward type and answered by GetAmount, which reads the first matching row,
 * while the total adds up every row of pieces. ChestData creates its four chests on construction,
 * and mapping then fills in their items.
 */
#include "game/collectibles/chests/Chest.h"

#include "commerce/shop/ShopCommerceData.h"
#include "data/currency/PlayerCurrency.h"
#include "data/kinds/CollectibleRarityType.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>

namespace {

bool IsCollectible(RewardType type) {
    return type >= RewardType::COLLECTIBLE_COMMON && type <= RewardType::COLLECTIBLE_LEGENDARY;
}

// Shifts the rarity onto the reward range: rarity 2 becomes COLLECTIBLE_COMMON + 2. Zero, negative
// values and results past COLLECTIBLE_LEGENDARY give Common. This relies on both enums keeping the
// same order.
RewardType RewardOfRarity(CollectibleRarityType type) {
    const int rarity = static_cast<int>(type);
    constexpr int Legendary = static_cast<int>(RewardType::COLLECTIBLE_LEGENDARY);
    const int reward = static_cast<int>(RewardType::COLLECTIBLE_COMMON) + rarity;
    return rarity > 0 && reward <= Legendary ? RewardType(reward) : RewardType::COLLECTIBLE_COMMON;
}

} // namespace

int Chest::GetCollectibleCount(CollectibleRarityType type) const {
    return GetAmount(RewardOfRarity(type));
}

int Chest::GetTotalCollectibleCount() const {
    int total = 0;
    for (const RewardInfo& item : Items)
        if (IsCollectible(item.Type))
            total += item.Amount;
    return total;
}

// With rows of 2 and then 3 pieces of one type this gives 2, and a missing type gives 0.
int Chest::GetAmount(RewardType type) const {
    const auto found = std::ranges::find(Items, type, &RewardInfo::Type);
    return found == Items.end() ? 0 : found->Amount;
}

Chest Chest::FreeFromRewards(const std::vector<PlayerCurrency>& currencies) {
    Chest chest{ChestType::FREE_CHEST};
    for (const PlayerCurrency& currency : currencies)
        chest.Items.push_back(RewardInfo::From(currency));
    return chest;
}

Chest Chest::ChestFromRewards(const std::vector<PlayerCurrency>& currencies) {
    if (currencies.empty())
        return {};
    Chest chest;
    switch (currencies.front().Type) {
    case CurrencyType::ChestGold: chest.Type = ChestType::GOLD; break;
    case CurrencyType::ChestSilver: chest.Type = ChestType::SILVER; break;
    case CurrencyType::ChestBronze: chest.Type = ChestType::BRONZE; break;
    // A first reward of another kind leaves the type at NONE, which FinishedLevelChest reads as no
    // chest.
    default: break;
    }
    for (size_t i = 1; i < currencies.size(); ++i)
        chest.Items.push_back(RewardInfo::From(currencies[i]));
    return chest;
}

ChestData::ChestData() {
    // Mapping reads items but no kind, so each chest gets its Type here.
    for (const ChestType type : {ChestType::BRONZE, ChestType::SILVER, ChestType::GOLD, ChestType::FREE_CHEST})
        Chests[type].Type = type;
}

void ChestData::Map(JsonMapper& m) {
    m("ID", ID);
    m("Bronze", Chests[ChestType::BRONZE].Items);
    m("Silver", Chests[ChestType::SILVER].Items);
    m("Gold", Chests[ChestType::GOLD].Items);
    m("Free", Chests[ChestType::FREE_CHEST].Items);
}

void ChestCoinStoreData::Map(JsonMapper& m) {
    m("ID", ID);
    // Sized first, so that the three indexes below exist whatever the vector held.
    CoinAmounts.resize(3);
    m("ChestPack0", CoinAmounts[0]);
    m("ChestPack1", CoinAmounts[1]);
    m("ChestPack2", CoinAmounts[2]);
}

int ChestComparer::Key(const ShopCommerceData& row) {
    return static_cast<int>(row.Target.SubTarget);
}
