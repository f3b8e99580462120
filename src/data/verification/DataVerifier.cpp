#include "data/verification/DataVerifier.h"

#include "data/GameStats.h"
#include "data/ProfileData.h"
#include "data/verification/IVerifyData.h"
#include "engine/di/Container.h"

class PopulateTicketsRequired;
class VerifyCurrencyData;
class VerifyEventProgress;
class VerifyMyUserData;
class VerifyUpgradeAndDamageData;
class VerifyUserData;

REGISTER_SERVICE(DataVerifier);

void DataVerifier::Install(Container& container) {
    container.Bind<DataVerifier>();
    container.Bind<VerifyUpgradeAndDamageData>().InterfacesOnly().Transient();
    container.Bind<VerifyCurrencyData>().InterfacesOnly().Transient();
    container.Bind<PopulateTicketsRequired>().InterfacesOnly().Transient();
    container.Bind<VerifyMyUserData>().InterfacesOnly().Transient();
    container.Bind<VerifyEventProgress>().InterfacesOnly().Transient();
    container.Bind<VerifyUserData>().InterfacesOnly().Transient();
}

void DataVerifier::DataLoaded(LoadingType type) {
    const auto profile = _profile->Value();
    if (!profile || !profile->GameStats)
        return;
    const DateTime time = profile->GameStats->LastTimeRemoteDataVerified;
    for (IVerifyData* verifier : _secondPassProviders)
        verifier->DataLoaded(*profile, type, time);
}
