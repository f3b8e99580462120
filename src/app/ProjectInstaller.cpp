#include "app/ProjectInstaller.h"

#include "app/RepositoryInstaller.h"
#include "app/SignalCatalogue.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace {

void BindSettings(Container& container) {
    container.Bind<class WheelOfFortuneSettings>();
    container.Bind<class PurchaseMultiplierSettings>();
    container.Bind<class CurrenciesSettings>();
    container.Bind<class SlotSpinResultDealerSettings>();
    container.Bind<class SpinSettings>();
    container.Bind<class AdServiceSettings>();
    container.Bind<class InfoMsngrServiceSettings>();
    container.Bind<class ChestSettings>();
    container.Bind<class TradingEventChestSettings>();
    container.Bind<class TournamentSettings>();
    container.Bind<class TeamTournamentSettings>();
    container.Bind<class RealtimeTournamentSettings>();
    container.Bind<class TieredOffersSettings>();
    container.Bind<class RateUsServiceSettings>();
    container.Bind<class GameSettingsSettings>();
    container.Bind<class NameChangeServiceSettings>();
    container.Bind<class NewbieOfferSettings>();
    container.Bind<class TolServiceSettings>();
    container.Bind<class FacebookDataProviderSettings>();
    container.Bind<class TolSpecialDealData>();
    container.Bind<class GiftsServiceSettings>();
    container.Bind<class EventSettings>();
    container.Bind<class VipSettings>();
    container.Bind<class PlayerExperienceSettings>();
    container.Bind<class FrenzySettings>();
    container.Bind<class NotificationSettings>();
    container.Bind<class BotInviteSettings>();
    container.Bind<class SpecialOfferSettings>();
    container.Bind<class SocialEventSettings>();
    container.Bind<class PyramidSettings>();
    container.Bind<class TeamsSettings>();
    container.Bind<class CardsSettings>();
    container.Bind<class FreeGiftSettings>();
    container.Bind<class AvatarBadgeSettings>();
    container.Bind<class BuildingEventSettings>();
    container.Bind<class DailyMissionsSettings>();
    container.Bind<class BingoEventSettings>();
    container.Bind<class AltBuildingSettings>();
    container.Bind<class BoardGameEventSettings>();
    container.Bind<class StoryCharacterSettings>();
    container.Bind<class AccountOverrideSettings>();

    container.Bind<class SettingsControllerSettings>().OnlyFor<class SettingsController>();
    container.Bind<class DailySpinControllerSettings>().OnlyFor<class DailySpinController>();
    container.Bind<class WheelOfFortuneControllerSettings>().OnlyFor<class WheelOfFortuneController>();
    container.Bind<class PurchaseMultiplierControllerSettings>().OnlyFor<class PurchaseMultiplierController>();
    container.Bind<class NewsletterControllerSettings>().OnlyFor<class NewsletterController>();
    container.Bind<class AchievementControllerSettings>().OnlyFor<class AchievementController>();
    container.Bind<class VillageNewsControllerSettings>().OnlyFor<class VillageNewsController>();
    container.Bind<class TreeOfLifeControllerSettings>().OnlyFor<class TolService>();
    container.Bind<class ConsentControllerSettings>().OnlyFor<class ConsentController>();
    container.Bind<class PurchaseSuccessControllerSettings>().OnlyFor<class PurchaseSuccessController>();
    container.Bind<class TeamsVisualSettings>();
    container.Bind<class TrophyVisualsSettings>();
}

void BindVerifiers(Container& container) {
    container.Bind<class DataVerifier>();
    container.Bind<class VerifyUpgradeAndDamageData>().InterfacesOnly().Transient();
    container.Bind<class VerifyCurrencyData>().InterfacesOnly().Transient();
    container.Bind<class PopulateTicketsRequired>().InterfacesOnly().Transient();
    container.Bind<class VerifyMyUserData>().InterfacesOnly().Transient();
    container.Bind<class VerifyEventProgress>().InterfacesOnly().Transient();
    container.Bind<class VerifyUserData>().InterfacesOnly().Transient();
}

void BindCoreServices(Container& container) {
    container.Bind<class ApplicationLifecycle>();
    container.Bind<class InteractionMutex>().SelfOnly();
    container.Bind<class CheckNetworkStateService>();
    container.Bind<class RequestModifier>().SelfOnly();
    container.Bind<class Server>();
    container.Bind<class Library>().SelfOnly();
    container.Bind<class DataLoader>();
    container.Bind<class ConfigService>();
    container.Bind<class TournamentConfigService>();
    container.Bind<class PlayerDataSaveService>();
    container.Bind<class CurrencyTweens>();
    container.Bind<class UpdateEnergyService>();
    container.Bind<class SettingsService>();
    container.Bind<class KilnInAppController>();
    container.Bind<class InAppPurchaseService>();
    container.Bind<class SonderService>().SelfOnly();
    container.Bind<class SonderTelemetryService>();
    container.Bind<class FriendDataUpdater>();
    container.Bind<class SocialService>();
    container.Bind<class TlFriendProvider>();
    container.Bind<class TweenerBuilder>();
    container.Bind<class AsyncProcessor>().SelfOnly();
    container.Bind<class ServerProcessor>().SelfOnly();
    container.Bind<class RoutineRunner>().SelfOnly();
}

