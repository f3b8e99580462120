/*
 * Fills the main scene's container with its gameplay services, tutorial steps and spin logic.
 * `GameScenes::LoadMainScene` calls it from the hook that runs before injection, ahead of
 * `StagehandInstaller` and `UiInstaller`. Nothing is resolved here, so a service may depend on one
 * bound further down. The early pass and then `Initialize` follow once the three installers are
 * done. Another load of the scene makes another container, and so a fresh set of services.
 */
#include "app/MainInstaller.h"

#include "engine/di/Container.h"

// Declared by name alone, since `Bind` works without the definitions. The compiler therefore can't
// tell a misspelt name from a real class as long as the declaration and the binding agree. A class
// that lives in a namespace has to be declared in it, or this would name a different type.
class AlertService;
class AltControllerLogic;
class AltDecorTagIconService;
class AltRewardService;
class AltTutorial;
class AnimationQueueService;
class AttackTutorialSubtask;
class AttackTutorialTask;
class AutoDealTask;
class AutoSpinTask;
class BuildBuildingTask;
class BuildFinishedSubtask;
class BuildPointerSubtask;
class ConnectionDisposer;
class ConnectionService;
class CurrenciesEvents;
class CurrencyAdjustmentService;
class CurrentScreenType;
class DailySpinPointerSubtask;
class DailySpinSectionPointerSubtask;
class DailySpinTutorialTask;
class EarlyInitializabler;
class EnterUserNameSubtask;
class EnterUsernameTask;
class EventService;
class ExceptionHandler;
class FakeTask;
class FinalBuildBuildingsTask;
class FirstFrameTicker;
class GoToSpinnerSubtask;
class GoToTreeOfLifeSubtask;
class HintToSpinSubtask;
class IntroSubtask;
class MainMechanicService;
class ModelSceneService;
class MultiplierViewDataHelper;
class PairtileLevelAnimationService;
class PairtileViewService;
class PlayerExperienceService;
class PlayroomToLPointerSubtask;
class PlayroomToLTutorialTask;
class PopupHistoryService;
class PopupPointerSubtask;
class ProfileDataService;
class PurchaseHandler;
class PuzzleButtonPointerSubtask;
class PuzzleTutorialTask;
class RaidPopupSubtask;
class RaidSubtask;
class RaidTutorialTask;
class ResourceRefcountService;
class RewardService;
class SectionsState;
class TeamsService;
class ShieldsWillProtectSubtask;
class ShieldTutorialTask;
class ShopData;
class ShopMultiplierService;
class ShopService;
class SlingToAttackSubtask;
class SlotSpinResultDealer;
class SpecialOfferService;
class SpinBetService;
class SpinGeneratorNew;
class SpinnerBaseService;
class SpinProvider;
class SpinRewardProvider;
class SpinSequenceService;
class SpinTutorialTask;
class StoryCharacterVisuals;
class StoryService;
class Subtask;
class SubtaskService;
class SupportService;
class SwipeService;
class TokenWheelService;
class ReelContentService;
class Task;
class TaskService;
class Tutorial;
class TutorialStatusCheckService;
class VibrationController;
class VictimProvider;

