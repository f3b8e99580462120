/*
 * Turns the overrides stored in spin lists into attack and raid data. TryGetNextVictimEvent looks
 * forward from an index for the next offensive spin, and the override it gives fits the two update
 * methods, which fill a category. IsVictimRaidDataValid then judges a filled raid.
 * HasVillageOverrideData looks the other way, at the spin before the dealer's current one.
 */
#include "game/attack/overrides/VictimOverrideService.h"

#include "core/math/Rounding.h"
#include "data/Library.h"
#include "data/SyncSignals.h"
#include "data/records/SpinSequenceIdHolder.h"
#include "data/records/Victim.h"
#include "economy/kinds/SpinResultType.h"
#include "engine/di/SignalBus.h"
#include "engine/system/Random.h"
#include "game/attack/AttackRecords.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinListData.h"
#include "game/spinner/SpinSequenceService.h"

#include <algorithm>

REGISTER_SERVICE(VictimOverrideService);

namespace {

bool AllOf(const SpinData& spin, SpinResultType type) {
    // The emptiness check matters because all_of is true for an empty range, so a spin without
    // reels would match whichever kind is tried first.
    return !spin.Reels.empty() && std::ranges::all_of(spin.Reels, [type](SpinResultType reel) { return reel == type; });
}

std::optional<SpinResultType> OffensiveKind(const SpinData& spin) {
    using enum SpinResultType;
    for (const SpinResultType kind : {Raid, DoubleRaid, Attack, DoubleAttack})
        if (AllOf(spin, kind))
            return kind;
    return std::nullopt;
}

} // namespace

void VictimOverrideService::Initialize() {
    _signal->Subscribe<ServerSyncCompletedSignal>(this, [] {});
}

bool VictimOverrideService::HasVillageOverrideData(Upgrades& upgrades) {
    _sequences->Refresh();
    const auto list = _library->GetById<SpinListData>(_sequence->SpinSequenceIndex);
    if (!list || list->SpinDatas.empty())
        return false;
    const int count = static_cast<int>(list->SpinDatas.size());
    // The dealer's index wraps around the list: 12 in a list of 10 gives 2, so entry 1 is read.
    // The empty list was turned away above, which keeps the divisor from being 0, and the max
    // below keeps the lookup from going under the first entry.
    const int index = _dealer->GetSpinIndex() % count;
    const SpinData& previous = list->SpinDatas[static_cast<size_t>(std::max(index - 1, 0))];
    if (!previous.VictimOverrideData || !previous.VictimOverrideData->Upgrades)
        return false;
    upgrades = *previous.VictimOverrideData->Upgrades;
    // Replaces the level that Deserialize set to the lower bound. The 1 is added so that the upper
    // bound can be drawn too: levels 3 to 5 ask for the range 3 to 6. The draw changes the
    // caller's copy, not the list.
    upgrades.VillageLevel = static_cast<int>(_random->Range(int64_t{previous.VictimOverrideData->TargetLevelMin},
                                                            int64_t{previous.VictimOverrideData->TargetLevelMax} + 1));
    return true;
}

bool VictimOverrideService::TryGetNextVictimEvent(const SpinListData& spinList, int index,
                                                  std::shared_ptr<VictimOverrideData>& overrideData,
                                                  SpinResultType& nextEvent) const {
    overrideData = nullptr;
    nextEvent = SpinResultType::None;
    for (const SpinData& spin : spinList.SpinDatas) {
        // IDs count from 1 and `index` from 0. With an index of 4, IDs up to 5 are skipped and the
        // search begins at ID 6.
        if (spin.ID - 1 <= index)
            continue;
        const auto kind = OffensiveKind(spin);
        if (!kind)
            continue;
        // The first offensive spin decides. If its override is missing or not valid the search
        // ends, rather than going on to a later spin.
        if (!spin.VictimOverrideData)
            return false;
        const VictimOverrideData& data = *spin.VictimOverrideData;
        bool noMultipliers = false;
        if (*kind == SpinResultType::Raid || *kind == SpinResultType::DoubleRaid) {
            if (!data.IsRaidDataValid(spin.Reels.front(), noMultipliers))
                return false;
        } else if (!data.IsAttackDataValid()) {
            return false;
        }
        nextEvent = spin.Reels.front();
        std::shared_ptr<VictimOverrideData> candidate;
        double number = 0;
        // A raid with both a readable result and a readable share gets a copy without multipliers,
        // ready for the case where none are set. `number` is only scratch space here.
        if ((nextEvent == SpinResultType::Raid || nextEvent == SpinResultType::DoubleRaid) &&
            data.GetResultAsRaidType(number) && data.GetDataAsRaidType(number)) {
            candidate = std::make_shared<VictimOverrideData>(data);
            candidate->Multipliers.clear();
        }
        // Without multipliers the answer rests on that copy: a result of "500" with an unreadable
        // share gives null and false. The event kind is already set by then, so only the return
        // value tells success.
        overrideData = noMultipliers ? candidate : std::make_shared<VictimOverrideData>(data);
        return overrideData != nullptr;
    }
    return false;
}

bool VictimOverrideService::TryUpdateAttackData(AttackCategory& category, const VictimOverrideData& overrideData,
                                                SpinResultType resultType, int villageId) const {
    const auto rows = _library->GetAll<AttackRewardData>();
    std::shared_ptr<AttackRewardData> row;
    int position = 0;
    // `villageId` is a position in the table, not a key. The row is assigned before the test, so
    // an id of 7 among five rows ends on the fifth; an empty table leaves the row null.
    for (const auto& candidate : rows) {
        row = candidate;
        if (position++ == villageId)
            break;
    }
    bool shielded = false;
    if (!row || !overrideData.GetDataAsAttackType(shielded))
        return false;
    category.Shielded = shielded;
    // The amount comes from the reward row; the override supplies just the shield flag.
    const int64_t loot = shielded ? row->LootShielded : row->LootVictory;
    if (resultType == SpinResultType::DoubleAttack)
        category.Loots = {loot / 2, loot / 2};
    else if (resultType == SpinResultType::Attack)
        category.Loots = {loot};
    return true;
}

bool VictimOverrideService::TryUpdateRaidData(RaidCategory& raidCategory,
                                              const VictimOverrideData& overrideData) const {
    double share = 0;
    // The share is read before anything is changed, so a failed call leaves the category as it
    // was.
    if (!overrideData.GetDataAsRaidType(share))
        return false;
    raidCategory.Multipliers.clear();
    for (const auto& place : overrideData.Multipliers)
        if (place)
            raidCategory.Multipliers.push_back(*place);
    // A share of 0.25 and a loot of 2000 give a base loot of 500.
    raidCategory.BaseLoot = RoundToInt(static_cast<float>(share) * static_cast<float>(overrideData.VictimLoot));
    return true;
}

bool VictimOverrideService::IsVictimRaidDataValid(const Victim*, RaidCategory& raidCategory, bool) const {
    // The emptiness check is needed because all_of would accept a raid with no steps.
    const bool valid = !raidCategory.Multipliers.empty() &&
                       std::ranges::all_of(raidCategory.Multipliers, &RaidMultiplier::ValidateMultiplierData) &&
                       raidCategory.BaseLoot > 0;
    if (!valid)
        raidCategory.BaseLoot = 0;
    return valid;
}
