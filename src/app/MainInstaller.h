#pragma once

class Container;

/// Binds the main scene's gameplay services. They are initialised and ticked in this order.
namespace MainInstaller {

void InstallBindings(Container& container);

} // namespace MainInstaller
