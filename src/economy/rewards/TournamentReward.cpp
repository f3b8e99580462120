/*
 * Reads a tournament place's reward through the JSON mapper and fills its fields from prize table
 * items. `SetPrize` is meant to be called once per item on the same reward, so that the kinds
 * gather in one struct.
 */
#include "economy/rewards/TournamentReward.h"

#include "data/currency/CurrencyType.h"
#include "engine/json/JsonMapper.h"

void TournamentReward::Map(JsonMapper& m) {
    m("Coins", Coins);
    m("Energy", Energy);
    m("Experience", Experience);
    m("Toolbox", Toolbox);
    m.Declared("Chest", Chest);
    m("TeamToken", TeamToken);
    m("Rolls", Rolls);
}

// A field is replaced, not added to: with two items of one kind, the last one wins.
void TournamentReward::SetPrize(CurrencyType type, int64_t count, bool toolboxes) {
    switch (type) {
    case CurrencyType::Energy: Energy = static_cast<int>(count); break;
    // The chest kind is all that is kept; `count` plays no part for chests.
    case CurrencyType::ChestBronze: Chest = ChestType::BRONZE; break;
    case CurrencyType::ChestSilver: Chest = ChestType::SILVER; break;
    case CurrencyType::ChestGold: Chest = ChestType::GOLD; break;
    case CurrencyType::VipExperience: Experience = count; break;
    case CurrencyType::ToolBoxRegular:
    case CurrencyType::ToolBoxSpecial:
        if (toolboxes)
            Toolbox = count;
        break;
    case CurrencyType::TeamToken: TeamToken = count; break;
    default: break;
    }
}
