/*
 * Reads the trade tables from JSON rows and scales a reward by a pair of multipliers. Each `Map`
 * works in one direction: it fills its struct while the mapper is reading and returns untouched
 * otherwise. Columns that come in numbered families are gathered by name into lists, so the order
 * of the cells in the row does not matter.
 */
#include "treeoflife/trade/TolTradeGoodsData.h"

#include "engine/base/Parse.h"
#include "engine/json/JsonMapper.h"

#include <algorithm>
#include <string_view>

namespace {

/// The cells of the columns "prefix1" to "prefixK", where K counts the columns that start with the prefix.
std::vector<int64_t> NumberedColumns(const Json& row, std::string_view prefix) {
    // The first pass only counts, so the columns must be numbered from 1 without gaps: three
    // matches are read as 1, 2 and 3. No match gives an empty list.
    size_t count = 0;
    for (const JsonMember& member : row.Members())
        count += member.Key.starts_with(prefix) ? 1 : 0;
    std::vector<int64_t> values;
    for (size_t i = 1; i <= count; ++i)
        values.push_back(row[std::string(prefix) + std::to_string(i)].TryLong());
    return values;
}

} // namespace

// For example, 5 spins at a multiplier of 1.5 make 7.5, which the cast cuts to 7.
TolTradeReward operator*(const TolTradeReward& reward, const TradeChestMultiplier& multiplier) {
    return {static_cast<int>(multiplier.SpinMultiplier * static_cast<float>(reward.Spin)),
            static_cast<int64_t>(multiplier.CoinMultiplier * static_cast<float>(reward.Coins))};
}

bool TolTradeGoodsData::SameCombination(const std::vector<int>& goods) const {
    return goods.size() == Combination.size() &&
           std::ranges::all_of(Combination, [&](int good) { return std::ranges::find(goods, good) != goods.end(); });
}

void TolTradeGoodsData::Map(JsonMapper& m) {
    if (!m.IsReading())
        return;
    const Json& row = m.Source();
    std::vector<std::pair<int, int>> slots;
    for (const JsonMember& member : row.Members()) {
        const std::string_view key = member.Key;
        if (!key.starts_with("Slot"))
            continue;
        // The number after the four letters of "Slot" is kept as an integer, so that "Slot10"
        // sorts after "Slot2". A key without a readable number is skipped.
        if (const auto number = ParseInt(key.substr(4)))
            slots.emplace_back(*number, member.Value.TryInt());
    }
    std::ranges::sort(slots);
    Combination.clear();
    for (const auto& [number, good] : slots)
        Combination.push_back(good);
    Reward = {row["Spins"].TryInt(), row["Coins"].TryLong()};
}

void TolTradeGoodsDataMultiplier::Map(JsonMapper& m) {
    if (!m.IsReading())
        return;
    const Json& row = m.Source();
    Attempt = row["Attempt"].TryInt();
    Multiplier = {static_cast<float>(row["MultiplierSpins"].TryDouble()),
                  static_cast<float>(row["MultiplierCoins"].TryDouble())};
}

void TolTradeRewardsData::Map(JsonMapper& m) {
    if (!m.IsReading())
        return;
    const Json& row = m.Source();
    ID = row["ID"].TryInt();
    FruitEnergy = NumberedColumns(row, "Fruit_Energy");
    FruitCoins = NumberedColumns(row, "Fruit_Coins");
    FruitGems = NumberedColumns(row, "Fruit_Gems");
    GoldEnergy = NumberedColumns(row, "Gold_Energy");
    GoldCoins = NumberedColumns(row, "Gold_Coins");
    GoldGems = NumberedColumns(row, "Gold_Gems");
}
