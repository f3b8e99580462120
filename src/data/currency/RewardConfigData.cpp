/*
 * Maps a stage's reward from JSON and turns its separate fields into a list of currency amounts,
 * coins first and the mystery box last.
 */
#include "data/currency/RewardConfigData.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(RewardConfigData, ID, Points, MinPoints, Joined, Energy, Experience, Chest, Coins, ToolboxRegular,
            TeamToken, Bucks, SpinToken, Rolls, MysteryBox)

std::vector<PlayerCurrency> RewardConfigData::ToPlayerCurrency() const {
    std::vector<PlayerCurrency> paid;
    // Each entry becomes an amount of its own, with no sum and no test for zero.
    for (const int64_t amount : Coins)
        paid.push_back(PlayerCurrency::Coins(amount));
    // The chest comparisons turn a kind into counts of 0 or 1: a `Chest` of 2 gives bronze 0,
    // silver 1, gold 0, and the filter keeps only the silver one. Any value outside 1 to 3 gives
    // no chest.
    for (const PlayerCurrency& amount :
         {PlayerCurrency::Energy(Energy), PlayerCurrency::VipExperience(Experience),
          PlayerCurrency::BronzeChest(Chest == 1), PlayerCurrency::SilverChest(Chest == 2),
          PlayerCurrency::GoldChest(Chest == 3), PlayerCurrency::ToolBoxRegular(ToolboxRegular),
          PlayerCurrency::TeamToken(TeamToken), PlayerCurrency::Bucks(Bucks), PlayerCurrency::SpinToken(SpinToken),
          PlayerCurrency::Rolls(Rolls)}) {
        if (amount.Count > 0)
            paid.push_back(amount);
    }
    if (!MysteryBox.empty())
        paid.push_back(PlayerCurrency::MysteryBox(MysteryBox));
    return paid;
}
