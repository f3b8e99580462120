/*
 * Opens the building event's toolboxes and turns them into supplies in the player's stock. For
 * each toolbox a claim raises a saved counter, works out how far the player has built, lists the
 * supplies that may come, turns their weights into ranges, lets the counter add a special supply
 * and then draws from the ranges. The generator and the total weight are shared members, so the
 * ranges must be built before a draw. Toolboxes from the waiting list take the same path, but
 * report only once something was given, and otherwise go back to the list.
 */
#include "events/buildingevent/ToolboxService.h"

#include "core/time/ServerTime.h"
#include "data/Library.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "events/buildingevent/BuildingEventService.h"
#include "events/buildingevent/toolbox/ToolboxControllers.h"
#include "events/core/EventService.h"
#include "net/telemetry/EventQueue.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

REGISTER_SERVICE(ToolboxService);

// The subtractive generator.

SubtractiveRandom::SubtractiveRandom(int seed) {
    // The absolute value of INT_MIN does not fit in an int, so INT_MAX stands in for it. The sign
    // is lost: 5 and -5 give the same sequence.
    const int subtraction = seed == INT_MIN ? INT_MAX : std::abs(seed);
    int mj = 161803398 - subtraction;
    _seeds[55] = mj;
    int mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each slot from 1 to 54 once, in the
        // order 21, 42, 8, 29 and so on. Slot 55 is already filled and slot 0 stays unused.
        const int ii = 21 * i % 55;
        _seeds[ii] = mk;
        mk = mj - mk;
        if (mk < 0)
            mk += INT_MAX;
        mj = _seeds[ii];
    }
    // Four passes mix the table. Each slot loses the value of the slot 31 places on, wrapping
    // after 55: slot 1 uses slot 32, slot 25 uses slot 1. Another number of passes would change
    // the sequence of a given seed.
    for (int k = 1; k < 5; ++k)
        for (int i = 1; i < 56; ++i) {
            _seeds[i] -= _seeds[1 + (i + 30) % 55];
            if (_seeds[i] < 0)
                _seeds[i] += INT_MAX;
        }
}

double SubtractiveRandom::Sample() {
    // Both cursors wrap from 55 to 1, past the unused slot 0. The first call reads slots 1 and 22,
    // and as they step together they keep that distance around the ring.
    if (++_next >= 56)
        _next = 1;
    if (++_nextPrevious >= 56)
        _nextPrevious = 1;
    int value = _seeds[_next] - _seeds[_nextPrevious];
    // Keeps the value below INT_MAX and so the result below 1, which Next needs in order not to
    // return its upper bound.
    if (value == INT_MAX)
        --value;
    if (value < 0)
        value += INT_MAX;
    _seeds[_next] = value;
    return value * (1.0 / INT_MAX);
}

int SubtractiveRandom::Next(int min, int max) {
    // An empty range uses up no number, so the sequence does not move on.
    if (max <= min)
        return min;
    // The span is taken in 64 bits because it can exceed an int when `min` is negative. For 0 to
    // 9, a sample of 0.5 gives 4.
    return static_cast<int>(Sample() * (static_cast<int64_t>(max) - min)) + min;
}

// Toolboxes.

void ToolboxService::Initialize() {
    // What changes the event's state may let a toolbox that gave nothing give something now.
    _signal->Subscribe<BuildingEventStatusChangedSignal>(this, [this](const auto&) { _holdUnclaimed = false; });
    _signal->Subscribe<BuildingEventDataReset>(this, [this](const auto&) { _holdUnclaimed = false; });
}

int ToolboxService::SuppliesPerToolbox(ToolboxType type) {
    switch (type) {
    case ToolboxType::Basic: return 4;
    case ToolboxType::Special: return 6;
    // Any other type draws nothing, though the counter may still add its supply.
    default: return 0;
    }
}

namespace {

void AddOne(std::vector<SimpleSupply>& supplies, int id, int amount = 1) {
    if (auto entry = std::ranges::find(supplies, id, &SimpleSupply::Id); entry != supplies.end())
        entry->Amount += amount;
    else
        supplies.push_back({id, amount});
}

} // namespace

