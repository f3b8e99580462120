#pragma once

#include "engine/di/Service.h"
#include "game/attack/overrides/VictimOverrideData.h"

#include <memory>

class CurrencyAdjustmentService;
class Library;
class RaidService;
class Random;
class SignalBus;
class SlotSpinResultDealer;
class SpinSequenceService;
class Victim;
class VictimProvider;
struct AttackCategory;
struct SpinListData;
struct SpinSequenceIdHolder;

/// Finds the next offensive spin of a spin list and turns its override into attack or raid loot, and gives the
/// village that the spin before the current one fixes.
class VictimOverrideService : public Owner, public IInitializable {
public:
    void Initialize() override;

    /// The village of the spin before the current one of the list in force, with its level drawn.
    bool HasVillageOverrideData(Upgrades& upgrades);
    /// The override of the first offensive spin after `index`, and what kind of offence it is.
    bool TryGetNextVictimEvent(const SpinListData& spinList, int index,
                               std::shared_ptr<VictimOverrideData>& overrideData, SpinResultType& nextEvent) const;
    bool IsNextEntryValid(const SpinListData& spinList, int index, std::shared_ptr<VictimOverrideData>& overrideData,
                          SpinResultType& nextEvent) const {
        return TryGetNextVictimEvent(spinList, index, overrideData, nextEvent);
    }
    /// The loot of the village's row of "AttackRewards", or the last row's, as one shot or two halves.
    bool TryUpdateAttackData(AttackCategory& category, const VictimOverrideData& overrideData,
                             SpinResultType resultType, int villageId) const;
    bool TryUpdateRaidData(RaidCategory& raidCategory, const VictimOverrideData& overrideData) const;
    /// False, and no base loot, for a block with a step that is not valid or nothing to take.
    bool IsVictimRaidDataValid(const Victim* victim, RaidCategory& raidCategory, bool bigRaid) const;

private:
    Inject<CurrencyAdjustmentService> _coins;
    Inject<Library> _library;
    Inject<RaidService> _raids;
    Inject<Random> _random;
    Inject<SignalBus> _signal;
    Inject<SlotSpinResultDealer> _dealer;
    Inject<SpinSequenceIdHolder> _sequence;
    Inject<SpinSequenceService> _sequences;
    Inject<VictimProvider> _victims;
};
