#include "core/Saturating.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/profile/Upgrades.h"
#include "data/records/VillageConstData.h"
#include "economy/ServerUpdates.h"
#include "engine/di/Container.h"
#include "engine/json/JsonMapper.h"
#include "net/sync/SyncSteps.h"

#include <algorithm>

// What the server did to the village while the player was away comes with the wallet's edits: the units that other
// players damaged, and the coins that whole units gathered. Like those edits, each counts once, from the time of the
// last full sync that applied them on.

namespace {

struct UnitIncomeEdit {
    int Index = 0;
    DateTime Time;
    int64_t Amount = 0;

    void Map(JsonMapper& m) {
        m.ReadOnly("Index", Index);
        m.ReadOnly("Time", Time);
        m.ReadOnly("Amount", Amount);
    }
};

/// The most coins that a unit of this level holds: its village's row of the table, the last for a village beyond it.
int64_t IncomeCap(const Library& library, int villageLevel, size_t unit, int level) {
    if (library.Count<VillageConstData>() == 0 || level < 1)
        return 0;
    const auto row = library.Get<VillageConstData>(villageLevel, true);
    if (!row || unit >= row->Units.size() || static_cast<size_t>(level) > row->Units[unit].MaxCaps.size())
        return 0;
    return std::max<int64_t>(row->Units[unit].MaxCaps[static_cast<size_t>(level - 1)], 0);
}

void ApplyVillageEdits(const SyncContext& sync) {
    ServerUpdates updates;
    if (!sync.Value.IsObject() || !ReadJson(sync.Value, updates) || !sync.Profile.Upgrades || !sync.Profile.GameStats)
        return;
    const DateTime since = sync.Profile.GameStats->LastTimeRemoteDataVerified;
    Upgrades& village = *sync.Profile.Upgrades;
    const auto unitAt = [&](int index) -> UnitState* {
        if (index < 0 || index >= static_cast<int>(village.Units.size()))
            return nullptr;
        UnitState& unit = village.Units[static_cast<size_t>(index)];
        return unit.Level > 0 ? &unit : nullptr;
    };

    for (const ServerUpdates::UnitDamageInfo& damage : updates.DamagedUnits)
        if (UnitState* unit = unitAt(damage.Index); unit && damage.Time >= since)
            unit->Damaged = true;

    std::vector<UnitIncomeEdit> incomes;
    if (!ReadJson(sync.Value["UnitIncome"], incomes))
        return;
    const Library& library = sync.Services.Resolve<Library>();
    for (const UnitIncomeEdit& income : incomes) {
        UnitState* unit = unitAt(income.Index);
        if (!unit || income.Time < since || income.Amount < 1)
            continue;
        const int64_t cap = IncomeCap(library, village.VillageLevel, static_cast<size_t>(income.Index), unit->Level);
        unit->Income =
            std::clamp(Saturating::Add(unit->Income, income.Amount), unit->Income, std::max(cap, unit->Income));
    }
}

} // namespace

REGISTER_SYNC_STEP(620, {.Key = "DataEdits", .IntoProfile = &ApplyVillageEdits});
