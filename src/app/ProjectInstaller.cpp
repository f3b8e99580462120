/*
 * Fills the project's container with what is shared beyond a single scene: settings, repositories,
 * verifiers, network and data services, asset loaders and match logic. `Game::Start` calls it
 * after the overrides and the platform's bindings, and an override bound by then takes the place
 * of the binding made here. The groups run in a set order around one step that isn't a binding:
 * the signal bus is resolved and its signals are declared before the last group is bound. The
 * services start later, when `Game` initialises the container.
 */
#include "app/ProjectInstaller.h"

#include "app/EarlyInitializabler.h"
#include "app/EditorLaunchData.h"
#include "app/RepositoryInstaller.h"
#include "app/SignalCatalogue.h"
#include "app/VerifierInstaller.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

// The keyword, `struct` or `class`, should match the definition. The language treats the two alike
// in a declaration, but MSVC writes the keyword into the symbol names of templates such as
// `Bind<T>`, so a mismatch between two source files can end in an unresolved symbol.
struct TolSpecialDealData;
class PurchaseMultiplierController;
struct PurchaseMultiplierControllerSettings;
struct PurchaseMultiplierSettings;
struct DailyMissionsSettings;
struct NotificationSettings;
class ABGroupService;
struct AdServiceSettings;
class AccountOverrideSettings;
class AltBuildingSettings;
class AltTaskService;
class AnonymousResourceLoader;
class ApplicationLifecycle;
// Defined inside GameScenes.cpp and in no header, so a declaration is the way to name it here. The
// `REGISTER_SERVICE` line next to its definition ties it to `IMainSceneOpener`.
class MainSceneOpener;
class AssetBundleLoader;
class AssetBundlePreloadService;
class AsyncProcessor;
class AudioController;
class BeaconHandler;
struct BoardGameEventSettings;
struct BuildingEventSettings;
class CataloguedSpriteAtlasRefHolder;
class ChapterService;
class CheckNetworkStateService;
class CommerceService;
class ConfigManifestService;
class ConfigService;
class ConnectedAssetsReferencer;
class ConsentController;
class ConsentControllerSettings;
class CurrenciesSettings;
class CurrencyTweens;
class DataLoader;
class EventAssetLoader;
class EventConfigService;
class EventTablePatches;
class DeepLink;
class FbImageLoader;
class TeamBadgeLoader;
class FirebaseDynamicLinkHandler;
struct FacebookDataProviderSettings;
class DeviceSecret;
class EventQueue;
struct EventSettings;
struct EventSwitch;
class FameService;
class FpsService;
class FreeGiftSettings;
class GiftQueue;
struct GiftsServiceSettings;
struct ChestSettings;
struct CollectiblePuzzleSettings;
struct CardsSettings;
class CollectiblesDataService;
class PuzzleIconLoader;
class PuzzlePieceLoader;
struct SocialEventSettings;
struct VipSettings;
struct FrenzySettings;
class GameSettingsSettings;
class IconLoader;
class InAppPurchaseService;
class InfoMsngrServiceSettings;
class InteractionMutex;
class KilnInAppController;
class KilnObjectLoader;
class KilnObjectLoaderBackup;
class KilnObjectStorageReferenceHolder;
class KilnResourceLoader;
class Library;
class FriendDataUpdater;
class LoadingQueueProcessor;
class LocalizationInitializer;
class MaintenanceRequiredController;
class LayoutTable;
class LevelTelemetry;
class MatchBoosters;
class MatchCardService;
class MatchRules;
class MatchSpecialService;
struct MainMechanicSettings;
class NewbieOfferSettings;
class NewsletterController;
class NewsletterControllerSettings;
class PairtileHolder;
class SocialService;
class TlFriendProvider;
struct AvatarBadgeSettings;
struct NameChangeServiceSettings;
struct BotInviteSettings;
class PairtileService;
class PlayerCurrencyService;
class HubWallet;
class TreeWallet;
class PlayerDataSaveService;
class PlayerExperienceSettings;
class PurchaseSuccessController;
class PurchaseSuccessControllerSettings;
class PuzzleGroupHolder;
class RateUsServiceSettings;
class RequestModifier;
class ReturningRewardsHolder;
class RoutineRunner;
class RuntimeData;
class Server;
class ServerDataApplier;
class ServerDataEdits;
class ServerProcessor;
class ServerTime;
class SessionCounter;
class SettingsController;
class SettingsControllerSettings;
class SettingsService;
class ShopAdjustmentService;
class SonderService;
class SonderSettings;
class SonderTelemetryService;
class SpecialOfferBgLoader;
class SpecialOfferBgLoaderBackup;
class SpecialOfferSettings;
class SpinSequenceIdHolder;
struct SlotSpinResultDealerSettings;
struct SpinSettings;
class SpriteSheetResourceLoader;
class StartingValues;
struct TeamTournamentSettings;
class TournamentConfigService;
struct RealtimeTournamentBuild;
struct MemoryFigures;
struct RealtimeTournamentSettings;
struct TournamentSettings;
class TournamentAssetLoader;
class TournamentBadgeLoader;
struct TrophyVisualsSettings;
struct TeamsSettings;
struct TeamsVisualSettings;
class TelemetryBatches;
class TieredOffersSettings;
struct TolServiceSettings;
class TolService;
struct TreeOfLifeControllerSettings;
class TimedDequeueService;
class TweenerBuilder;
class UIWindowLoader;
class UniversalAssetCache;
class UniversalRefHolder;
class UpdateEnergyService;
class VictimTargets;
class VictimService;
class WebResourceLoader;
class UIReelItemLoader;
class SpinnerVisualsLoader;
struct ReelSoundSwitch;
class WheelOfFortuneSettings;
class WheelOfFortuneController;
struct WheelOfFortuneControllerSettings;
struct AchievementControllerSettings;
struct VillageNewsControllerSettings;
class VillageNewsController;
class AchievementController;
class Leaderboards;
struct DailySpinControllerSettings;
class DailySpinController;

