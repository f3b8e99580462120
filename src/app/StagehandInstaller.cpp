#include "app/StagehandInstaller.h"

#include "app/ControllerInstaller.h"
#include "engine/di/Container.h"
#include "shell/popups/PopupsRoot.h"
#include "ui/layout/CanvasReference.h"

class AchievementService;
class AttackService;
class AvatarBadgeService;
class DailyMissionsService;
class GameSettings;
class GuestLogin;
class InfoMsngrService;
class InviteFriendsService;
class LevelToNameConverter;
class NameChangeService;
class PopupOrchestrator;
class RaidService;
class RateUsService;
class ReturningRewardService;
class SearchPanelComponent;
class TolGoodsOrdersService;
class TradeShopService;
class TrophyService;
class UiBlueprintData;
class UiOrchestrator;
class UnitHintService;
class UnitUpgradeService;
class UserSocialViewComponent;

void StagehandInstaller::InstallBindings(Container& container, SceneObject& scene) {
    ControllerInstaller::InstallBindings(container);

    container.BindExisting(*scene.GetComponentInChildren<CanvasReference>());
    container.BindExisting(*scene.GetComponentInChildren<PopupsRoot>());
    container.Bind<LevelToNameConverter>().SelfOnly();
    container.Bind<UiOrchestrator>();
    container.Bind<PopupOrchestrator>();
    container.Bind<UiBlueprintData>().SelfOnly();
    container.Bind<UserSocialViewComponent>().SelfOnly().Transient();
    container.Bind<InfoMsngrService>();
    container.Bind<AchievementService>();
    container.Bind<AttackService>();
    container.Bind<UnitUpgradeService>().SelfOnly();
    container.Bind<UnitHintService>().SelfOnly();
    container.Bind<GameSettings>();
    container.Bind<ReturningRewardService>();
    container.Bind<RateUsService>();
    container.Bind<NameChangeService>();
    container.Bind<InviteFriendsService>();
    container.Bind<SearchPanelComponent>().Transient();
    container.Bind<TolGoodsOrdersService>();
    container.Bind<RaidService>();
    container.Bind<TrophyService>();
    container.Bind<TradeShopService>();
    container.Bind<AvatarBadgeService>();
    container.Bind<DailyMissionsService>();
    // Last, so that every other service has heard that the main scene is ready before the login.
    container.Bind<GuestLogin>();
}