bool ToolboxService::ClaimToolboxSupplies(ToolboxType type, int amount, std::vector<SimpleSupply>* allClaimedSupplies) {
    // Tests only that the claim could run. A claim whose toolboxes gave nothing holds false, which
    // still counts as a value here.
    return Claim(type, amount, allClaimedSupplies, false).has_value();
}

bool ToolboxService::ClaimWaitingToolboxSupplies(const ToolboxData& toolbox,
                                                 std::vector<SimpleSupply>* allClaimedSupplies) {
    // Missing progress and an empty result are treated alike: the toolbox goes back.
    if (Claim(toolbox.Type, toolbox.Amount, allClaimedSupplies, true).value_or(false))
        return true;
    ReturnUnclaimed(toolbox);
    return false;
}

std::optional<bool> ToolboxService::Claim(ToolboxType type, int amount, std::vector<SimpleSupply>* allClaimedSupplies,
                                          bool untilGiven) {
    BuildingEventCache* cache = _buildingEvent->Cache();
    if (!cache)
        return std::nullopt;
    // The millisecond within the current second, so the seed lies between 0 and 999.
    const int64_t milliseconds = ServerTime::DeviceNow().Ticks() / TimeSpan::TicksPerMillisecond % 1000;
    _randomizer.emplace(SeedOverride.value_or(static_cast<int>(milliseconds)));
    // Kept from before the loop, so that a waiting claim that gives nothing can put the counter
    // back.
    const int counted = cache->ToolboxAmount;
    bool gave = false;
    std::vector<std::vector<SimpleSupply>> opened;
    for (int toolbox = 0; toolbox < amount; ++toolbox) {
        // Raised before the special supply is tried, so a toolbox counts towards the one it may
        // give itself.
        ++cache->ToolboxAmount;
        std::vector<SimpleSupply> reserved;
        std::vector<int> possible;
        std::vector<SupplyDropChance> chances;
        std::vector<SimpleSupply> supplies;
        SupplyLocationData data;
        // A toolbox skipped here sends no signal and no telemetry, but its step on the counter
        // stays unless the whole claim is undone below.
        if (!GetSupplyLocationData(reserved, data) || !GetAllPossibleSupplies(&possible, data, false))
            continue;
        GetSupplyDropChances(data, possible, chances);
        TryGivePremiumSupply(data, possible, supplies);
        // Without a chance to draw from the toolbox gives only what the premium counter added.
        if (!chances.empty())
            for (int draw = 0; draw < SuppliesPerToolbox(type); ++draw) {
                const int id = GetCorrectSupply(chances);
                AddOne(supplies, id);
                if (allClaimedSupplies)
                    AddOne(*allClaimedSupplies, id);
            }
        GiveSupplies(supplies);
        gave = gave || !supplies.empty();
        // Whether anything was given is known only after the last toolbox, so a waiting claim
        // holds its reports back until then.
        if (untilGiven)
            opened.push_back(std::move(supplies));
        else
            Redeemed(supplies);
    }
    if (untilGiven && !gave) {
        // Nothing was drawn, so the premium counter gave nothing either: the toolboxes go back as they came.
        cache->ToolboxAmount = counted;
        return false;
    }
    // One toolbox that gave is enough: the others that reached the draw are reported too, even
    // with an empty list.
    for (const std::vector<SimpleSupply>& supplies : opened)
        Redeemed(supplies);
    return gave;
}

void ToolboxService::Redeemed(const std::vector<SimpleSupply>& supplies) {
    _signal->Fire<ToolboxClaimedSignal>();
    _signal->Fire<BuildingEventStatusChangedSignal>();
    _eventQueue->Enqueue("building-event-toolbox-redeemed",
                         Json::Object({{"supplies-redeemed", SupplyListToString(supplies)}}));
}

