// The prices, checks, counts and lists of the village's units.
#include "game/village/UnitUpgradeService.h"

#include "assets/holders/AssetBundlePreloadService.h"
#include "commerce/shop/CommerceService.h"
#include "data/Library.h"
#include "data/configs/ConfigWrapper.h"
#include "data/currency/Currencies.h"
#include "data/profile/AdRecords.h"
#include "data/profile/Upgrades.h"
#include "data/records/VillageConstData.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/settings/GameSettings.h"
#include "net/config/ConfigService.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Counts the steps with a real price: costs of 100, 200 and 0 give 2.
int PositiveSteps(const UnitConstData& unit) {
    return static_cast<int>(std::ranges::count_if(unit.Costs, [](int64_t cost) { return cost > 0; }));
}

// Unlike PositiveSteps, this counts negative costs too: 100, -1 and 0 give 2 here and 1 there.
int NonZeroSteps(const UnitConstData& unit) {
    return static_cast<int>(std::ranges::count_if(unit.Costs, [](int64_t cost) { return cost != 0; }));
}

/// Rounds in single precision, halves to even, as every village price does.
int64_t RoundFloat(float value) {
    // 2.5 becomes 2 and 3.5 becomes 4. A float holds every whole number only up to 16,777,216, so
    // larger prices may move to a neighbour; a change to double would alter them.
    return static_cast<int64_t>(std::nearbyint(value));
}

} // namespace

std::shared_ptr<VillageConstData> UnitUpgradeService::CostRow(int villageLevel) const {
    // Null when the table has no rows at all, so callers must check.
    return _library->Count<VillageConstData>() > 0 ? _library->Get<VillageConstData>(villageLevel, true) : nullptr;
}

int UnitUpgradeService::CyclicIndex(int villageLevel) const {
    const int count = _settings->LevelCount;
    // A LevelCount of 0 leaves the level as it is, and -1 sends every level to row 0. Otherwise
    // the levels wrap: with 40, level 43 gives 3.
    return count == 0 ? villageLevel : count == -1 ? 0 : villageLevel % count;
}

std::shared_ptr<VillageConstData> UnitUpgradeService::CyclicRow() const {
    const auto upgrades = _library->Get<Upgrades>();
    if (!upgrades)
        return nullptr;
    const int index = CyclicIndex(upgrades->VillageLevel);
    // The index can still lie past the table, for instance when LevelCount is 0 and the level is
    // used unwrapped. The answer is then null.
    return index >= 0 && index < _library->Count<VillageConstData>() ? _library->Get<VillageConstData>(index, false)
                                                                     : nullptr;
}

std::pair<int64_t, bool> UnitUpgradeService::GetUpgradeCostsWithMultiplier(int64_t amount) const {
    const auto upgrades = _library->Get<Upgrades>();
    // Without a saved village the level is 0, which leaves the amount unchanged.
    return GetUpgradeCostsWithMultiplier(upgrades ? upgrades->VillageLevel : 0, amount);
}

std::pair<int64_t, bool> UnitUpgradeService::GetUpgradeCostsWithMultiplier(int villageLevel, int64_t amount) const {
    const auto config = _config->GetUpgradeCostsConfig();
    // The flag tells whether a coefficient was applied. Here the amount passes through unscaled.
    if (villageLevel == 0 || !config || config->IsEmpty())
        return {amount, false};
    double coefficient = config->DefaultCoef;
    if (config->CoefByLevel && !config->CoefByLevel->empty()) {
        const auto& list = *config->CoefByLevel;
        const auto match = std::ranges::find(list, villageLevel, &ConfigWrapper::UpgradeCostConfig::VillageLevel);
        // An entry for exactly this level goes before the default. With a coefficient of 1.25, an
        // amount of 1010 comes to 1262.5 and is rounded to 1262.
        if (match != list.end())
            return {RoundFloat(static_cast<float>(amount) * static_cast<float>(match->Coef)), true};
    }
    // A default of zero or less means no coefficient, not a free upgrade.
    if (coefficient <= 0)
        return {amount, false};
    return {RoundFloat(static_cast<float>(amount) * static_cast<float>(coefficient)), true};
}

