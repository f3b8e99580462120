#pragma once

class Container;
class SceneObject;

/// Binds what plays a level on screen in the main scene's container.
namespace UiInstaller {
void InstallBindings(Container& container, SceneObject& scene);
}
