#pragma once

class Container;

/// Binds what lives as long as the process. Services are initialised and ticked in this order.
namespace ProjectInstaller {

void InstallBindings(Container& container);

} // namespace ProjectInstaller