std::optional<PlayerCurrency> UnitUpgradeService::GetUpgradeCost(int unitIndex) const {
    const auto base = _commerce->GetUnitUpgradeCost(unitIndex);
    if (!base)
        return std::nullopt;
    // The commerce price is only the base; the coefficient of the player's village level goes on
    // top.
    return PlayerCurrency::Coins(GetUpgradeCostsWithMultiplier(base->Count).first);
}

std::optional<PlayerCurrency> UnitUpgradeService::GetRepairCost(int unitIndex) const {
    const auto base = _commerce->GetUnitRepairCost(unitIndex);
    if (!base)
        return std::nullopt;
    return PlayerCurrency::Coins(GetUpgradeCostsWithMultiplier(base->Count).first);
}

std::optional<PlayerCurrency> UnitUpgradeService::GetAdRepairCost(int unitIndex) const {
    // The discount is taken off the repair price after its coefficient and rounding, so this price
    // is rounded twice.
    const auto repair = GetRepairCost(unitIndex);
    const auto upgrades = _library->Get<Upgrades>();
    if (!repair || !upgrades)
        return std::nullopt;
    int discount = 0;
    if (_library->Count<AdRepairConstData>() > 0)
        discount = std::clamp(_library->Get<AdRepairConstData>(upgrades->VillageLevel, true)->Discount, 0, 100);
    // A repair of 250 with a discount of 15 comes to 212.5 and is rounded to 212.
    return PlayerCurrency::Coins(
        RoundFloat(static_cast<float>(repair->Count) * static_cast<float>(100 - discount) / 100.0f));
}

std::optional<PlayerCurrency> UnitUpgradeService::GetUpgradeCost(int villageID, UnitID unit) const {
    const auto row = CostRow(villageID);
    if (!row || unit.ID < 0 || unit.ID >= std::ssize(row->Units))
        return std::nullopt;
    const std::vector<int64_t>& costs = row->Units[unit.ID].Costs;
    // A cost of zero marks a step that cannot be bought, so the answer is no price rather than a
    // price of 0.
    if (unit.Upgrade < 0 || unit.Upgrade >= std::ssize(costs) || costs[unit.Upgrade] == 0)
        return std::nullopt;
    return PlayerCurrency::Coins(GetUpgradeCostsWithMultiplier(costs[unit.Upgrade]).first);
}

std::optional<PlayerCurrency> UnitUpgradeService::GetUpgradeCost(const VillageUnitID& unit) const {
    return GetUpgradeCost(unit.VillageID, UnitID{unit.UnitID, unit.Upgrade});
}

std::optional<PlayerCurrency> UnitUpgradeService::GetUpgradeCost(int villageID,
                                                                 const std::vector<UnitID>& units) const {
    const auto row = CostRow(villageID);
    if (!row)
        return std::nullopt;
    int64_t total = 0;
    // Each step is scaled and rounded before it is added. At 1.25, two steps of 10 cost 12 each
    // and 24 together, not 25. Steps outside the table are skipped, and an empty list gives 0
    // coins.
    for (const UnitID& unit : units) {
        if (unit.ID < 0 || unit.ID >= std::ssize(row->Units))
            continue;
        const std::vector<int64_t>& costs = row->Units[unit.ID].Costs;
        if (unit.Upgrade >= 0 && unit.Upgrade < std::ssize(costs))
            total += GetUpgradeCostsWithMultiplier(villageID, costs[unit.Upgrade]).first;
    }
    return PlayerCurrency::Coins(total);
}