void MainInstaller::InstallBindings(Container& container) {
    // First in line, so it is initialised and ticked before the other services of this installer.
    // A line put above it would take that place, and a line put in the middle moves everything
    // after it back by one.
    container.Bind<FirstFrameTicker>();
    container.Bind<ExceptionHandler>();
    // `SelfOnly` binds under the class itself, so whoever needs the state asks for `SectionsState`
    // by name. Without `Transient` the instance is shared: what one service writes there, the
    // others in the scene read.
    container.Bind<SectionsState>().SelfOnly();
    container.Bind<ShopData>();
    container.Bind<PurchaseHandler>();
    container.Bind<VibrationController>().SelfOnly();
    // `LoadMainScene` resolves this by class right after the scene's objects are made. The
    // position of the line has no say in the order of the early services. That comes from the
    // order pairs: `EditorLaunchData` has -100 and a class without a pair has 0, so
    // `EditorLaunchData` runs first.
    container.Bind<EarlyInitializabler>().SelfOnly();
    container.Bind<CurrenciesEvents>().SelfOnly();
    container.Bind<MultiplierViewDataHelper>().SelfOnly().Transient();
    container.Bind<CurrentScreenType>().SelfOnly();
    // `As<Task>` puts these classes under their common base, so they are reached as tasks and not
    // by their own names. A new task needs a line of the same form to be found among them.
    // `Transient` makes a task anew for each request, so an earlier run leaves no progress in its
    // fields.
    container.Bind<BuildBuildingTask>().As<Task>().Transient();
    container.Bind<EnterUsernameTask>().As<Task>().Transient();
    container.Bind<SpinTutorialTask>().As<Task>().Transient();
    container.Bind<AttackTutorialTask>().As<Task>().Transient();
    container.Bind<RaidTutorialTask>().As<Task>().Transient();
    container.Bind<ShieldTutorialTask>().As<Task>().Transient();
    container.Bind<FinalBuildBuildingsTask>().As<Task>().Transient();
    container.Bind<AutoSpinTask>().As<Task>().Transient();
    container.Bind<PuzzleTutorialTask>().As<Task>().Transient();
    container.Bind<DailySpinTutorialTask>().As<Task>().Transient();
    container.Bind<PlayroomToLTutorialTask>().As<Task>().Transient();
    container.Bind<FakeTask>().As<Task>().Transient();
    container.Bind<AutoDealTask>().As<Task>().Transient();
    // The same pattern with another base. A step bound `As<Task>` by mistake would turn up among
    // the tasks and be absent from the subtasks.
    container.Bind<IntroSubtask>().As<Subtask>().Transient();
    container.Bind<BuildPointerSubtask>().As<Subtask>().Transient();
    container.Bind<BuildFinishedSubtask>().As<Subtask>().Transient();
    // Spelt `UserName` here but `Username` in the task above. To the compiler these are unrelated
    // names, so keep the two spellings apart when searching or renaming.
    container.Bind<EnterUserNameSubtask>().As<Subtask>().Transient();
    container.Bind<GoToSpinnerSubtask>().As<Subtask>().Transient();
    container.Bind<HintToSpinSubtask>().As<Subtask>().Transient();
    container.Bind<SlingToAttackSubtask>().As<Subtask>().Transient();
    container.Bind<ShieldsWillProtectSubtask>().As<Subtask>().Transient();
    container.Bind<RaidSubtask>().As<Subtask>().Transient();
    container.Bind<AttackTutorialSubtask>().As<Subtask>().Transient();
    container.Bind<RaidPopupSubtask>().As<Subtask>().Transient();
    container.Bind<PopupPointerSubtask>().As<Subtask>().Transient();
    container.Bind<PuzzleButtonPointerSubtask>().As<Subtask>().Transient();
    container.Bind<DailySpinPointerSubtask>().As<Subtask>().Transient();
    container.Bind<DailySpinSectionPointerSubtask>().As<Subtask>().Transient();
    container.Bind<PlayroomToLPointerSubtask>().As<Subtask>().Transient();
    container.Bind<GoToTreeOfLifeSubtask>().As<Subtask>().Transient();
    // With neither `SelfOnly` nor `As`, this list doesn't say what the service can be asked for.
    // That is settled where the class is registered, as `MainSceneOpener` names `IMainSceneOpener`
    // in its `REGISTER_SERVICE` line.
    container.Bind<Tutorial>();
    container.Bind<AltTutorial>();
    // Two owners of a `TaskService` hold two instances. Without `Transient` they would share one,
    // and with it whatever state it keeps.
    container.Bind<TaskService>().SelfOnly().Transient();
    container.Bind<SubtaskService>().SelfOnly().Transient();
    container.Bind<SwipeService>();
    container.Bind<SpecialOfferService>();
    container.Bind<SupportService>().SelfOnly().Transient();
    // `SelfOnly` says nothing about lifetime: `SupportService` above is made anew for each asker,
    // while this one is shared across the scene.
    container.Bind<TutorialStatusCheckService>().SelfOnly();
    container.Bind<ShopMultiplierService>().SelfOnly();
    container.Bind<ShopService>().SelfOnly();
    container.Bind<RewardService>().SelfOnly();
    container.Bind<ResourceRefcountService>();
    container.Bind<AlertService>().SelfOnly();
    container.Bind<PopupHistoryService>();
    container.Bind<MainMechanicService>();
    container.Bind<PlayerExperienceService>();
    container.Bind<StoryService>();
    container.Bind<StoryCharacterVisuals>();
    container.Bind<AltControllerLogic>();
    container.Bind<AltRewardService>();
    container.Bind<AltDecorTagIconService>();
    container.Bind<CurrencyAdjustmentService>();
    container.Bind<ProfileDataService>();
    container.Bind<ModelSceneService>();
    container.Bind<PairtileViewService>();
    container.Bind<PairtileLevelAnimationService>();
    container.Bind<AnimationQueueService>();
    // Bound ahead of `ConnectionDisposer`, so it is initialised before it and ticked before it in
    // a frame.
    container.Bind<ConnectionService>();
    container.Bind<ConnectionDisposer>();
    container.Bind<TeamsService>();
    // TODO(teams): bind TeamTournamentService, DirectMessageService, TeamEventService
    // TODO(teams): container.Bind<TeamTournamentAdjuster>().SelfOnly();
    // TODO(teams): container.Bind<Countries>().SelfOnly();
    // TODO(friends): bind ShareHandler, FeedShareHandler, NativeSharingHandler, GiftsService, FacebookDataProvider,
    //     AccountSwitchService, VipExperienceService
    // TODO(engagement): bind AdService, DailySpinHelper, NotificationLocal, NotificationHandler
    // TODO(engagement): container.Bind<NotificationReceiver>().SelfOnly().Transient();
    // TODO(engagement): container.Bind<NotificationModel>().SelfOnly();
    // TODO(engagement): container.Bind<NotificationGeneric>().As<NotificationLocalCreator>();
    // TODO(engagement): container.Bind<NotificationLives>().As<NotificationLocalCreator>();
    // TODO(engagement): container.Bind<GameActionService>().SelfOnly();
    // TODO(engagement): container.Bind<OutOfControllerHelper>().SelfOnly();
    container.Bind<SlotSpinResultDealer>();
    // TODO(collectibles): container.Bind<ChestService>().SelfOnly();
    // TODO(collectibles): container.Bind<CollectiblesDropTable>().SelfOnly();
    // TODO(collectibles): container.Bind<CollectiblesService>().SelfOnly();
    // TODO(collectibles): container.Bind<CollectibleWeightAdjuster>().SelfOnly().Transient();
    // TODO(collectibles): container.Bind<CardGenerationService>().SelfOnly();
    container.Bind<EventService>();
    // TODO(shop): bind PiggyBankService
    // TODO(events): container.Bind<FrenzyService>().SelfOnly();
    // TODO(playroom): bind PlayroomEventService, BoardGameEventService
    // TODO(buildingevent): bind SupplyService, BuildingEventService
    // TODO(buildingevent): container.Bind<ToolboxService>().SelfOnly();
    // TODO(timedevents): bind PyramidSpinProvider, PyramidSpinGenerator, BingoEventService, TradingEventHelper,
    //     PyramidService
    // TODO(competition): bind TournamentIncreaseAnimation, TournamentManipulator, TournamentService,
    //     RealtimeTournamentService
    // TODO(competition): container.Bind<TournamentAdjuster>().SelfOnly();
    container.Bind<VictimProvider>().SelfOnly();
    // The order of these lines isn't needed for injection, which starts after the last binding. It
    // does decide that the reward provider and the generator come before `SpinProvider` when the
    // services start and tick.
    container.Bind<SpinRewardProvider>().SelfOnly();
    container.Bind<SpinGeneratorNew>().SelfOnly();
    container.Bind<SpinProvider>();
    container.Bind<SpinSequenceService>().SelfOnly();
    container.Bind<SpinBetService>();
    container.Bind<ReelContentService>();
    container.Bind<TokenWheelService>();
    // Last here but not in the scene: `StagehandInstaller` and `UiInstaller` run next, and what
    // they bind comes after this.
    container.Bind<SpinnerBaseService>().SelfOnly();
    // TODO(attack): bind VictimOverrideService
    // TODO(treeoflife): bind TreeOfLifeTutorial, TolService, TolSpecialDealService
    // TODO(treeoflife): container.Bind<SimpleTolPopup>().As<Subtask>().Transient();
    // TODO(treeoflife): container.Bind<TolRefreshGoodsTask>().As<Task>().Transient();
    // TODO(treeoflife): container.Bind<TolAssignJeepsTask>().As<Task>().Transient();
    // TODO(treeoflife): container.Bind<TolCollectRewardTask>().As<Task>().Transient();
    // TODO(treeoflife): container.Bind<TolOutroTask>().As<Task>().Transient();
    // TODO(treeoflife): container.Bind<TolTutorial>().SelfOnly();
    // TODO(treeoflife): container.Bind<TolCollectorService>().SelfOnly();
    // TODO(treeoflife): container.Bind<TolResourceDistributor>().SelfOnly();
    // TODO(treeoflife): container.Bind<TolTradeGoodsDistributor>().SelfOnly();
    // TODO(treeoflife): container.Bind<TolTradeGoodsService>().SelfOnly();
    // TODO(treeoflife): container.Bind<TolGoldExchangeService>().SelfOnly();
    // TODO(treeoflife): container.Bind<TolSocialService>().SelfOnly();
    // TODO(treeoflife): container.Bind<TolCurrenciesDataService>().SelfOnly();
    // TODO(debug): bind AutomationService
}
