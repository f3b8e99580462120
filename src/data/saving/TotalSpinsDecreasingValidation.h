/*
 * Guards the count of spins against going down between two profiles. A new profile without
 * GameStats counts as 0 spins, so 120 before and no record now is a decrease.
 */
#pragma once

#include "data/GameStats.h"
#include "data/ProfileData.h"
#include "data/saving/BaseValidation.h"

class TotalSpinsDecreasingValidation final : public BaseValidation {
public:
    std::string GetValidationName() const override { return "TOTAL_SPINS_DECREASE"; }

    void Validate(const ProfileData& old, const ProfileData& now, std::vector<ValidationError>& errors) const override {
        RequireNoDecrease(old.GameStats->TotalSpins, now.GameStats ? now.GameStats->TotalSpins : 0, errors);
    }
    std::vector<std::string_view> KeysRead() const override { return {"GameStats"}; }
};