std::optional<PlayerCurrency> UnitUpgradeService::GetRepairCost(int /*villageID*/,
                                                                const std::vector<UnitID>& units) const {
    if (!_library->Get<Upgrades>())
        return std::nullopt;
    // One rule for the total and for the charge, so that the price shown is the price paid.
    int64_t total = 0;
    for (const UnitID& unit : units) {
        // Upgrade holds the unit's level here, as GetRepairableUnits fills it in; below 1 nothing
        // is built, so nothing is charged.
        if (unit.Upgrade < 1)
            continue;
        const auto price = GetRepairCost(unit.ID);
        // One unit without a price voids the whole total, since a partial sum would be too low.
        if (!price)
            return std::nullopt;
        total += price->Count;
    }
    return PlayerCurrency::Coins(total);
}

int64_t UnitUpgradeService::GetAllVillageCost(int villageLevel) const {
    const auto row = CostRow(villageLevel);
    if (!row)
        return 0;
    int64_t total = 0;
    // Negative costs count as 0, so they cannot lower the total.
    for (const UnitConstData& unit : row->Units)
        for (const int64_t cost : unit.Costs)
            total += std::max<int64_t>(cost, 0);
    // The coefficient is applied once, to the sum, so the result can differ slightly from adding
    // up single steps: two steps of 10 at 1.25 give 25 here.
    return GetUpgradeCostsWithMultiplier(villageLevel, total).first;
}

std::optional<PlayerCurrency> UnitUpgradeService::GetFullVillageCost(int villageLevel) const {
    std::vector<UnitID> steps;
    if (!GetAllUnits(steps))
        return std::nullopt;
    return GetUpgradeCost(villageLevel, steps);
}

std::optional<PlayerCurrency> UnitUpgradeService::GetVillageFinishCost() const {
    const auto upgrades = _library->Get<Upgrades>();
    std::vector<UnitID> steps;
    // A village with no steps left has no finishing price, which callers can tell apart from a
    // price of 0.
    if (!upgrades || GetUpgradableUnits(steps) == 0)
        return std::nullopt;
    return GetUpgradeCost(upgrades->VillageLevel, steps);
}

bool UnitUpgradeService::CanUpgradeSingleUnit(int unitId) const {
    const auto upgrades = _library->Get<Upgrades>();
    // A damaged unit has to be repaired before it can go up a level.
    if (!upgrades || unitId < 0 || unitId >= std::ssize(upgrades->Units) || upgrades->Units[unitId].Damaged)
        return false;
    // The level doubles as the index of the next step: at level 2 the price is that of costs[2],
    // the third step. Past the last step there is no price, and the answer is false.
    const auto price = GetUpgradeCost(upgrades->VillageLevel, UnitID{unitId, upgrades->Units[unitId].Level});
    return price && _currencies->CanWithdraw(*price);
}

bool UnitUpgradeService::CanRepairSingleUnit(int unitId) const {
    const auto upgrades = _library->Get<Upgrades>();
    // The reverse of the check in CanUpgradeSingleUnit: only a damaged unit has something to
    // repair.
    if (!upgrades || unitId < 0 || unitId >= std::ssize(upgrades->Units) || !upgrades->Units[unitId].Damaged)
        return false;
    const auto price = GetRepairCost(unitId);
    return price && _currencies->CanWithdraw(*price);
}

bool UnitUpgradeService::CanAffordUnitAdsRepair(int unitIndex) const {
    // Looks at the price and the balance only; damage and earlier use of an ad are separate
    // questions.
    const auto price = GetAdRepairCost(unitIndex);
    return price && _currencies->CanWithdraw(*price);
}

bool UnitUpgradeService::HasAlreadyUsedAdsRepair(int unitIndex) const {
    const auto used = _library->Get<AdsRepairData>();
    // No record means that no ad repair has been used.
    return used && std::ranges::count(used->UsedTimes, unitIndex, &AdsRepair::Id) > 0;
}

bool UnitUpgradeService::CanUseMassUpgrade() const {
    return _currencies->GetCount(CurrencyType::Tickets) > 0;
}

