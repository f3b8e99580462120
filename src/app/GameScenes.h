#pragma once

class Container;
class Scene;

/// The game's two scenes. Each is named after its template.
namespace GameScenes {

inline constexpr const char* Loading = "Scenes/Loading";
inline constexpr const char* Main = "Scenes/MainSceneNew";

Scene& LoadLoadingScene(Container& project);
/// Reads the main scene's template, which is kept.
void PrepareMainScene(Container& project);
/// Gives the scene a container of its own, makes its objects, and starts its services.
Scene& LoadMainScene(Container& project);

} // namespace GameScenes
