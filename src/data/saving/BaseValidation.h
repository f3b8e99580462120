#pragma once

#include "data/saving/LocalSaveStatus.h"

#include <string>
#include <vector>

struct ProfileData;

/// Keeps a profile that has lost progress from replacing the stable copy.
class BaseValidation {
public:
    virtual ~BaseValidation() = default;

    virtual std::string GetValidationName() const = 0;
    virtual void Validate(const ProfileData& old, const ProfileData& now,
                          std::vector<ValidationError>& errors) const = 0;

protected:
    void RequireNoDecrease(int old, int now, std::vector<ValidationError>& errors) const;
};
