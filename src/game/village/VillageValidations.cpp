/*
 * Compares two copies of a profile and reports where the village went backwards. One check looks
 * at the village level alone, the other at the units, and that only while both copies have the
 * same level. Both read through SavedVillageOf, so a missing village compares as a default
 * Upgrades.
 */
#include "game/village/VillageValidations.h"

#include "data/ProfileData.h"
#include "data/profile/Upgrades.h"
#include "data/saving/SaveValidations.h"
#include "engine/base/Format.h"

// In this order: the village first, then its units.
REGISTER_SAVE_VALIDATION(VillageLevelDecreasingValidation);
REGISTER_SAVE_VALIDATION(UpgradeDecreasingSameVillageValidation);

namespace {

/// A copy from the server may lack the village, which counts as nothing built.
Upgrades SavedVillageOf(const ProfileData& profile) {
    return profile.Upgrades ? *profile.Upgrades : Upgrades();
}

} // namespace

void VillageLevelDecreasingValidation::Validate(const ProfileData& old, const ProfileData& now,
                                                std::vector<ValidationError>& errors) const {
    RequireNoDecrease(SavedVillageOf(old).VillageLevel, SavedVillageOf(now).VillageLevel, errors);
}

void UpgradeDecreasingSameVillageValidation::Validate(const ProfileData& old, const ProfileData& now,
                                                      std::vector<ValidationError>& errors) const {
    const Upgrades before = SavedVillageOf(old);
    const Upgrades after = SavedVillageOf(now);
    // Levels of different villages can't be compared, so a changed level ends this check. A drop
    // in it is the other validation's to report.
    if (before.VillageLevel != after.VillageLevel)
        return;
    // The loop below indexes both lists by the old count, so a shorter new list must return here.
    // Extra units in the new copy pass unchecked.
    if (after.Units.size() < before.Units.size()) {
        errors.push_back({GetValidationName(),
                          Format("UNIT_COUNT_MISMATCH_WAS_{}_NOW_{}", before.Units.size(), after.Units.size())});
        return;
    }
    for (size_t unit = 0; unit < before.Units.size(); ++unit)
        RequireNoDecrease(before.Units[unit].Level, after.Units[unit].Level, errors);
}
