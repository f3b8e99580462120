#include "app/StagehandInstaller.h"

#include "app/ControllerInstaller.h"
#include "engine/di/Container.h"

void StagehandInstaller::InstallBindings(Container& container) {
    ControllerInstaller::InstallBindings(container);

    container.Bind<class LevelToNameConverter>().SelfOnly();
    container.Bind<class UiOrchestrator>();
    container.Bind<class PopupOrchestrator>();
    container.Bind<class UiBlueprintData>().SelfOnly();
    container.Bind<class UserSocialViewComponent>().SelfOnly().Transient();
    container.Bind<class InfoMsngrService>();
    container.Bind<class AchievementService>();
    container.Bind<class AttackService>();
    container.Bind<class UnitUpgradeService>().SelfOnly();
    container.Bind<class UnitHintService>().SelfOnly();
    container.Bind<class GameSettings>();
    container.Bind<class ReturningRewardService>();
    container.Bind<class RateUsService>();
    container.Bind<class NameChangeService>();
    container.Bind<class InviteFriendsService>();
    container.Bind<class SearchPanelComponent>().Transient();
    container.Bind<class TolGoodsOrdersService>();
    container.Bind<class RaidService>();
    container.Bind<class TrophyService>();
    container.Bind<class TradeShopService>();
    container.Bind<class AvatarBadgeService>();
    container.Bind<class DailyMissionsService>();
}
