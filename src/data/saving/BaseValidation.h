#pragma once

#include "data/saving/LocalSaveStatus.h"

#include <string>
#include <string_view>
#include <vector>

struct ProfileData;

/// Keeps a profile that has lost progress from replacing the stable copy.
class BaseValidation {
public:
    virtual ~BaseValidation() = default;

    virtual std::string GetValidationName() const = 0;
    virtual void Validate(const ProfileData& old, const ProfileData& now,
                          std::vector<ValidationError>& errors) const = 0;
    /// The keys of the saved profile whose records `Validate` reads of the old profile. None: it may read any.
    virtual std::vector<std::string_view> KeysRead() const { return {}; }

protected:
    void RequireNoDecrease(int old, int now, std::vector<ValidationError>& errors) const;
};