bool UnitUpgradeService::IsMaxUpgrade(int villageID, UnitID unit) const {
    const auto row = CostRow(villageID);
    // An unknown village or unit counts as finished, so no further step is offered for it.
    if (!row)
        return true;
    if (unit.ID < 0 || unit.ID >= std::ssize(row->Units))
        return true;
    // With costs of 100, 200 and 0 the unit is finished at Upgrade 2.
    return unit.Upgrade == PositiveSteps(row->Units[unit.ID]);
}

bool UnitUpgradeService::VillageMaxedOut() const {
    const auto upgrades = _library->Get<Upgrades>();
    const auto row = CyclicRow();
    // The row has to be checked here: without it the maximum would be 0, and any village would
    // pass as finished.
    if (!upgrades || !row)
        return false;
    return GetCurrentUpgradeCount() >= GetMaxUpgradeCount();
}

int UnitUpgradeService::GetAvailableUpgradeAndFixCount() const {
    const auto upgrades = _library->Get<Upgrades>();
    const auto row = CyclicRow();
    if (!upgrades || !row)
        return 0;
    int count = 0;
    // The table and the save may list different numbers of units; the shorter one sets the limit,
    // so neither is read past its end.
    const int units = static_cast<int>(std::min(row->Units.size(), upgrades->Units.size()));
    for (int index = 0; index < units; ++index) {
        const UnitState& unit = upgrades->Units[index];
        std::optional<PlayerCurrency> price;
        // A damaged unit is counted for its repair, never for its next step as well.
        if (unit.Damaged)
            price = GetRepairCost(index);
        else if (unit.Level < std::ssize(row->Units[index].Costs))
            price = GetUpgradeCost(upgrades->VillageLevel, UnitID{index, unit.Level});
        // Each unit is held against the full balance on its own: with 100 coins, two units at 80
        // both count, though only one can be paid for.
        if (price && price->Count > 0 && _currencies->CanWithdraw(*price))
            ++count;
    }
    return count;
}

int UnitUpgradeService::GetCurrentUpgradeCount() const {
    const auto upgrades = _library->Get<Upgrades>();
    // -1 tells a missing save apart from a village with nothing built, which gives 0.
    if (!upgrades)
        return -1;
    int levels = 0;
    for (const UnitState& unit : upgrades->Units)
        levels += unit.Level;
    return levels;
}

int UnitUpgradeService::GetMaxUpgradeCount() const {
    const auto row = CyclicRow();
    if (!row)
        return 0;
    int steps = 0;
    for (const UnitConstData& unit : row->Units)
        steps += NonZeroSteps(unit);
    return steps;
}

bool UnitUpgradeService::GetUnblockWhileUpgrading(const std::vector<UnitState>& units,
                                                  const std::vector<UnitConstData>& rows) {
    int levels = 0;
    int steps = 0;
    for (const UnitState& unit : units)
        levels += unit.Level;
    for (const UnitConstData& unit : rows)
        steps += NonZeroSteps(unit);
    // True while more than one step is left. With 10 steps, 8 levels built give true and 9 give
    // false.
    return levels < steps - 1;
}

int UnitUpgradeService::GetVillageBuildingCount(int villageLevel) const {
    // The level is wrapped before the lookup, so a later round through the villages gets the same
    // count.
    const auto row = CostRow(CyclicIndex(villageLevel));
    if (!row)
        return 0;
    int steps = 0;
    for (const UnitConstData& unit : row->Units)
        steps += PositiveSteps(unit);
    return steps;
}

int UnitUpgradeService::GetRepairableUnitCount() const {
    // Passing no buffer only counts.
    return GetRepairableUnits(nullptr);
}

int UnitUpgradeService::GetUpgradableUnits(std::vector<UnitID>& buffer) const {
    const auto upgrades = _library->Get<Upgrades>();
    const auto row = CyclicRow();
    if (!upgrades || !row)
        return 0;
    int count = 0;
    const int units = static_cast<int>(std::min(row->Units.size(), upgrades->Units.size()));
    for (int index = 0; index < units; ++index) {
        const std::vector<int64_t>& costs = row->Units[index].Costs;
        // Goes from the last step down to the next one due: with four steps and level 1 it adds 3,
        // 2, 1. A caller that needs building order has to sort. The buffer is added to, not
        // cleared.
        for (int step = static_cast<int>(costs.size()) - 1; step >= upgrades->Units[index].Level; --step) {
            if (costs[step] > 0) {
                buffer.push_back({index, step});
                ++count;
            }
        }
    }
    return count;
}