// Only opens a window; no supplies are given and the counter is not touched here.
void ToolboxService::ClaimToolBox(ToolboxType type, int amount, bool found) {
    const ToolboxData toolbox{.Type = type, .Amount = amount};
    if (found)
        _orchestrator->Open<ToolboxFoundController>(toolbox);
    else
        _orchestrator->Open<ToolboxClaimController>(toolbox);
}

bool ToolboxService::ShowUnclaimedToolboxes() {
    const auto unclaimed = _library->Get<UnclaimedToolboxCache>();
    if (_holdUnclaimed || !_events->IsEventActive(TlEventType::Building) || !unclaimed || unclaimed->Toolboxes.empty())
        return false;
    // A copy, since after the erase a reference to the front would no longer name this toolbox.
    const ToolboxData first = unclaimed->Toolboxes.front();
    unclaimed->Toolboxes.erase(unclaimed->Toolboxes.begin());
    _orchestrator->Open<ToolboxClaimController>(UnclaimedToolbox{first});
    return true;
}

void ToolboxService::ReturnUnclaimed(const ToolboxData& toolbox) {
    if (const auto unclaimed = _library->Get<UnclaimedToolboxCache>()) {
        unclaimed->Toolboxes.insert(unclaimed->Toolboxes.begin(), toolbox);
        // The flag survives because a claim that gave nothing fires no status signal, which would
        // clear it through the handler in Initialize.
        _holdUnclaimed = true;
    }
}

void ToolboxService::GiveSupplies(const std::vector<SimpleSupply>& supplies) {
    SupplyCache* stock = _buildingEvent->Supplies();
    if (!stock)
        return;
    for (const SimpleSupply& supply : supplies)
        AddOne(stock->Supplies, supply.Id, supply.Amount);
}

bool ToolboxService::GetAllPossibleSupplies(std::vector<int>* supplyIds, const SupplyLocationData& data,
                                            bool allPremium) const {
    if (!supplyIds)
        return false;
    for (const auto& location : _buildingEvent->LocationConfig()) {
        if (_buildingEvent->CheckIfLocationLocked(location))
            continue;
        // Level 2 needs count only up to the advanced location. With that at 2, locations 1 and 2
        // add the supplies of levels up to 2, and location 3 those of levels up to 1.
        const int limit = location.ID <= data.AdvancedLocationId || allPremium ? 2 : 1;
        for (const auto& row : _buildingEvent->BuildingConfig()) {
            if (row.Building.Location != location.ID || row.Building.Level > limit)
                continue;
            for (const SimpleSupply& need : row.RequiredSupplies)
                if (std::ranges::find(*supplyIds, need.Id) == supplyIds->end())
                    supplyIds->push_back(need.Id);
        }
    }
    // Ids that the caller had already put in the list count as well.
    return !supplyIds->empty();
}

