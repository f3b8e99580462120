#pragma once

class Container;

/// Binds the main scene's window controllers, then its interface services.
namespace StagehandInstaller {

void InstallBindings(Container& container);

} // namespace StagehandInstaller
