/*
 * Builds the fixed JSON add-ons that go with some of the event types when an event is started by
 * hand. GetAddOnJson picks a builder by the type's number, and the builders put their rewards
 * together from Item and Badge. Nothing is read from outside or kept between calls, so the same
 * type gives the same data every time.
 */
#include "tools/debug/DebugEventAddOns.h"

#include "data/currency/CurrencyType.h"
#include "data/kinds/TlEventType.h"
#include "engine/json/Json.h"

#include <array>
#include <cstdint>

namespace {

using enum CurrencyType;

// The type is written as the enum's number, so renumbering CurrencyType changes this data.
Json Item(CurrencyType type, int64_t amount) {
    return Json::Object({{"Type", static_cast<int>(type)}, {"Amount", amount}});
}

// A badge is told apart by its ID, and its Amount stays 0.
Json Badge(int id) {
    return Json::Object({{"Type", static_cast<int>(AvatarBadge)}, {"ID", id}, {"Amount", 0}});
}

/// Ten rows of points and prizes.
Json SunnyDaysRows() {
    struct Row {
        int Coins, Energy, Points, TeamToken, Joined, SpinToken, ToolboxRegular;
    };
    // The values follow the order of the fields in Row, so a new field needs a column in all ten
    // rows. The third row, for instance, gives 100 energy, 10 points, 3 team tokens and 1 spin
    // token, and no coins.
    constexpr std::array<Row, 10> Rows{{{1'000'000, 0, 5, 1, 0, 0, 0},
                                        {1'000'000, 0, 10, 0, 1, 0, 0},
                                        {0, 100, 10, 3, 0, 1, 0},
                                        {2'000'000, 0, 20, 0, 2, 0, 0},
                                        {3'000'000, 50, 20, 0, 0, 0, 0},
                                        {3'000'000, 125, 20, 5, 0, 0, 1},
                                        {1'500'000, 0, 30, 0, 2, 0, 0},
                                        {0, 50, 30, 0, 0, 0, 2},
                                        {0, 0, 50, 30, 0, 2, 0},
                                        {15'000'000, 350, 50, 15, 0, 0, 3}}};
    Json rows = Json::Array();
    for (size_t at = 0; at < Rows.size(); ++at) {
        const Row& row = Rows[at];
        // IDs count from 1 while the array counts from 0. Coins is a list and stays in the entry
        // even when empty, and an Energy of 0 is written too, unlike the optional keys below.
        Json entry = Json::Object({{"ID", static_cast<int>(at) + 1},
                                   {"Chest", 0},
                                   {"Coins", row.Coins ? Json::Array({row.Coins}) : Json::Array()},
                                   {"Energy", row.Energy},
                                   {"Points", row.Points}});
        // A key that the row does not give stays out.
        for (const auto& [key, value] : {std::pair{"TeamToken", row.TeamToken},
                                         {"Joined", row.Joined},
                                         {"SpinToken", row.SpinToken},
                                         {"ToolboxRegular", row.ToolboxRegular}})
            if (value)
                entry.Set(key, value);
        rows.Add(std::move(entry));
    }
    return Json::Object({{"Datas", std::move(rows)}});
}

Json TieredTravel() {
    Json tiers = Json::Array();
    // Tier 1 has a goal of 7 and gives 5,000,000 coins, 20 energy and 10 team tokens. Tiers 2 to 4
    // are alike: a goal of 8 and twice those amounts. The gold chest is not scaled and stays at
    // one.
    for (int tier = 1; tier <= 4; ++tier) {
        const int64_t scale = tier == 1 ? 1 : 2;
        tiers.Add(Json::Object({{"ID", tier},
                                {"Goal", tier == 1 ? 7 : 8},
                                {"Items", Json::Array({Item(Coins, 5'000'000 * scale), Item(Energy, 20 * scale),
                                                       Item(ChestGold, 1), Item(TeamToken, 10 * scale)})}}));
    }
    return Json::Object({{"Duration", 360}, {"Rewards", std::move(tiers)}});
}

Json BoardGameGifts() {
    return Json::Object(
        {{"Gifts", Json::Array({Json::Object({{"RollOffset", 3}, {"Rewards", Json::Array({Item(Energy, 300)})}})})}});
}

Json BoardGameChests() {
    const auto chest = [](Json reward, int offset, std::optional<int> image) {
        Json entry =
            Json::Object({{"Rewards", Json::Array({std::move(reward)})}, {"RollOffset", offset}, {"LengthInSec", 300}});
        // The key is left out when there is no image, as for the third chest, and not written as
        // null or 0.
        if (image)
            entry.Set("ImageId", *image);
        return entry;
    };
    return Json::Object({{"Chests", Json::Array({chest(Item(Energy, 1), 3, 1), chest(Item(Energy, 25), 5, 2),
                                                 chest(Item(Coins, 2'000'000), 7, std::nullopt)})}});
}

Json FestivalExtras() {
    Json rewards = Json::Array();
    // The reward IDs are 1, 3, 5 and 10, with gaps, so they cannot be taken for positions in the
    // list.
    for (const auto& [id, item] : {std::pair{1, Item(Coins, 5'000'000)},
                                   {3, Item(Energy, 100)},
                                   {5, Item(Rolls, 3)},
                                   {10, Item(TeamToken, 100)}})
        rewards.Add(Json::Object({{"ID", id}, {"Items", Json::Array({item})}}));
    // The extra names SunnyDays as its own event type, which is a different number from the
    // FestivalExtra type that selects this builder.
    return Json::Object(
        {{"EventExtras", Json::Array({Json::Object({{"EventType", static_cast<int>(TlEventType::SunnyDays)},
                                                    {"Duration", 1800},
                                                    {"Rewards", std::move(rewards)}})})}});
}

/// Four locations of four buildings, two levels each, and the supplies that their toolboxes drop.
Json BuildingEventSetUp() {
    // The three loops give 4 x 4 x 2 = 32 rows, one for each level of each building in each
    // location.
    Json buildings = Json::Array();
    for (int location = 1; location <= 4; ++location)
        for (int building = 1; building <= 4; ++building)
            for (int level = 1; level <= 2; ++level) {
                // Runs from 100,000 for location 1, building 1, level 1 to 3,200,000 for location
                // 4, building 4, level 2. The LL suffix keeps the product in 64 bits.
                const int64_t coins = 100'000LL * location * building * level;
                // An odd sum of building and level gives team tokens, an even one energy, so the
                // two levels of a building differ: building 1 gives 10 energy at level 1 and 10
                // team tokens at level 2.
                Json second = (building + level) % 2 ? Item(TeamToken, 5 * level) : Item(Energy, 10 * level);
                buildings.Add(Json::Object({{"Level", level},
                                            {"Rewards", Json::Array({Item(Coins, coins), std::move(second)})},
                                            {"BuildingId", building},
                                            {"LocationId", location}}));
            }
    Json locations = Json::Array();
    constexpr std::array<int64_t, 4> LocationCoins{7'000'000, 12'000'000, 18'000'000, 25'000'000};
    // Energy rises by 200 per location: 150, 350, 550 and 750. Only the last location gives a gold
    // chest. LocationCoins is indexed from 0, hence the minus one, and needs an entry for every
    // location.
    for (int location = 1; location <= 4; ++location)
        locations.Add(Json::Object({{"Rewards", Json::Array({Item(Energy, 150 + 200 * (location - 1)),
                                                             Item(Coins, LocationCoins[location - 1]),
                                                             Item(location == 4 ? ChestGold : ChestSilver, 1)})},
                                    {"LocationId", location}}));
    // 173 rows: each supply of a location, weighted by the toolbox that drops it.
    Json supplies = Json::Array();
    for (int id = 1; id <= 173; ++id) {
        Json row = Json::Object({{"ID", id}});
        for (int box = 0; box < 5; ++box) {
            // The remainder plus one lies between 1 and 11, so no weight is ever 0. For id 1 and
            // box 0 it is 3 % 11 + 1 = 4.
            row.Set("Weight" + std::to_string(box), (id * (box + 3)) % 11 + 1);
            // Special is 1 where id plus box is a multiple of 17, as for id 17 with box 0 or id 16
            // with box 1. With five boxes in a row, at most one of them can be special.
            row.Set("Special" + std::to_string(box), (id + box) % 17 == 0 ? 1 : 0);
        }
        // Cycles through 1 to 12: id 12 gives supply 12 and id 13 starts again at 1.
        row.Set("SupplyId", (id - 1) % 12 + 1);
        // Integer division splits the 173 rows into four runs, so multiplying has to come before
        // dividing. Ids 1 to 44 fall to location 1, 45 to 87 to location 2, 88 to 130 to location
        // 3 and 131 to 173 to location 4.
        row.Set("LocationAt", (id - 1) * 4 / 173 + 1);
        supplies.Add(std::move(row));
    }
    // Each grand reward is energy, coins, one gold chest and one badge; only the amounts and the
    // badge's ID vary.
    const auto grand = [](int64_t energy, int64_t coins, int badge) {
        return Json::Array({Item(Energy, energy), Item(Coins, coins), Item(ChestGold, 1), Badge(badge)});
    };
    return Json::Object(
        {{"Theme", 2},
         {"Tickets", 35},
         {"GrandRewards", grand(1500, 50'000'000, 29)},
         {"BuildingRewards", std::move(buildings)},
         {"LocationRewards", std::move(locations)},
         {"SupplyDistribution", std::move(supplies)},
         {"ToolboxRequirements",
          Json::Array({Json::Object({{"Amount", 3}}), Json::Object({{"Amount", 10}}), Json::Object({{"Amount", 35}})})},
         {"MultipleGrandRewards",
          Json::Array({Json::Object({{"Level", 0}, {"Rewards", grand(1500, 75'000'000, 33)}}),
                       Json::Object({{"Level", 1}, {"Rewards", grand(3000, 100'000'000, 34)}})})}});
}

} // namespace

// Writes to json only when the type has an add-on and returns true; for any other number it
// returns false and leaves json as the caller had it.
bool DebugEventAddOnData::GetAddOnJson(int type, Json& json) {
    using enum TlEventType;
    switch (static_cast<TlEventType>(type)) {
    case SunnyDays: json = SunnyDaysRows(); return true;
    case Building: json = BuildingEventSetUp(); return true;
    // The four tiered travel types share one set of tiers.
    case TieredTravel1:
    case TieredTravel2:
    case TieredTravel3:
    case TieredTravel4: json = TieredTravel(); return true;
    case BoardGameGiftEvent: json = BoardGameGifts(); return true;
    case BoardGameChestEvent: json = BoardGameChests(); return true;
    case FestivalExtra: json = FestivalExtras(); return true;
    default: return false;
    }
}
