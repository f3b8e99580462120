/*
 * Declares two save checks that take the profile's Upgrades as their one input and append what
 * they find to the caller's error list.
 */
#pragma once

#include "data/saving/BaseValidation.h"

// Compares the level number only, so a village that rises or stays passes here whatever its units
// did.
class VillageLevelDecreasingValidation final : public BaseValidation {
public:
    std::string GetValidationName() const override { return "VILLAGE_LEVEL_DECREASE"; }
    void Validate(const ProfileData& old, const ProfileData& now, std::vector<ValidationError>& errors) const override;
    std::vector<std::string_view> KeysRead() const override { return {"Upgrades"}; }
};

/// Within one village, no unit may vanish or lose a level.
class UpgradeDecreasingSameVillageValidation final : public BaseValidation {
public:
    std::string GetValidationName() const override { return "UPGRADE_LEVEL_DECREASE"; }
    void Validate(const ProfileData& old, const ProfileData& now, std::vector<ValidationError>& errors) const override;
    std::vector<std::string_view> KeysRead() const override { return {"Upgrades"}; }
};
