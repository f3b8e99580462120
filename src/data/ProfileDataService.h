#pragma once

#include "data/ProfileData.h"
#include "data/repositories/Box.h"
#include "engine/di/Inject.h"

#include <memory>

class ProfileDataService {
public:
    /// Null until a profile is loaded.
    std::shared_ptr<ProfileData> GetProfileData() const;

private:
    Inject<Box<ProfileData>> _profileData;
};
