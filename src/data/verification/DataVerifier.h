#pragma once

#include "data/LoadingType.h"
#include "data/repositories/Box.h"
#include "engine/di/Inject.h"

class Container;
class IVerifyData;
struct ProfileData;

class DataVerifier {
public:
    /// Binds this class, and the verifiers in the order in which they run.
    static void Install(Container& container);

    /// Runs every verifier over the profile that is now in the box.
    void DataLoaded(LoadingType type);

private:
    Inject<Box<ProfileData>> _profile;
    InjectAll<IVerifyData> _secondPassProviders;
};
