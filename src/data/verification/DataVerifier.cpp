/*
 * Hands a freshly loaded profile to each verifier in turn, and does nothing without a profile or
 * its GameStats.
 */
#include "data/verification/DataVerifier.h"

#include "data/GameStats.h"
#include "data/ProfileData.h"
#include "data/verification/IVerifyData.h"
#include "engine/di/Service.h"

REGISTER_SERVICE(DataVerifier);

void DataVerifier::DataLoaded(LoadingType type) {
    const auto profile = _profile->Value();
    if (!profile || !profile->GameStats)
        return;
    // Read once before the loop, so that each verifier gets the same time even if one changes the
    // record.
    const DateTime time = profile->GameStats->LastTimeRemoteDataVerified;
    for (IVerifyData* verifier : _secondPassProviders)
        verifier->DataLoaded(*profile, type, time);
}
