#pragma once

#include <optional>

struct PlayerCurrency;

/// What the shop, the events and the popups ask of the village. The village's services implement it.
class IVillage {
public:
    virtual ~IVillage() = default;

    virtual void UpgradeSingleUnit(int unitId) = 0;
    virtual void FixSingleUnit(int unitId) = 0;
    /// What every step of that village costs, priced in its own row; none without a village.
    virtual std::optional<PlayerCurrency> GetFullVillageCost(int villageLevel) const = 0;
    /// A bought repair-all has been granted: every damaged unit is repaired, without coins.
    virtual void RestoreUnitsPurchased() = 0;
    /// The level-up bonus of a finished village is on its way, so other popups wait.
    virtual bool LevelUpFlowInProgress() const = 0;
};
