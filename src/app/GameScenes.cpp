/*
 * Builds the loading scene and the main scene from their templates, and lets the loading screen
 * open the main one. The loading scene lives on the project's container, while the main scene gets
 * its own, which is filled in the middle of making its objects. `MainSceneOpener` puts the main
 * scene's two steps behind an interface.
 */
#include "app/GameScenes.h"

#include "app/EarlyInitializabler.h"
#include "app/MainInstaller.h"
#include "app/StagehandInstaller.h"
#include "engine/di/Container.h"
#include "engine/di/Service.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "game/match/board/UiInstaller.h"
#include "shell/loading/IMainSceneOpener.h"

Scene& GameScenes::LoadLoadingScene(Container& project) {
    Scene& scene = project.Resolve<World>().AddScene(Loading, project);
    project.Resolve<Templates>().Instantiate(Loading, scene.Root());
    return scene;
}

void GameScenes::PrepareMainScene(Container& project) {
    project.Resolve<Templates>().Load(Main);
}

Scene& GameScenes::LoadMainScene(Container& project) {
    Scene& scene = project.Resolve<World>().AddScene(Main, project);
    Container& services = scene.CreateContainer();
    // A hook for `Instantiate`: two of the installers need the scene's root, and the injection
    // that follows needs the bindings.
    const auto install = [&services](SceneObject& root) {
        MainInstaller::InstallBindings(services);
        StagehandInstaller::InstallBindings(services, root);
        UiInstaller::InstallBindings(services, root);
    };
    project.Resolve<Templates>().Instantiate(Main, scene.Root(), {.BeforeInjection = install});
    // Ahead of `Initialize`, so the early services have run when the ordinary ones start.
    Faults::Guard([&] { services.Resolve<EarlyInitializabler>().Run(); });
    services.Initialize();
    return scene;
}

/// What the loading screen opens when it is done.
class MainSceneOpener final : public IMainSceneOpener {
public:
    void PrepareMainScene(Container& project) override { GameScenes::PrepareMainScene(project); }
    void OpenMainScene(Container& project) override { GameScenes::LoadMainScene(project); }
};

REGISTER_SERVICE(MainSceneOpener, IMainSceneOpener);
