#include "app/SignalCatalogue.h"

#include "engine/di/SignalBus.h"

namespace ExitPopup {
struct Home;
struct Restart;
struct Settings;
} // namespace ExitPopup

namespace LoseGamePopup {
struct Continue;
}

void DeclareSignals(SignalBus& bus) {
    // App
    bus.Declare<struct MainSceneReadySignal, struct LoadCompletedSignal, struct ApplicationPausingSignal, struct LoggedInGameSignal, struct InitializeFullSignal, struct MaintenanceRequiredSignal, struct ConfigLoadedSignal, struct OnAccountSwitch, struct LongLostFocus>();
    // Profile
    bus.Declare<struct ProfilePutDataCompleted, struct LoadingFromServerFull, struct SaveAndSyncSignal>();
    // Network
    bus.Declare<struct NetworkStateUpdatedSignal, struct ServerSyncCompletedSignal, struct ServerResponseSignal, struct LogTelemetrySignal, struct ConnectionDroppedSignal, struct SendEventQueueSignal, struct LoadFromServerReceived>();
    // Interface
    bus.Declare<struct ScreenChangedSignal, struct ScreenClosedSignal, struct CustomAnimationDoneSignal, struct ProgressRewardAnimationDoneSignal, struct SwipeSignal, struct AnimationAnimationChangedSignal>();
    // Shell
    bus.Declare<struct OnSectionScrollDoneSignal, struct SetHudVisibilitySignal, struct AnimateSpinnerEventProgressSignal, struct AnimateEventBadgeFullSignal, struct AnimateEventBadgeBarSignal, struct AnimateEventTieredProgressSignal, struct CheckEventBadgeProgressSignal, struct SpinAnimationSignal, struct SpinAnimationAttackSplashDone, struct StartCoinAnimationSignal, struct CoinAnimationFinishingSignal, struct OnSectionScrollBeginSignal, struct OnSectionActivatedSignal, struct OnSectionScrollDragSignal, struct GoingToSectionSignal, struct SectionScrollState, struct AnimateSpinnerTierRewardSignal, struct MainMechanicSetSignal, struct PopupHistoryShowInfoChangedSignal, struct SocialEventUpdatedSignal>();
    // Economy
    bus.Declare<struct CoinsGainedSignal, struct TicketsGainedSignal, struct EnergyPurchasedSignal, struct EnergyGainedSignal, struct DepositingCurrency, struct DepositedCurrency, struct CurrencyChanged, struct UnlimitedLifeUpdateSignal>();
    // Level
    bus.Declare<struct PairtileDebugGridStateChangedSignal, struct TilesChangedSignal, struct TileCollectedSignal, struct CardCollectedSignal, struct CollectedItemToTargetSignal, struct TileMergedSignal, struct SpecialProgressSignal, struct SpecialAlternativeProgressSignal, struct SpecialProgressResetSignal, struct TargetSpecialProgressSignal, struct TargetSpecialMatchedSignal, struct HandFullSignal, struct GetCoinsForMatchSignal, struct HandItemsCollapseAndMoveToMergeSignal, struct MergeItemsCollapseAndMoveToStageTargetSignal, struct SpecialBombSignal, struct SpecialMagnetSignal, struct MagnifierUsedSignal, struct SpecialTypeToggledSignal, struct SpecialTypeUsedSignal, struct StageTargetsReachedSignal, struct StageCompleteSignal, struct StartMatchLevelSignal, struct LevelCompletedSignal, struct LoadMatchLevelSignal, struct SuperUndoCardsAddedSignal, struct HandItemUndoSignal, struct MatchLevelStartSignal, struct HiddenObjectCollectedSignal, struct HiddenObjectAffectedSignal, struct PairtileClosedSignal, struct CollectUnusedItemsSignal, struct CardMoveSignal, struct CardDisappearSignal, struct CardsMatchSignal, struct HideSpecialButtonSignal, struct ClickOnTileSignal, struct ClickOnSpecialPowerUp, struct StartNextLevelSignal, struct PairtileGoHomeSignal, ExitPopup::Home, ExitPopup::Restart, ExitPopup::Settings, LoseGamePopup::Continue, struct ShowAlertSignal, struct HandItemsCollapseSignal, struct PairtileTransitionSignal, struct OutOfSpaceTutorialSignal>();
    // Building
    bus.Declare<struct ChapterUnlockedSignal, struct AltDecorationPlacedSignal, struct AltDecorationChangedSignal, struct TaskOfferedSignal, struct TasksEnsuredSignal, struct ChapterCompletedSignal, struct ChapterFinishedSignal, struct ChapterChangingSignal, struct ChapterChangedSignal, struct ChapterSetSignal, struct TaskCompletedSignal, struct TaskCompletingSignal, struct HideUiSignal, struct TaskStartedSignal, struct FameAmountChangedSignal, struct IgnoreFameAmountChangedSignal, struct FameClaimedLevelChanged, struct FameLeaderboardChanged, struct StoryEndedSignal, struct ChapterCharacterChangedSignal, struct VillageLevelIncreasedSignal, struct SetPerspectiveCameraSignal, struct CharacterLoadedSignal, struct DecorationChooserStateChangedSignal, struct TaskControllerAnimationStateChangedSignal, struct DecorAnimationStateChangedSignal, struct TaskBonusBarAnimationStateChangedSignal, struct StoryQueueChanged, struct MassFinishTasksSignal, struct TasksControllerOpenedSignal, struct TaskBonusRewardsClaimedSignal>();
    // Tutorial
    bus.Declare<struct AltTutorialStepCompletedManually, struct TutorialStepCompleted, struct TutorialStepStarted, struct PressedButtonSignal, struct TutorialFinishedSignal, struct TutorialHintButtonSignal, struct TutorialGrayoutChanged>();
    // Shop
    bus.Declare<struct PiggyBankProgressedSignal, struct ProgressPiggyBankSignal, struct PurchaseMultiplierSignal, struct PurchaseIapSignal, struct PurchaseExecutedSignal, struct PurchaseExecutingSignal, struct InAppsInitializedSignal, struct SpecialOffersRefreshFromServer, struct SpecialOffersUpdatedSignal, struct IAPBought, struct PurchaseConsumeErrorSignal, struct PurchaseErrorSignal, struct FocusOnCommerceTarget, struct TradeShopRestockSignal, struct TradeShopRestockSeenSignal, struct PurchaseSuccessClosed, struct AfterVipLevelupSignal, struct OfferExpiredSignal, struct SpecialOfferClickedSignal>();
    // Team
    bus.Declare<struct TeamBadgeChosenSignal, struct RegionChosenSignal, struct OnChatMessageUpdateSignal, struct OnPleadUpdateSignal, struct RefreshDirectMessagesSignal, struct OnJoinedTeam, struct OnTeamTournamentDataUpdateSignal, struct TeamTournamentDataUpdatedSignal, struct TeamEventUpdatedRequestSignal, struct TeamInviteReceivedSignal, struct TeamMemberReportedSignal, struct TeamMemberAddedSignal, struct TeamMemberRemovedSignal, struct TeamMembersGoneOfflineSignal, struct UpdateDefaultTeamTokenBetSignal, struct RefreshTeamsDataSignal, struct TeamSideNotificationsUpdatedSignal, struct TeamEnergyRequestedSignal, struct TeamMemberJoinRequestDeniedSignal, struct TeamOnlineCountChangedSignal, struct UserJoinedTeamSignal, struct IHaveBeenKickedFromTeamSignal, struct TeamAdminRightsChanged, struct ChatEntriesUpdatedSignals, struct ChatMessagesLoadingSignal, struct AfterTeamEventUpdatedSignal, struct TeamEventsDataUpdatedSignal, struct OnDmUpdatedSignal, struct AdditionalDmUserDataFetchedSignal, struct DmReceivedSignal, struct DmGiftInteractedSignal, struct TeamsTabChangedSignal, struct TeamTokensUpdatedSignal, struct TeamGiftStateChangedSignal>();
    // Friend
    bus.Declare<struct UserDataUpdatedSignal, struct InviteFriendsSuccessSignal, struct FriendListUpdatedSignal, struct InfoPanelClosedSignal, struct ContinueGuestSignal, struct UserStatusChangedReceivedSignal, struct UserLogonStatusChangedSignal, struct AvatarChangedSignal, struct GiftSentSignal, struct UserPictureChangedSignal>();
    // Engagement
    bus.Declare<struct DailySpinSignal, struct DailyMissionCompletedSignal, struct RefreshAdsSignal, struct OutOfSpinsSignal, struct OutOfSpinsIncreasedSignal, struct RewardedAdStatusChangedSignal, struct AdsWatchedDailyChangedSignal, struct LimitedRewardedChangedSignal, struct LimitedAdsChangedSignal>();
    // Collectible
    bus.Declare<struct ClaimControllerClosedSignal, struct ChestClaimCompletedSignal, struct CollectibleSharedSignal, struct PuzzlePieceUsedSignal>();
    // Event
    bus.Declare<struct EventProgressedSignal, struct TravelEventMassProgressedSignal, struct TryUpdateSpinnerTieredBarSignal, struct EventAnimationSignal, struct EventChangedSignal, struct EventDataConfigLoadedSignal, struct TripleFestivalReward, struct EventBubbleStateChanged, struct EventDataValidatedSignal, struct EventMilestoneReachedSignal, struct CheckTravelEventBadgeSignal>();
    // Playroom
    bus.Declare<struct RollSignal, struct BoardGameProgressItemUpdatedSignal, struct BoardLoadStateChanged, struct BoardGameStateChangedSignal, struct BoardLevelSwitching, struct BoardGameOutOfDiceSignal, struct AltPlayroomLockedSignal>();
    // Building event
    bus.Declare<struct BuildingEventStatusChangedSignal, struct BuildingEventBuildingUpgradedSignal, struct ToolboxClaimedSignal, struct BuildingEventDataReset, struct SpecialRewardRefreshedSignal>();
    // Timed event
    bus.Declare<struct PyramidSpinExecuted, struct BonusWheelChange, struct BingoNumbersEarned, struct BingoNumbersClaimed, struct BingoCallSignal>();
    // Competition
    bus.Declare<struct TournamentProgressedSignal, struct AnimateTournamentRankSignal, struct AnimateRealTimeTournamentRankSignal, struct TournamentBonusBarTweenDoneSignal, struct AchievementsUpdateSignal, struct IncrementAchievementSignal, struct TournamentSignal, struct RealtimeTournamentSignal, struct AnimateTournamentBonusBarSignal, struct AllRealtimeTournamentUsersValidated, struct TournamentConfigLoadedSignal, struct UpdateActiveTournamentPointsSignal, struct TournamentFinalizedSignal, struct RealtimeTournamentDataUpdateSignal, struct TrophyAwardedSignal, struct TrophiesSeenSignal>();
    // Spinner
    bus.Declare<struct SpinSignal, struct ShowNewBetsAvailableInfoSignal, struct LastSpinResultTypeSignal, struct OnAutoSpinStateUpdateSignal, struct SpinBetChanged, struct SpinExecuted, struct SpinnerSwitched, struct AfterSpinCheckDone, struct ShowGoToSpinInfoBubbleSignal, struct SpinnerReelStateChangedSignal, struct AutoSpinChangedSignal, struct OutOfSpinsOfferStartedSignal, struct NewBetUnlockedSignal>();
    // Village
    bus.Declare<struct UnitBuildCompletedSignal, struct UnitUpgradedSignal, struct UnitRepairedSignal, struct VillageFinishedSignal, struct VillageDoneSignal, struct UpdateUnitDamagedState, struct ForceRefreshTickets, struct AnimateVillageMapSignal>();
    // Attack
    bus.Declare<struct HideSlingSignal, struct RaidingSignal, struct OffenseTypeChangedSignal, struct AttackingChangedSignal, struct AttackShootSignal, struct ResetAltAttackLaunchSignal, struct AttackVictimChangedSignal, struct RaidVictimChangedSignal>();
    // Tree of life
    bus.Declare<struct TolGoodsRefreshedSignal, struct TolStartRefreshingGoodsSignal, struct TolJeepsAssignedSignal, struct TolChestClaimedSignal, struct TolExchangePopupClosedSignal, struct ShowMiniGameBubbleSignal, struct TreeOfLifeResourceFinished>();
}
