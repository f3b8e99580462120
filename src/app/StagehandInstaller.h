#pragma once

class Container;
class SceneObject;

/// Binds the main scene's window controllers, then its interface services.
namespace StagehandInstaller {

void InstallBindings(Container& container, SceneObject& scene);

} // namespace StagehandInstaller
