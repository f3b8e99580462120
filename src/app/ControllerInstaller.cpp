/*
 * Registers the window controllers with the dependency injection container in one straight pass.
 * The classes are only named here by forward declarations, and InstallBindings then makes one Bind
 * call for each of them, with the type as the sole argument. No controller is constructed in this
 * function's own code, and nothing is kept between calls: whatever a binding leaves behind lives
 * in the container that the caller passes in. A controller takes part only if it has both a
 * declaration and a Bind line, so the two lists have to be changed together.
 */
#include "app/ControllerInstaller.h"

#include "engine/di/Container.h"

// These declarations stand in for the controllers' headers, so the Bind calls below get incomplete
// types. That is enough to name a class as a template argument, but not for sizeof, a constructor
// call or a look at its base classes; if Bind came to need any of those, the controllers' headers
// would have to be included here. The names must stay in the global namespace, because the same
// name declared inside a namespace would be a different class.
class CollectibleMapController;
class SendPuzzleController;
class SendPuzzleSuccessController;
class CollectiblePuzzleController;
class CollectibleRewardController;
class AirBalloonsController;
class AirBalloonsEventController;
class AirplanesEventController;
class AirplanesEventPanelController;
class ChestClaimController;
class ChestFoundController;
class ChestInfoController;
class ChestManiaController;
class PuzzleClaimController;
class PuzzleEventController;
class PuzzleInfoController;
class ShopChestsController;
class FacebookLoginBonusController;
class TeamChestClaimController;
class TeamChestEventController;
class TeamChestHypeController;
class TeamGiftClaimController;
class TeamIntroPopupController;
class TeamsBonusClaimController;
class TeamInviteConfirmController;
class TeamsHypeController;
class TeamsReminderController;
class LogInController;
class MegaRewardController;
// This run of eight has the same order here as in InstallBindings, from OutOfCoinsController to
// OutOfWantedTokensController, so the two runs can be checked against each other line by line.
class OutOfCoinsController;
class OutOfGemsController;
class OutOfGoldenPiecesController;
class OutOfShieldsController;
class OutOfSpinTokensController;
class OutOfSpinsController;
class OutOfSpinsOfferController;
class OutOfWantedTokensController;
class SelectAccountController;
class AlertController;
class AllScreenAnimationsController;
class AltBuildingController;
class AltTutorialController;
class BeatLevelsHypeController;
class BuildTokenInfoController;
class ChapterCharacterSelectorController;
class ChapterCompletedController;
class DirectMessageGiftController;
class DirectMessageHistoryController;
class DirectMessageSendController;
class DirectMessageTeamSendController;
class ChaptersController;
class ConnectionDroppedController;
class ConsentController;
class ErrorController;
class FAQController;
class MyTeamInfoController;
class RegionSelectorController;
class TeamBadgeChooserController;
class FailedConnectController;
class FooterController;
class AchievementController;
class LeaderboardController;
class RealtimeTournamentClaimController;
class RealtimeTournamentController;
class RealtimeTournamentInfoController;
class RealtimeTournamentLockedController;
class HeaderController;
class HomeController;
class MenuController;
// The order of the declarations carries no meaning: a class only has to be named before
// InstallBindings uses it. ModelSceneController, for example, follows MenuController in both
// lists, while MyFriendsController comes next here but is bound much later, among the invitation
// windows.
class ModelSceneController;
class MyFriendsController;
class GiftsController;
class InviteConfirmPopupController;
class SocialEventController;
class SocialEventInfoController;
class VipLevelUpController;
class InviteFriendsController;
class InviteFriendsSearchController;
class InvitesAcceptedBonusController;
class SuperInviteFriendsController;
class ThanksForInviteController;
class FameLeaderboardController;
class FameLevelUpController;
class InfoPanelController;
class NameChangeController;
class SocialInfoController;
class RenameDialogController;
class UserInfoController;
class NewbieOfferController;
class NewsletterController;
// PairtileController and PairtileLevelController are two separate classes and need a binding each;
// binding one does nothing in this function for the other.
class PairtileController;
class PairtileLevelController;
class PelicanPostController;
class PelicanPostEventController;
class CouponEventController;
class PiggyBankEventController;
class PiggyBankHypeController;
class PiggyBankInfoController;
class PurchaseEventController;
class PurchaseMultiplierController;
class SurpriseBalloonController;
class PlayScreenController;
class PlayerExperienceLevelUpController;
class PopupBackgroundController;
class MysteryBoxClaimController;
class PlayroomController;
class ShieldTokenInfoController;
class TeamTournamentClaimController;
class TeamTournamentController;
class TeamTournamentHypeController;
class TeamTournamentInfoController;
class TeamTournamentLockedController;
class TicketInfoController;
class TeamsController;
class PopupShopController;
class PurchaseSuccessController;
class PurchaseTouchBlockerController;
class QuitController;
class RateUsController;
class ReturningRewardController;
class NotificationRewardController;
class DailyMissionsController;
class NotificationPopupController;
class SpecialGiftController;
// The event reward window and the small events' popups.
class EventRewardController;
// From here to SunnyDaysEventController the twelve event classes are in alphabetical order, and
// their Bind calls repeat that order. A new one is easiest to keep track of when it is put at the
// same place in both runs.
class AttackEventController;
class AttackManiaEventController;
class BetBigEventController;
class BuildEventController;
class GemEventController;
class LargeCoinEventController;
class RaidEventController;
class SmallCoinEventController;
class SuperAttackEventController;
class SuperAttackRaidEventController;
class SuperRaidEventController;
class SunnyDaysEventController;
class SectionController;
class SettingsController;
class ShopController;
class SidePanelController;
class SidePanelTransformationController;
class SimpleConfirmDialogController;
class SpecialOfferController;
class StoryController;
class SupportController;
class SupportSentController;
class SurveyController;
class TaskBonusRewardClaimController;
class TasksController;
class TieredOfferController;
class TokenRewardController;
class TokenWheelController;
class AdController;
class AdWatchedController;
class RewardedFixController;
class DailySpinController;
class TokenWheelRewardController;
// Not the same class as PurchaseTouchBlockerController, which is declared and bound on its own. As
// both names are declared, writing one for the other in a Bind call would still compile.
class TouchBlockerController;
class TutorialController;
class WheelOfFortuneController;
class TeamInfoController;
class TeamMemberActionPanelController;
class TeamsSocialInfoController;

