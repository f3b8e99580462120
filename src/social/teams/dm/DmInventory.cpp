#include "social/teams/dm/DmInventory.h"

#include "data/ProfileData.h"
#include "data/profile/BuildingEventCache.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <string_view>

namespace {

struct Place {
    std::string_view Record;
    std::string_view List;
};

constexpr Place BingoPlace{"BingoEventCache", "Items"};

std::vector<DmInventory::Held> HeldIn(const ProfileData& profile, Place place) {
    std::vector<DmInventory::Held> held;
    const auto saved = profile.RawRecords.find(place.Record);
    if (saved == profile.RawRecords.end() || !saved->second)
        return held;
    if (const Json& list = (*saved->second)[place.List]; list.IsArray())
        for (const Json& item : list.Items())
            held.push_back({item["Id"].TryInt(), item["Amount"].TryInt()});
    return held;
}

int AmountIn(const ProfileData& profile, Place place, int id) {
    for (const DmInventory::Held& item : HeldIn(profile, place))
        if (item.Id == id)
            return item.Amount;
    return 0;
}

void AddTo(ProfileData& profile, Place place, int id, int amount) {
    const auto saved = profile.RawRecords.find(place.Record);
    Json record = saved == profile.RawRecords.end() || !saved->second || !saved->second->IsObject() ? Json::Object()
                                                                                                    : *saved->second;
    Json list = record[place.List].IsArray() ? record[place.List] : Json::Array();
    bool found = false;
    for (Json& item : list.Items())
        if (!found && item["Id"].TryInt() == id) {
            item.Set("Amount", std::max(item["Amount"].TryInt() + amount, 0));
            found = true;
        }
    if (!found)
        list.Add(Json::Object({{"Id", id}, {"Amount", std::max(amount, 0)}}));
    record.Set(place.List, std::move(list));
    profile.RawRecords[std::string(place.Record)] = std::make_shared<const Json>(std::move(record));
}

} // namespace

std::vector<DmInventory::Held> DmInventory::Supplies(const ProfileData& profile) {
    std::vector<Held> held;
    if (profile.SupplyCacheData)
        for (const SimpleSupply& supply : profile.SupplyCacheData->Supplies)
            held.push_back({supply.Id, supply.Amount});
    return held;
}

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
    if (auto held = std::ranges::find(supplies, id, &SimpleSupply::Id); held != supplies.end())
        held->Amount = std::max(held->Amount + amount, 0);
    else
        supplies.push_back({id, std::max(amount, 0)});
}

std::vector<DmInventory::Held> DmInventory::BingoItems(const ProfileData& profile) {
    return HeldIn(profile, BingoPlace);
}

int DmInventory::BingoItemAmount(const ProfileData& profile, int id) {
    return AmountIn(profile, BingoPlace, id);
}

void DmInventory::AddBingoItem(ProfileData& profile, int id, int amount) {
    AddTo(profile, BingoPlace, id, amount);
}
