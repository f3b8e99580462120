#pragma once

#include "data/LoadingType.h"
#include "engine/system/DateTime.h"

struct ProfileData;

/// Fills in what a profile lacks, or refreshes what must follow the rest, right after it has been loaded.
class IVerifyData {
public:
    virtual ~IVerifyData() = default;

    virtual void DataLoaded(ProfileData& profile, LoadingType type, DateTime previousTimeRemoteVerified) = 0;
};
