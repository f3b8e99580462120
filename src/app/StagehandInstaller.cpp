/*
 * Fills the container for the main scene in one straight pass. `ControllerInstaller` adds its
 * bindings first; then two components that already live in the scene are bound as they are, and
 * the rest are bound by type. The order of the list counts: `GuestLogin` has to stay at the end,
 * so a new service goes above it. The function resolves nothing itself and keeps no state between
 * calls.
 */
#include "app/StagehandInstaller.h"

#include "app/ControllerInstaller.h"
#include "engine/di/Container.h"
#include "shell/popups/PopupsRoot.h"
#include "ui/layout/CanvasReference.h"

// Plain declarations are enough, as these types are only named as template arguments below.
class AttackService;
class RaidService;
class UnitUpgradeService;
class UnitHintService;
class TolGoodsOrdersService;
class AchievementService;
class TradeShopService;
class DailyMissionsService;
class GameSettings;
class GuestLogin;
class InfoMsngrService;
class TrophyService;
class AvatarBadgeService;
class NameChangeService;
class InviteFriendsService;
class SearchPanelComponent;
class UserFrames;
class UserSocialViewComponent;
class LevelToNameConverter;
class PopupOrchestrator;
class RateUsService;
class ReturningRewardService;
class PopupChain;
class CommercePopups;
class CompetitionPopups;
class SocialPopups;
class GamePopups;
class ToolsPopups;
class UiBlueprintData;
class UiOrchestrator;

void StagehandInstaller::InstallBindings(Container& container, SceneObject& scene) {
    ControllerInstaller::InstallBindings(container);

    // Both components must already exist in the scene when this runs, because the returned
    // pointers are dereferenced at once.
    container.BindExisting(*scene.GetComponentInChildren<CanvasReference>());
    container.BindExisting(*scene.GetComponentInChildren<PopupsRoot>());
    container.Bind<LevelToNameConverter>().SelfOnly();
    container.Bind<UiOrchestrator>();
    container.Bind<PopupOrchestrator>();
    container.Bind<UiBlueprintData>().SelfOnly();
    container.Bind<InfoMsngrService>();
    // The popup chain's registry, and each feature's popups in it.
    container.Bind<PopupChain>();
    container.Bind<CommercePopups>();
    container.Bind<CompetitionPopups>();
    container.Bind<SocialPopups>();
    container.Bind<GamePopups>();
    container.Bind<ToolsPopups>();
    container.Bind<GameSettings>();
    container.Bind<ReturningRewardService>();
    container.Bind<RateUsService>();
    container.Bind<InviteFriendsService>();
    container.Bind<UserFrames>();
    container.Bind<AvatarBadgeService>();
    container.Bind<NameChangeService>();
    container.Bind<TradeShopService>();
    // The two components bound here are the only transient ones in this list; every other `Bind`
    // keeps the container's default lifetime.
    container.Bind<UserSocialViewComponent>().SelfOnly().Transient();
    container.Bind<SearchPanelComponent>().Transient();
    container.Bind<DailyMissionsService>();
    container.Bind<AchievementService>();
    container.Bind<TrophyService>();
    container.Bind<UnitUpgradeService>();
    container.Bind<UnitHintService>().SelfOnly();
    container.Bind<AttackService>();
    container.Bind<RaidService>();
    container.Bind<TolGoodsOrdersService>().SelfOnly();
    // Last, so that every other service has heard that the main scene is ready before the login.
    container.Bind<GuestLogin>();
}
