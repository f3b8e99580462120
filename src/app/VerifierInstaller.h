#pragma once

class Container;

/// Binds `DataVerifier` and every verifier that it runs after a load, in the order in which they run.
namespace VerifierInstaller {

void InstallBindings(Container& container);

} // namespace VerifierInstaller