void BindAssetLoaders(Container& container) {
    container.Bind<class UnitedUnitLoader>();
    container.Bind<class UnitedBackgroundLoader>();
    container.Bind<class StaticVillageUnitLoader>();
    container.Bind<class DynamicVillageUnitLoader>();
    container.Bind<class BackgroundLoader>();
    container.Bind<class VillageIconLoader>();
    container.Bind<class PuzzlePieceLoader>();
    container.Bind<class PuzzleIconLoader>();
    container.Bind<class UIReelItemLoader>();
    container.Bind<class SpecialOfferBgLoader>();
    container.Bind<class SpecialOfferBgLoaderBackup>();
    container.Bind<class WebResourceLoader>();
    container.Bind<class FbImageLoader>();
    container.Bind<class SpriteSheetResourceLoader>();
    container.Bind<class UIWindowLoader>();
    container.Bind<class SpinnerVisualsLoader>();
    container.Bind<class IconLoader>();
    container.Bind<class TeamBadgeLoader>();
    container.Bind<class TournamentAssetLoader>();
    container.Bind<class TournamentBadgeLoader>();
    container.Bind<class EventAssetLoader>();
    container.Bind<class KilnObjectLoader>();
    container.Bind<class KilnObjectLoaderBackup>();
    container.Bind<class BuildingEventBuildingLoader>();
    container.Bind<class BuildingEventBuildingInfoLoader>();
    container.Bind<class BuildingEventBackgroundLoader>();
    container.Bind<class UniversalAssetCache>();
    container.Bind<class BuildingEventSupplyLoader>();
    container.Bind<class BadgeAvatarCache>();
}

void BindGameServices(Container& container) {
    container.Bind<class PairtileHolder>().SelfOnly();
    container.Bind<class PairtileService>();
    container.Bind<class MatchSpecialService>();
    container.Bind<class MatchCardService>();
    container.Bind<class AssetBundleLoader>();
    container.Bind<class KilnResourceLoader>();
    container.Bind<class LoadingQueueProcessor>();
    container.Bind<class EventQueue>();
    container.Bind<class FpsService>();
    container.Bind<class EventConfigService>();
    container.Bind<class GiftQueue>().SelfOnly().Transient();
    container.Bind<class DeepLink>();
    container.Bind<class SpinSequenceIdHolder>();
    container.Bind<class ReturningRewardsHolder>().SelfOnly();
    container.Bind<class PuzzleGroupHolder>();
    container.Bind<class Leaderboards>().SelfOnly();
    container.Bind<class ShopAdjustmentService>().SelfOnly();
    container.Bind<class CollectiblesDataService>();
    container.Bind<class PlayerCurrencyService>();
    container.Bind<class CommerceService>();
    container.Bind<class AltTaskService>();
    container.Bind<class ChapterService>();
    container.Bind<class FameService>();
}

void BindLateServices(Container& container) {
    container.Bind<class EditorLaunchData>();
    container.Bind<class SessionCounter>();
    container.Bind<class AssetBundlePreloadService>();
    container.Bind<class VictimTargets>();
    container.Bind<class AnonymousResourceLoader>();
    container.Bind<class RuntimeData>();
    container.Bind<class ConfigManifestService>();
    container.Bind<class ABGroupService>();
    container.Bind<class LocalizationInitializer>();
    container.Bind<class MaintenanceRequiredController>();
    container.Bind<class VillageAssetReferenceHolder>();
    container.Bind<class KilnObjectStorageReferenceHolder>();
    container.Bind<class UniversalRefHolder>();
    container.Bind<class CataloguedSpriteAtlasRefHolder>();
    container.Bind<class VictimService>();
    container.Bind<class ServerTime>();
    container.Bind<class ConnectedAssetsReferencer>();
    container.Bind<class TimedDequeueService>();
}

} // namespace

void ProjectInstaller::InstallBindings(Container& container) {
    container.Bind<class BeaconHandler>();
    container.Bind<class AudioController>();
    BindSettings(container);
    RepositoryInstaller::InstallBindings(container);
    container.Bind<SignalBus>();
    BindVerifiers(container);
    BindCoreServices(container);
    BindAssetLoaders(container);
    BindGameServices(container);
    DeclareSignals(container.Resolve<SignalBus>());
    BindLateServices(container);
}
