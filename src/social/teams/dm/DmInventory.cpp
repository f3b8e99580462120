/*
 * Reads and changes the amounts of supplies and bingo items held in the profile. Both kinds follow
 * the same pattern: reading copies the record into plain Held pairs, and adding edits the record
 * itself, creating it when absent. Giving away is adding a negative amount.
 */
#include "social/teams/dm/DmInventory.h"

#include "data/ProfileData.h"
#include "data/profile/BingoEventCache.h"
#include "data/profile/BuildingEventCache.h"

#include <algorithm>

std::vector<DmInventory::Held> DmInventory::Supplies(const ProfileData& profile) {
    std::vector<Held> held;
    if (profile.SupplyCacheData)
        for (const SimpleSupply& supply : profile.SupplyCacheData->Supplies)
            held.push_back({supply.Id, supply.Amount});
    return held;
}

// Searches a fresh copy of the list, so the result does not follow later changes. The first entry
// with the id decides.
int DmInventory::SupplyAmount(const ProfileData& profile, int id) {
    for (const Held& supply : Supplies(profile))
        if (supply.Id == id)
            return supply.Amount;
    return 0;
}

void DmInventory::AddSupply(ProfileData& profile, int id, int amount) {
    if (!profile.SupplyCacheData)
        profile.SupplyCacheData = std::make_shared<SupplyCache>();
    auto& supplies = profile.SupplyCacheData->Supplies;
    // Holding 3 and adding -5 leaves 0, not -2. The entry stays in the list at 0, so readers of
    // Supplies must expect empty amounts.
    if (auto held = std::ranges::find(supplies, id, &SimpleSupply::Id); held != supplies.end())
        held->Amount = std::max(held->Amount + amount, 0);
    else
        supplies.push_back({id, std::max(amount, 0)});
}

// Bingo items live in the profile's own bingo record.

std::vector<DmInventory::Held> DmInventory::BingoItems(const ProfileData& profile) {
    std::vector<Held> held;
    if (profile.BingoEventData)
        for (const SimpleBingoItem& item : profile.BingoEventData->Items)
            held.push_back({item.Id, item.Amount});
    return held;
}

int DmInventory::BingoItemAmount(const ProfileData& profile, int id) {
    for (const Held& item : BingoItems(profile))
        if (item.Id == id)
            return item.Amount;
    return 0;
}

// A first negative amount still creates an entry, held at 0.
void DmInventory::AddBingoItem(ProfileData& profile, int id, int amount) {
    if (!profile.BingoEventData)
        profile.BingoEventData = std::make_shared<BingoEventCache>(BingoEventCache::New());
    auto& items = profile.BingoEventData->Items;
    if (const auto found = std::ranges::find(items, id, &SimpleBingoItem::Id); found != items.end())
        found->Amount = std::max(found->Amount + amount, 0);
    else
        items.emplace_back(id, std::max(amount, 0));
}
