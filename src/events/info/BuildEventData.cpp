/*
 * Reads a row of the build event's rewards from JSON and turns it into an event reward, a toolbox
 * with the row's gifts as its contents.
 */
#include "events/info/BuildEventData.h"

#include "engine/json/JsonMapper.h"

void BuildEventData::Map(JsonMapper& m) {
    m(KeyId, ID);
    m(KeyAmount, Amount);
    m(KeyCoins, _coins);
    m(KeyEnergy, _energy);
    m(KeyChest, _chest);
    m(KeyShield, _shield);
    m(KeyGems, _gems);
}

EventReward BuildEventData::GetRewardByVillage(int) const {
    std::vector<PlayerCurrency> contents;
    // A chest of 2 with 500 coins, no energy and 30 shield minutes gives a silver chest, coins and
    // shield minutes, in that order.
    switch (_chest) {
    case 1: contents.push_back({CurrencyType::ChestBronze, 1}); break;
    case 2: contents.push_back({CurrencyType::ChestSilver, 1}); break;
    case 3: contents.push_back({CurrencyType::ChestGold, 1}); break;
    default: break;
    }
    if (_coins > 0)
        contents.push_back(PlayerCurrency::Coins(_coins));
    if (_energy > 0)
        contents.push_back(PlayerCurrency::Energy(_energy));
    if (_shield > 0)
        contents.push_back(PlayerCurrency::ShieldMinutes(_shield));
    return {.EventType = TlEventType::Build,
            .LootBox = LootBox{.Visual = PlayerCurrency::ToolBoxSpecial(1), .Currencies = std::move(contents)}};
}