bool ToolboxService::GetSupplyLocationData(std::vector<SimpleSupply>& usedSupplies, SupplyLocationData& data) const {
    const BuildingEventCache* cache = _buildingEvent->Cache();
    if (!cache)
        return false;
    int current = 0;
    int advanced = 0;
    for (const auto& location : _buildingEvent->LocationConfig()) {
        // The first locked location ends the search, so the configuration must list locations in
        // the order they unlock.
        if (_buildingEvent->CheckIfLocationLocked(location))
            break;
        current = location.ID;
        if (IsAdvancedLocationUnlocked(location))
            advanced = location.ID;
    }
    int built = 0;
    int advancedBuilt = 0;
    const int locations = static_cast<int>(_buildingEvent->LocationConfig().size());
    for (const auto& saved : cache->LocationDatas) {
        if (saved.LocationId == current) {
            const auto& buildings = saved.BuildingStatuses;
            for (size_t index = 0; index < buildings.size(); ++index) {
                // Counts an unbroken run from the first building. An upgraded building reserves
                // nothing; one of the first three may also count through stock that is not yet
                // reserved. If the first is upgraded, the second covered by stock and the third
                // neither, the result is 2.
                const bool counts =
                    buildings[index].UpgradedLevel > 0 ||
                    (index <= 2 && HasSuppliesForBuilding(usedSupplies, saved.LocationId, buildings[index]));
                if (!counts)
                    break;
                ++built;
            }
        }
        if (saved.LocationId == advanced) {
            // Here gaps are allowed, and the reservations made for the current location still
            // hold, so one supply is not counted for two buildings.
            for (const auto& building : saved.BuildingStatuses)
                advancedBuilt +=
                    building.UpgradedLevel > 1 || HasSuppliesForBuilding(usedSupplies, saved.LocationId, building);
            // A finished location hands over to the next with a count of zero: with 3 locations
            // and all buildings of location 1 done, this becomes location 2 with 0. At the last
            // location the full count stays.
            if (advanced < locations && advancedBuilt == static_cast<int>(saved.BuildingStatuses.size())) {
                ++advanced;
                advancedBuilt = 0;
            }
        }
    }
    const BuildingEventAddOnData* addOn =
        _events->GetAdditionalDataTyped<BuildingEventAddOnData>(TlEventType::Building);
    // The event's own table replaces the library's as a whole; the two are not merged.
    std::vector<SupplyDistributionData> distribution;
    if (addOn && !addOn->SupplyDistributionDatas.empty())
        distribution = addOn->SupplyDistributionDatas;
    else
        for (const auto& row : _library->GetAll<SupplyDistributionData>())
            distribution.push_back(*row);
    data = {.LocationId = current,
            .BuildingsBuild = built,
            .AdvancedLocationId = advanced,
            .AdvancedBuildingsBuild = advancedBuilt,
            .Distribution = std::move(distribution)};
    return true;
}

int ToolboxService::DistributionValue(int id, const SupplyLocationData& data, bool isPremium, bool special) const {
    const int location = isPremium ? data.AdvancedLocationId : data.LocationId;
    const int index = isPremium ? data.AdvancedBuildingsBuild : data.BuildingsBuild;
    for (const SupplyDistributionData& row : data.Distribution) {
        if (row.SupplyId != id || row.LocationAt != location)
            continue;
        const std::vector<int>& values = special ? row.Special : row.Weights;
        // The number of finished buildings is the index: with 2 built, the third value applies. A
        // row too short for it is passed over.
        if (index >= 0 && index < static_cast<int>(values.size()))
            return values[index];
    }
    if (special)
        return 0;
    // Without a usable row an ordinary supply can still be drawn, with weight 5, while a premium
    // one gets 0 and drops out of the chances.
    return isPremium ? DEFAULT_PREMIUM_SUPPLY_WEIGHT : DEFAULT_SUPPLY_WEIGHT;
}

int ToolboxService::GetSupplyWeight(int id, const SupplyLocationData& data, bool isPremium) const {
    return DistributionValue(id, data, isPremium, false);
}

int ToolboxService::GetSupplySpecial(int id, const SupplyLocationData& data, bool isPremium) const {
    return DistributionValue(id, data, isPremium, true);
}

void ToolboxService::GetSupplyDropChances(const SupplyLocationData& data, const std::vector<int>& supplyIds,
                                          std::vector<SupplyDropChance>& chances) {
    int sum = 0;
    for (const int id : supplyIds) {
        const bool premium = IsPremiumSupply(id);
        const int weight = GetSupplyWeight(id, data, premium);
        // A supply with a special amount comes through the counter in TryGivePremiumSupply, not
        // through the weighted draw.
        if (weight == 0 || GetSupplySpecial(id, data, premium) != 0)
            continue;
        // Ranges exclude their lower end and include the upper: weights 5 and 3 give 0 to 5 and 5
        // to 8, with a total of 8. The sum starts at 0, so `chances` should come in empty.
        chances.push_back({id, sum, sum + weight});
        sum += weight;
    }
    _totalProbabilityWeight = sum;
}

