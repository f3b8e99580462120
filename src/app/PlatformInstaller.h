#pragma once

class Container;

/// Binds the desktop forms of the interfaces in src/platform.
namespace PlatformInstaller {

void InstallBindings(Container& container);

} // namespace PlatformInstaller
