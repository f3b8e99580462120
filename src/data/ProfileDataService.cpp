/*
 * Hands out whatever profile the shared box holds at each call.
 */
#include "data/ProfileDataService.h"

#include "engine/di/Service.h"

REGISTER_SERVICE(ProfileDataService);

std::shared_ptr<ProfileData> ProfileDataService::GetProfileData() const {
    return _profileData->Value();
}
