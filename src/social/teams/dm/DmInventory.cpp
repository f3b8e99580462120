#include "social/teams/dm/DmInventory.h"

#include "data/ProfileData.h"
#include "data/profile/BingoEventCache.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <string_view>

namespace {

struct Place {
    std::string_view Record;
    std::string_view List;
};

constexpr Place SupplyPlace{"SupplyCache", "Supplies"};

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
    return HeldIn(profile, SupplyPlace);
}

int DmInventory::SupplyAmount(const ProfileData& profile, int id) {
    return AmountIn(profile, SupplyPlace, id);
}

void DmInventory::AddSupply(ProfileData& profile, int id, int amount) {
    AddTo(profile, SupplyPlace, id, amount);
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

void DmInventory::AddBingoItem(ProfileData& profile, int id, int amount) {
    if (!profile.BingoEventData)
        profile.BingoEventData = std::make_shared<BingoEventCache>(BingoEventCache::New());
    auto& items = profile.BingoEventData->Items;
    if (const auto found = std::ranges::find(items, id, &SimpleBingoItem::Id); found != items.end())
        found->Amount = std::max(found->Amount + amount, 0);
    else
        items.emplace_back(id, std::max(amount, 0));
}
