/*
 * Registers the data verifier, then the separate checks, which are bound by their interfaces only
 * and not by their own type.
 */
#include "app/VerifierInstaller.h"

#include "data/verification/DataVerifier.h"
#include "engine/di/Container.h"

class PopulateTicketsRequired;
class VerifyCurrencyData;
class VerifyEventProgress;
class VerifyMyUserData;
class VerifyUpgradeAndDamageData;
class VerifyUserData;

void VerifierInstaller::InstallBindings(Container& container) {
    container.Bind<DataVerifier>();
    // The sequence of these lines is the run order, so a new verifier goes in where its turn
    // should come.
    container.Bind<VerifyUpgradeAndDamageData>().InterfacesOnly().Transient();
    container.Bind<VerifyCurrencyData>().InterfacesOnly().Transient();
    container.Bind<PopulateTicketsRequired>().InterfacesOnly().Transient();
    container.Bind<VerifyMyUserData>().InterfacesOnly().Transient();
    container.Bind<VerifyEventProgress>().InterfacesOnly().Transient();
    container.Bind<VerifyUserData>().InterfacesOnly().Transient();
}
