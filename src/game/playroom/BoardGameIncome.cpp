#include "game/playroom/BoardGameIncome.h"

#include "data/configs/DynamicConfigRegistration.h"
#include "engine/base/Format.h"
#include "engine/json/JsonFields.h"

namespace {

/// The table's rewards stand in numbered pairs of columns, "RewardsType0" with "RewardsCount0" and so on.
bool IsRewardTypeColumn(const JsonMember& column) {
    return column.Key.starts_with("RewardsType");
}

PlayerCurrency RewardPair(const Json& row, size_t index) {
    return {static_cast<CurrencyType>(row[Format("RewardsType{}", index)].TryInt()),
            row[Format("RewardsCount{}", index)].TryLong()};
}

/// A pack's row ends its list at the first pair that lacks a type or a count.
std::vector<PlayerCurrency> PackRewards(const Json& row) {
    std::vector<PlayerCurrency> rewards;
    for (const JsonMember& column : row.Members())
        if (IsRewardTypeColumn(column))
            if (const PlayerCurrency pair = RewardPair(row, rewards.size());
                pair.Type != CurrencyType::None && pair.Count != 0)
                rewards.push_back(pair);
    return rewards;
}

/// A card's row keeps every pair that names a currency, even one of no count.
std::vector<PlayerCurrency> CardRewards(const Json& row) {
    std::vector<PlayerCurrency> rewards;
    size_t index = 0;
    for (const JsonMember& column : row.Members())
        if (IsRewardTypeColumn(column))
            if (const PlayerCurrency pair = RewardPair(row, index++); pair.Type != CurrencyType::None)
                rewards.push_back(pair);
    return rewards;
}

bool IsTableRow(const JsonMapper& m) {
    return m.IsReading() && std::ranges::any_of(m.Source().Members(), IsRewardTypeColumn);
}

} // namespace

// The server's entries name their id "OverrideID"; the tables' rows have an "ID" and numbered reward columns.
void BoardGameCardData::Map(JsonMapper& m) {
    m.ReadOnly("ID", ID);
    m("OverrideID", OverrideID);
    if (IsTableRow(m))
        Rewards = CardRewards(m.Source());
    else
        m("Rewards", Rewards);
}

void BoardGamePackData::Map(JsonMapper& m) {
    m.ReadOnly("ID", ID);
    MAP_FIELDS(m, OverrideID, IsMystery);
    if (IsTableRow(m))
        Rewards = PackRewards(m.Source());
    else
        m("Rewards", Rewards);
}

JSON_FIELDS(BoardCompleteReward, Level, Rewards)
JSON_FIELDS(BoardGameIncome, BoardGamePassingReward, BoardGameCardConfig, ItemPackDatas, BoardCompleteRewards)

namespace {

void RepairBoardGameIncome(std::optional<BoardGameIncome>& income) {
    if (!income)
        return;
    TakeOverrideIds(income->ItemPackDatas);
    TakeOverrideIds(income->BoardGameCardConfig);
}

} // namespace

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::BoardGameIncome, &RepairBoardGameIncome);
