#pragma once

#include "data/LoadingType.h"
#include "data/repositories/Box.h"
#include "engine/di/Inject.h"

class IVerifyData;
struct ProfileData;

/// Runs the verifiers after every load, in the order of their binding (`app/VerifierInstaller.cpp`).
class DataVerifier {
public:
    /// Runs every verifier over the profile that is now in the box.
    void DataLoaded(LoadingType type);

private:
    Inject<Box<ProfileData>> _profile;
    InjectAll<IVerifyData> _secondPassProviders;
};
