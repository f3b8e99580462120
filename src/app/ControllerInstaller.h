#pragma once

class Container;

/// Binds every window's controller.
namespace ControllerInstaller {

void InstallBindings(Container& container);

} // namespace ControllerInstaller