bool ToolboxService::TryGivePremiumSupply(const SupplyLocationData& data, const std::vector<int>& possibleSupplies,
                                          std::vector<SimpleSupply>& supplies) {
    std::vector<SpecialSupply> candidates;
    for (const int id : possibleSupplies) {
        if (std::ranges::find(candidates, id, &SpecialSupply::Id) != candidates.end())
            continue;
        if (const int special = GetSupplySpecial(id, data, IsPremiumSupply(id)); special != 0)
            candidates.push_back({id, special});
    }
    BuildingEventCache* cache = _buildingEvent->Cache();
    if (candidates.empty() || !cache)
        return false;
    if (!_randomizer)
        _randomizer.emplace(SeedOverride.value_or(0));
    // The pick comes before the counter is tested, so a number is used up even when nothing is
    // given.
    const SpecialSupply picked = candidates[_randomizer->Next(0, static_cast<int>(candidates.size()))];
    if (cache->ToolboxAmount < picked.SpecialAmount)
        return false;
    // The surplus stays for later toolboxes: with 12 counted and an amount of 10, the supply is
    // given and 2 remain.
    cache->ToolboxAmount -= picked.SpecialAmount;
    supplies.push_back({picked.Id, 1});
    return true;
}

int ToolboxService::GetCorrectSupply(const std::vector<SupplyDropChance>& chances) {
    if (chances.empty())
        return -1;
    // Serves a call made before any claim; later calls go on with the generator of the last claim.
    if (!_randomizer)
        _randomizer.emplace(SeedOverride.value_or(0));
    // For a total of 8 the roll runs from 0 to 8. Rolls 1 to 5 fall to a first weight of 5 and 6
    // to 8 to a second of 3; 0 lies in no range and goes to the first entry below.
    const int roll = _randomizer->Next(0, _totalProbabilityWeight + 1);
    for (const SupplyDropChance& chance : chances)
        if (chance.MinProbability < roll && roll <= chance.MaxProbability)
            return chance.Id;
    return chances.front().Id;
}

bool ToolboxService::IsAdvancedLocationUnlocked(const BuildingEventLocationData& location) const {
    const BuildingEventCache* cache = _buildingEvent->Cache();
    if (!cache || cache->LocationDatas.empty())
        return false;
    // The location before this one decides: location 3 opens its advanced stage when every saved
    // building of location 2 has an upgraded level of at least 2.
    for (const auto& saved : cache->LocationDatas)
        if (saved.LocationId + 1 == location.ID)
            return std::ranges::all_of(saved.BuildingStatuses,
                                       [](const auto& building) { return building.UpgradedLevel >= 2; });
    return std::ranges::all_of(cache->LocationDatas.front().BuildingStatuses,
                               [](const auto& building) { return building.Level >= 2; });
}

bool ToolboxService::HasSuppliesForBuilding(std::vector<SimpleSupply>& usedSupplies, int locationId,
                                            const BuildingEventCache::BuildingData& status) const {
    BuildingEventBuildingData row;
    if (!_buildingEvent->TryGetBuildingData({locationId, status.BuildingId, status.Level}, row))
        return false;
    // What is already reserved is added to the need before the check. If 3 of a supply are
    // reserved and this building takes 2, the check asks for 5.
    std::vector<SimpleSupply> needed = row.RequiredSupplies;
    for (SimpleSupply& need : needed)
        if (const auto used = std::ranges::find(usedSupplies, need.Id, &SimpleSupply::Id); used != usedSupplies.end())
            need.Amount += used->Amount;
    if (!_buildingEvent->HasEnoughSupplies(needed))
        return false;
    // Reserved only after the check succeeds, so a building that falls short leaves the list
    // unchanged for the next.
    for (const SimpleSupply& need : row.RequiredSupplies)
        AddOne(usedSupplies, need.Id, need.Amount);
    return true;
}

bool ToolboxService::IsPremiumSupply(int id) const {
    const auto row = _library->GetById<SupplyData>(id);
    // An id without a row counts as ordinary.
    return row && row->Type == SupplyType::Premium;
}

std::string ToolboxService::SupplyListToString(const std::vector<SimpleSupply>& supplies) {
    std::string text;
    for (const SimpleSupply& supply : supplies)
        for (int count = 0; count < supply.Amount; ++count)
            text += (text.empty() ? "" : ", ") + std::to_string(supply.Id);
    return text;
}