// Runs from top to bottom with no condition, loop or early return, so a normal return means that
// each class declared above has been passed to Bind exactly once. The container is taken by
// reference and must outlive the call; this function neither stores nor frees it. To add a
// controller, declare its class above and add a Bind line here. With the Bind line alone the file
// does not compile, but with the declaration alone it does, and the controller is then left
// unbound without any message.
void ControllerInstaller::InstallBindings(Container& container) {
    // The type in angle brackets is all that a call hands over: no name, instance, factory or
    // lifetime is chosen at this level. Whatever is common to the controllers' bindings is
    // therefore decided inside Container::Bind, and a controller that needs different treatment
    // cannot be told apart by its line here.
    container.Bind<AlertController>();
    container.Bind<AllScreenAnimationsController>();
    container.Bind<AltBuildingController>();
    container.Bind<AltTutorialController>();
    container.Bind<BeatLevelsHypeController>();
    container.Bind<BuildTokenInfoController>();
    container.Bind<ChapterCharacterSelectorController>();
    container.Bind<ChapterCompletedController>();
    container.Bind<ChaptersController>();
    container.Bind<ConnectionDroppedController>();
    container.Bind<ConsentController>();
    container.Bind<ErrorController>();
    container.Bind<FAQController>();
    container.Bind<FailedConnectController>();
    container.Bind<FooterController>();
    container.Bind<HeaderController>();
    container.Bind<HomeController>();
    container.Bind<PairtileController>();
    container.Bind<PairtileLevelController>();
    container.Bind<MenuController>();
    container.Bind<ModelSceneController>();
    container.Bind<NewbieOfferController>();
    container.Bind<NewsletterController>();
    container.Bind<PlayerExperienceLevelUpController>();
    container.Bind<PopupBackgroundController>();
    container.Bind<MysteryBoxClaimController>();
    container.Bind<PlayroomController>();
    container.Bind<ShieldTokenInfoController>();
    container.Bind<TicketInfoController>();
    // PopupShopController, ShopController and ShopChestsController are three classes with three
    // bindings, spread over this function. When one is removed or renamed, search for the whole
    // class name so that the other two stay bound.
    container.Bind<PopupShopController>();
    container.Bind<PurchaseSuccessController>();
    container.Bind<PlayScreenController>();
    container.Bind<QuitController>();
    container.Bind<RateUsController>();
    container.Bind<ReturningRewardController>();
    container.Bind<SpecialGiftController>();
    // The event reward window and the small events' popups.
    container.Bind<EventRewardController>();
    // Start of the twelve event popups, in the order of their declarations: the first line here
    // matches the first declared, and SunnyDaysEventController closes both runs.
    container.Bind<AttackEventController>();
    container.Bind<AttackManiaEventController>();
    container.Bind<BetBigEventController>();
    container.Bind<BuildEventController>();
    container.Bind<GemEventController>();
    container.Bind<LargeCoinEventController>();
    container.Bind<RaidEventController>();
    container.Bind<SmallCoinEventController>();
    container.Bind<SuperAttackEventController>();
    container.Bind<SuperAttackRaidEventController>();
    container.Bind<SuperRaidEventController>();
    container.Bind<SunnyDaysEventController>();
    container.Bind<SectionController>();
    container.Bind<SettingsController>();
    container.Bind<ShopController>();
    container.Bind<SidePanelController>();
    container.Bind<SidePanelTransformationController>();
    container.Bind<SimpleConfirmDialogController>();
    container.Bind<SpecialOfferController>();
    container.Bind<StoryController>();
    container.Bind<SupportController>();
    container.Bind<SupportSentController>();
    container.Bind<PurchaseTouchBlockerController>();
    container.Bind<TaskBonusRewardClaimController>();
    container.Bind<TasksController>();
    container.Bind<TieredOfferController>();
    container.Bind<TokenRewardController>();
    // TokenWheelController and TokenWheelRewardController are bound side by side, though their
    // declarations lie apart, with the ad and daily spin classes between them.
    container.Bind<TokenWheelController>();
    container.Bind<TokenWheelRewardController>();
    container.Bind<TouchBlockerController>();
    container.Bind<SurveyController>();
    container.Bind<TutorialController>();
    container.Bind<WheelOfFortuneController>();
    container.Bind<DirectMessageGiftController>();
    container.Bind<DirectMessageHistoryController>();
    container.Bind<DirectMessageSendController>();
    container.Bind<DirectMessageTeamSendController>();
    // TODO(timedevents): bind DirectMessageSelectGiftController, which gives a bingo item to a team mate
    container.Bind<TeamInfoController>();
    container.Bind<TeamMemberActionPanelController>();
    container.Bind<TeamsSocialInfoController>();
    container.Bind<MyTeamInfoController>();
    container.Bind<RegionSelectorController>();
    container.Bind<TeamBadgeChooserController>();
    // The five TeamTournament classes are separate from the four RealtimeTournament classes at the
    // end of this function. The endings Claim, Info and Locked occur in both families, so the
    // prefix is what tells the bindings apart.
    container.Bind<TeamTournamentClaimController>();
    container.Bind<TeamTournamentController>();
    container.Bind<TeamTournamentHypeController>();
    container.Bind<TeamTournamentInfoController>();
    container.Bind<TeamTournamentLockedController>();
    container.Bind<TeamsController>();
    container.Bind<TeamChestClaimController>();
    container.Bind<TeamChestEventController>();
    container.Bind<TeamChestHypeController>();
    container.Bind<TeamGiftClaimController>();
    container.Bind<TeamIntroPopupController>();
    container.Bind<TeamsBonusClaimController>();
    container.Bind<TeamInviteConfirmController>();
    container.Bind<TeamsHypeController>();
    container.Bind<TeamsReminderController>();
    container.Bind<InviteConfirmPopupController>();
    container.Bind<InviteFriendsController>();
    container.Bind<InviteFriendsSearchController>();
    container.Bind<InvitesAcceptedBonusController>();
    container.Bind<MyFriendsController>();
    container.Bind<SuperInviteFriendsController>();
    container.Bind<ThanksForInviteController>();
    container.Bind<FameLeaderboardController>();
    container.Bind<FameLevelUpController>();
    container.Bind<InfoPanelController>();
    container.Bind<NameChangeController>();
    container.Bind<SocialInfoController>();
    container.Bind<RenameDialogController>();
    container.Bind<UserInfoController>();
    container.Bind<GiftsController>();
    container.Bind<SocialEventController>();
    container.Bind<SocialEventInfoController>();
    container.Bind<VipLevelUpController>();
    container.Bind<FacebookLoginBonusController>();
    container.Bind<LogInController>();
    container.Bind<SelectAccountController>();
    container.Bind<SendPuzzleController>();
    container.Bind<SendPuzzleSuccessController>();
    container.Bind<AdController>();
    container.Bind<AdWatchedController>();
    container.Bind<DailySpinController>();
    container.Bind<RewardedFixController>();
    container.Bind<NotificationRewardController>();
    container.Bind<DailyMissionsController>();
    container.Bind<NotificationPopupController>();
    // Same eight classes, in the same order, as the run of declarations that starts with
    // OutOfCoinsController.
    container.Bind<OutOfCoinsController>();
    container.Bind<OutOfGemsController>();
    container.Bind<OutOfGoldenPiecesController>();
    container.Bind<OutOfShieldsController>();
    container.Bind<OutOfSpinTokensController>();
    container.Bind<OutOfSpinsController>();
    container.Bind<OutOfSpinsOfferController>();
    container.Bind<OutOfWantedTokensController>();
    // TODO(collectibles): bind CardsController
    container.Bind<CollectibleMapController>();
    container.Bind<CollectiblePuzzleController>();
    container.Bind<CollectibleRewardController>();
    container.Bind<ChestClaimController>();
    container.Bind<ChestFoundController>();
    container.Bind<ChestInfoController>();
    container.Bind<ChestManiaController>();
    container.Bind<PuzzleClaimController>();
    container.Bind<PuzzleEventController>();
    container.Bind<PuzzleInfoController>();
    container.Bind<ShopChestsController>();
    container.Bind<AirBalloonsController>();
    container.Bind<AirBalloonsEventController>();
    container.Bind<AirplanesEventController>();
    container.Bind<AirplanesEventPanelController>();
    container.Bind<PelicanPostController>();
    container.Bind<PelicanPostEventController>();
    container.Bind<PiggyBankEventController>();
    container.Bind<PiggyBankHypeController>();
    container.Bind<PiggyBankInfoController>();
    container.Bind<CouponEventController>();
    container.Bind<PurchaseEventController>();
    container.Bind<SurpriseBalloonController>();
    container.Bind<PurchaseMultiplierController>();
    // TODO(playroom): bind BoardChestClaimController, BoardGameController, BoardGameLockedController,
    //     BoardGameHypeController, BoardGameMapController, BoardGameRewardController,
    //     BoardGameAllBoardsCompleteController, BoardGameOutOfRollsController, BoardLargePrizeController,
    //     BoardSceneController
    container.Bind<MegaRewardController>();
    // TODO(buildingevent): bind BuildingEventBuildingInfoController, BuildingEventHypeController,
    //     BuildingEventInfoController, BuildingEventLocationController, BuildingEventMapController,
    //     BuildingEventRewardController, BuildingEventShedController, BuildingEventSupplyInfoController,
    //     BuildingEventUnlockedController, ToolboxClaimController, ToolboxFoundController
    // TODO(timedevents): bind BingoEventController, BingoEventInfoController, BingoLeaderboarController,
    //     BingoOutOfTokensController, BingoPayoutController, PyramidController, PyramidEventPanelController,
    //     PyramidFreeCoinsController, PyramidMissionController, PyramidOfferController, PyramidOutOfCoinsController,
    //     PyramidOverController, PyramidPrizeController, PyramidRewardController, PyramidTutorialController,
    //     TieredTravelEventController, TradingEventController, TradingEventExchangeController,
    //     VillageDoneEventController
    container.Bind<AchievementController>();
    container.Bind<LeaderboardController>();
    container.Bind<RealtimeTournamentClaimController>();
    container.Bind<RealtimeTournamentController>();
    container.Bind<RealtimeTournamentInfoController>();
    // The last binding; after it control goes back to the caller. The names in the lists that
    // follow are not declared in this file, so turning one of them into a Bind call also takes a
    // forward declaration at the top.
    container.Bind<RealtimeTournamentLockedController>();
    // TODO(competition): bind TournamentBonusRewardController,
    //     TournamentClaimController, TournamentController, TournamentHistoryController, TournamentHypeController,
    //     TournamentIncreaseAnimationController, TournamentLockedController, TournamentLockedInfoController,
    //     TournamentSelectController, TournamentSubInfoController, TournamentUnlockedInfoController
    // TODO(spinner): bind SpinBetUnlockedInfoController, SpinnerController
    // TODO(village): bind LastLevelController, LevelupBonusController, MapController, RestoreUnitsController,
    //     UpgradeController, VillageCompletedController, VillageController
    // TODO(attack): bind AltAttackController, AltRaidController, AttackCongratsController, AttackTargetController,
    //     RaidCongratsController, VillageNewsController, WantedInfoController
    // TODO(treeoflife): bind EnemyTreeOfLifeController, GemMigrationController, TolDeliveryRewardController,
    //     TolGetToWorkController, TolGoodsExchangeController, TolManageController, TolOutOfSpeedIncreaseController,
    //     TolOutOfTornadoController, TolRefreshGoodsController, TolShowRewardController, TolSpecialDealController,
    //     TolSpeedIncreaseController, TolVisitFriendsController, TreeOfLifeController
    // TODO(debug): bind DebugController, ShowHideDebugController
}
