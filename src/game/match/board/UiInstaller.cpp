/*
 * Puts the scene's own UiRoot and the services that draw a level into one container; the scene
 * must already hold a UiRoot, because the lookup result is dereferenced at once.
 */
#include "game/match/board/UiInstaller.h"

#include "engine/di/Container.h"
#include "game/match/board/UiRoot.h"

class MatchBoardCommands;
class MatchBoardTransitionCommands;
class UtilityCommands;
struct PairtileAnimationParameters;

void UiInstaller::InstallBindings(Container& container, SceneObject& scene) {
    container.BindExisting(*scene.GetComponentInChildren<UiRoot>());
    container.Bind<MatchBoardCommands>().SelfOnly();
    container.Bind<UtilityCommands>().SelfOnly();
    container.Bind<MatchBoardTransitionCommands>().SelfOnly();
    container.Bind<PairtileAnimationParameters>();
}