bool UnitUpgradeService::GetAllUnits(std::vector<UnitID>& buffer) const {
    const auto row = CyclicRow();
    // False means missing data and leaves the buffer untouched; a village without priced steps
    // still gives true.
    if (!_library->Get<Upgrades>() || !row)
        return false;
    for (int index = 0; index < std::ssize(row->Units); ++index) {
        const std::vector<int64_t>& costs = row->Units[index].Costs;
        // Starts at step 0 whatever has been built, unlike GetUpgradableUnits.
        for (int step = 0; step < std::ssize(costs); ++step)
            if (costs[step] > 0)
                buffer.push_back({index, step});
    }
    return true;
}

int UnitUpgradeService::GetRepairableUnits(std::vector<UnitID>* buffer) const {
    const auto upgrades = _library->Get<Upgrades>();
    if (!upgrades)
        return 0;
    int count = 0;
    for (int index = 0; index < std::ssize(upgrades->Units); ++index) {
        if (!upgrades->Units[index].Damaged)
            continue;
        // The current level goes into Upgrade, which is what the repair total reads.
        if (buffer)
            buffer->push_back({index, upgrades->Units[index].Level});
        ++count;
    }
    return count;
}

int UnitUpgradeService::GetUnitsPlayerCanAfford(const PlayerCurrency& available, std::vector<UnitID>* buffer) const {
    const auto record = _library->Get<Upgrades>();
    if (!record || !CanUseMassUpgrade())
        return 0;
    // The purchases are only played through: the levels come from a local copy, and nothing is
    // charged or saved.
    const Upgrades upgrades = _preload->ClampToReadyLevels(*record);
    // Stands for a unit with no step to buy. As the largest value it sorts behind every real
    // price.
    constexpr int64_t None = std::numeric_limits<int64_t>::max();
    struct Next {
        UnitID Key;
        int64_t Price;
    };
    const auto price = [&](UnitID key) {
        if (IsMaxUpgrade(upgrades.VillageLevel, key))
            return None;
        const auto cost = GetUpgradeCost(upgrades.VillageLevel, key);
        return cost ? cost->Count : None;
    };
    // As many entries as the village has units, however many that is.
    std::vector<Next> next;
    for (int index = 0; index < std::ssize(upgrades.Units); ++index) {
        const UnitID key{index, upgrades.Units[index].Level};
        const auto cost = GetUpgradeCost(upgrades.VillageLevel, key);
        next.push_back({key, cost ? cost->Count : None});
    }
    int64_t left = available.Count;
    int count = 0;
    const auto cheapest = [](const Next& a, const Next& b) { return a.Price < b.Price; };
    // The stable sort keeps equal prices in the order they had, so at the start the lower unit
    // index goes first.
    std::ranges::stable_sort(next, cheapest);
    // Once the cheapest step is too dear, so are all the others. With 100 coins, unit 0 at 30 then
    // 60 and unit 1 at 40 then 50, it buys 30 and 40, has 30 left, and stops at 50 with a count of
    // 2.
    while (!next.empty() && next.front().Price != None && left >= next.front().Price) {
        Next& first = next.front();
        if (buffer)
            buffer->push_back(first.Key);
        left -= first.Price;
        // A unit's following step enters the list only after the one before it is bought, so the
        // buffer keeps each unit's steps in building order.
        ++first.Key.Upgrade;
        first.Price = price(first.Key);
        ++count;
        // The raised price may no longer be the lowest, and the loop looks only at the front.
        std::ranges::stable_sort(next, cheapest);
    }
    return count;
}