namespace {

// A plain `Bind` opens the settings to any class that asks, while `OnlyFor` narrows them to one
// receiver. This group goes in ahead of the repositories and the signal bus, so the settings are
// already bound when the bus is made.
void BindSettings(Container& container) {
    container.Bind<WheelOfFortuneSettings>();
    container.Bind<ReelSoundSwitch>();
    container.Bind<CurrenciesSettings>();
    container.Bind<SpinSettings>();
    container.Bind<InfoMsngrServiceSettings>();
    container.Bind<TieredOffersSettings>();
    container.Bind<TolSpecialDealData>();
    container.Bind<RateUsServiceSettings>();
    container.Bind<GameSettingsSettings>();
    container.Bind<NewbieOfferSettings>();
    container.Bind<PlayerExperienceSettings>();
    container.Bind<SpecialOfferSettings>();
    container.Bind<AltBuildingSettings>();
    container.Bind<AccountOverrideSettings>();
    container.Bind<SonderSettings>();
    container.Bind<MainMechanicSettings>();
    container.Bind<FreeGiftSettings>();
    container.Bind<TolServiceSettings>();

    // `OnlyFor` hands these settings to `SettingsController` and keeps them from other classes.
    // The controller is merely named as the receiver, and this installer doesn't bind it. A second
    // class that needs the settings would have to be allowed here first, because injecting them
    // elsewhere doesn't find this binding.
    container.Bind<SettingsControllerSettings>().OnlyFor<SettingsController>();
    container.Bind<NewsletterControllerSettings>().OnlyFor<NewsletterController>();
    container.Bind<ConsentControllerSettings>().OnlyFor<ConsentController>();
    container.Bind<PurchaseSuccessControllerSettings>().OnlyFor<PurchaseSuccessController>();
    container.Bind<TeamsSettings>();
    container.Bind<TeamsVisualSettings>();
    container.Bind<TeamTournamentSettings>();
    container.Bind<BotInviteSettings>();
    container.Bind<AvatarBadgeSettings>();
    container.Bind<NameChangeServiceSettings>();
    container.Bind<GiftsServiceSettings>();
    container.Bind<VipSettings>();
    container.Bind<SocialEventSettings>();
    container.Bind<FacebookDataProviderSettings>();
    container.Bind<AdServiceSettings>();
    container.Bind<NotificationSettings>();
    container.Bind<DailyMissionsSettings>();
    container.Bind<DailySpinControllerSettings>().OnlyFor<DailySpinController>();
    container.Bind<SlotSpinResultDealerSettings>();
    container.Bind<ChestSettings>();
    container.Bind<CollectiblePuzzleSettings>();
    container.Bind<CardsSettings>();
    container.Bind<EventSwitch>();
    container.Bind<EventSettings>();
    container.Bind<FrenzySettings>();
    container.Bind<BoardGameEventSettings>();
    // Two similar names with different reach: these settings are open to any asker, while those of
    // the controller on the next line go to `PurchaseMultiplierController` alone.
    container.Bind<PurchaseMultiplierSettings>();
    container.Bind<PurchaseMultiplierControllerSettings>().OnlyFor<PurchaseMultiplierController>();
    container.Bind<BuildingEventSettings>();
    // TODO(timedevents): bind TradingEventChestSettings, PyramidSettings, BingoEventSettings
    container.Bind<TournamentSettings>();
    container.Bind<TrophyVisualsSettings>();
    container.Bind<RealtimeTournamentSettings>();
    container.Bind<RealtimeTournamentBuild>();
    container.Bind<MemoryFigures>();
    container.Bind<AchievementControllerSettings>().OnlyFor<AchievementController>();
    container.Bind<WheelOfFortuneControllerSettings>().OnlyFor<WheelOfFortuneController>();
    container.Bind<VillageNewsControllerSettings>().OnlyFor<VillageNewsController>();
    // The receiver can't be read off the name: these settings go to `TolService`, not to a
    // controller. `TolServiceSettings`, bound further up, has no such limit in spite of its name.
    container.Bind<TreeOfLifeControllerSettings>().OnlyFor<TolService>();
}

void BindCoreServices(Container& container) {
    container.Bind<ApplicationLifecycle>();
    // Belongs to the project and not to the main scene, because the loading screen uses it. That
    // scene runs on the project's container, at a time when the main scene's container doesn't
    // exist yet.
    container.Bind<MainSceneOpener>();
    container.Bind<InteractionMutex>().SelfOnly();
    container.Bind<CheckNetworkStateService>();
    // In a development build `Game::Start` resolves this by class and plants the tester's switches
    // in it. That relies on the instance being shared: with `Transient`, the switches would sit in
    // an object that no request passes through.
    container.Bind<RequestModifier>().SelfOnly();
    // When the game runs its own server, `Game` resolves this before `Initialize` and may replace
    // the secret in it. So `IsLost` has to give its answer without the service having been
    // started, and the instance has to be the one that later requests use.
    container.Bind<DeviceSecret>().SelfOnly();
    // Not the built-in server. That is `server::LocalServer`, which `Game` owns directly and
    // doesn't bind as a service.
    container.Bind<Server>();
    container.Bind<Library>().SelfOnly();
    container.Bind<DataLoader>();
    container.Bind<ServerDataApplier>();
    container.Bind<ServerDataEdits>();
    container.Bind<StartingValues>();
    container.Bind<ConfigService>();
    container.Bind<PlayerDataSaveService>();
    container.Bind<CurrencyTweens>();
    container.Bind<UpdateEnergyService>();
    container.Bind<SettingsService>();
    container.Bind<KilnInAppController>();
    container.Bind<InAppPurchaseService>();
    container.Bind<SonderService>().SelfOnly();
    container.Bind<SonderTelemetryService>();
    container.Bind<TweenerBuilder>();
    container.Bind<AsyncProcessor>();
    container.Bind<RoutineRunner>();
    container.Bind<ServerProcessor>();
    container.Bind<FriendDataUpdater>();
    container.Bind<SocialService>();
    container.Bind<TlFriendProvider>();
    container.Bind<TournamentConfigService>();
}

void BindAssetLoaders(Container& container) {
    // This loader and its `Backup` are bound side by side, as are the two `KilnObjectLoader`
    // classes below. The installer doesn't choose between them, so removing one of a pair takes it
    // away from whoever asks for it.
    container.Bind<SpecialOfferBgLoader>();
    container.Bind<SpecialOfferBgLoaderBackup>();
    container.Bind<WebResourceLoader>();
    container.Bind<SpriteSheetResourceLoader>();
    container.Bind<UIWindowLoader>();
    container.Bind<IconLoader>();
    container.Bind<KilnObjectLoader>();
    container.Bind<KilnObjectLoaderBackup>();
    container.Bind<UniversalAssetCache>();
    container.Bind<TeamBadgeLoader>();
    container.Bind<FbImageLoader>();
    // TODO(spinner): bind BadgeAvatarCache, for AvatarBadgeService::TryGetSpinnerReelSprite
    container.Bind<PuzzlePieceLoader>();
    container.Bind<PuzzleIconLoader>();
    container.Bind<EventAssetLoader>();
    // TODO(buildingevent): bind BuildingEventBuildingLoader, BuildingEventBuildingInfoLoader,
    //     BuildingEventBackgroundLoader, BuildingEventSupplyLoader
    container.Bind<TournamentAssetLoader>();
    container.Bind<TournamentBadgeLoader>();
    container.Bind<UIReelItemLoader>();
    container.Bind<SpinnerVisualsLoader>();
    // TODO(village): bind UnitedUnitLoader, UnitedBackgroundLoader, StaticVillageUnitLoader, DynamicVillageUnitLoader,
    //     BackgroundLoader, VillageIconLoader
}

// Bound after the core services and the loaders, and before the signals are declared. No line here
// resolves anything, so the services may depend on each other in either direction of the list.
void BindGameServices(Container& container) {
    container.Bind<PairtileHolder>().SelfOnly();
    container.Bind<PairtileService>();
    container.Bind<MatchSpecialService>();
    container.Bind<MatchCardService>();
    container.Bind<MatchRules>();
    container.Bind<MatchBoosters>();
    container.Bind<LevelTelemetry>();
    container.Bind<LayoutTable>();
    container.Bind<AssetBundleLoader>();
    container.Bind<KilnResourceLoader>();
    container.Bind<LoadingQueueProcessor>();
    container.Bind<EventQueue>();
    container.Bind<TelemetryBatches>();
    container.Bind<FpsService>();
    container.Bind<DeepLink>();
    container.Bind<FirebaseDynamicLinkHandler>();
    container.Bind<SpinSequenceIdHolder>();
    container.Bind<ReturningRewardsHolder>().SelfOnly();
    container.Bind<PuzzleGroupHolder>();
    container.Bind<ShopAdjustmentService>().SelfOnly();
    container.Bind<PlayerCurrencyService>();
    container.Bind<HubWallet>();
    container.Bind<TreeWallet>();
    container.Bind<CommerceService>();
    container.Bind<AltTaskService>();
    container.Bind<ChapterService>();
    container.Bind<FameService>();
    // The one transient binding made directly in this installer. With two askers there are two
    // queues: three entries put into the first leave the second empty. Classes that must work on
    // the same queue have to pass it on, or this line has to lose its `Transient`.
    container.Bind<GiftQueue>().SelfOnly().Transient();
    container.Bind<CollectiblesDataService>();
    container.Bind<EventConfigService>();
    container.Bind<EventTablePatches>();
    container.Bind<Leaderboards>().SelfOnly();
}

// Late in the binding order, not in time: these services are bound after the signals are declared,
// but still before `Game` starts any service of the project.
void BindLateServices(Container& container) {
    // Bound with `BindType`, unlike the services around it. The class is complete here through its
    // header, which has no `REGISTER_SERVICE` line for it.
    container.BindType<EditorLaunchData>();
    // Binds an order pair of the class and -100, visible to `EarlyInitializabler` alone. A class
    // without a pair counts as 0, so -100 runs before it, and a pair with -200 would run earlier
    // still. The call takes the `typeid` of the class, which needs the full definition, so a
    // forward declaration wouldn't do. The pair only sets the place: the binding above is what
    // makes the object available.
    EarlyInitializableOrder::BindEarlyInitOrder<EditorLaunchData>(container, -100);
    container.Bind<SessionCounter>();
    container.Bind<AssetBundlePreloadService>();
    container.Bind<VictimTargets>();
    container.Bind<AnonymousResourceLoader>();
    container.Bind<RuntimeData>();
    container.Bind<ConfigManifestService>();
    container.Bind<ABGroupService>();
    container.Bind<LocalizationInitializer>();
    container.Bind<MaintenanceRequiredController>();
    container.Bind<KilnObjectStorageReferenceHolder>();
    container.Bind<UniversalRefHolder>();
    container.Bind<CataloguedSpriteAtlasRefHolder>();
    container.Bind<ServerTime>();
    container.Bind<ConnectedAssetsReferencer>();
    container.Bind<TimedDequeueService>();
    // TODO(village): bind VillageAssetReferenceHolder
    container.Bind<VictimService>();
}

} // namespace

void ProjectInstaller::InstallBindings(Container& container) {
    // These two are bound ahead of the settings and the services, which gives them the first
    // places of this installer. The platform's services still come before them, since
    // `Game::Start` binds those first.
    container.Bind<BeaconHandler>();
    container.Bind<AudioController>();
    BindSettings(container);
    RepositoryInstaller::InstallBindings(container);
    // Has to be bound before `DeclareSignals` below, which resolves it.
    container.Bind<SignalBus>();
    VerifierInstaller::InstallBindings(container);
    BindCoreServices(container);
    BindAssetLoaders(container);
    BindGameServices(container);
    // Makes the bus while the container is still being filled, so anything the bus itself is
    // injected with must be bound above this line. The instance is shared: services that inject
    // `SignalBus` later, as `GuestLogin` does, get the one that carries these declarations.
    // Because the project's services start only after this installer returns, the signals are
    // declared before their `Initialize` can subscribe or fire.
    DeclareSignals(container.Resolve<SignalBus>());
    BindLateServices(container);
}
