/*
 * Registers the game's signal types on a SignalBus, grouped by area. The types are only named
 * here, not defined, so this code need not include the features that own them and does not rebuild
 * when a signal's fields change. Each group is an alias of SignalList, which carries its types as
 * template arguments and no data. DeclareSignals walks through the groups and passes each one's
 * types to the bus in a single call. An alias does nothing by itself: a new group needs its own
 * line in DeclareSignals.
 */
#include "app/SignalCatalogue.h"

#include "engine/di/SignalBus.h"

namespace ExitPopup {
// Signals that live in a namespace must be declared there before the lists name them. Writing
// "struct Home" inside a list would declare a new global Home, a different type from
// ExitPopup::Home, and the bus would learn of the wrong one. With the declaration in place, the
// list uses the qualified name without the word struct.
struct Home;
struct Restart;
struct Settings;
} // namespace ExitPopup

namespace LoseGamePopup {
// The namespace keeps so short a name apart from any other Continue. It has to be the same
// namespace in which the signal is defined, or the two are unrelated types.
struct Continue;
}

// Used only as a carrier for a list of types; no object of it is made. The types may be
// incomplete, as they are here, because the template itself never needs their size or members.
template <class... Signals>
struct SignalList {
    // The pack is expanded inside one call, in the order of the list: SignalList<A,
    // B>::DeclareOn(bus) becomes bus.Declare<A, B>(). Declare must therefore work with types that
    // are declared but not defined, so it cannot create a signal or take its size. The full
    // SignalBus header is included above because a member of the bus is called here.
    static void DeclareOn(SignalBus& bus) { bus.Declare<Signals...>(); }
};

using AppSignalList =
    SignalList<struct MainSceneReadySignal, struct LoadCompletedSignal, struct ApplicationPausingSignal,
               struct LoggedInGameSignal, struct InitializeFullSignal, struct MaintenanceRequiredSignal,
               struct ConfigLoadedSignal, struct OnAccountSwitch, struct LongLostFocus>;

using ProfileSignalList =
    SignalList<struct ProfilePutDataCompleted, struct LoadingFromServerFull, struct SaveAndSyncSignal>;

using NetworkSignalList =
    SignalList<struct NetworkStateUpdatedSignal, struct ServerSyncCompletedSignal, struct FullSyncAppliedSignal,
               struct ServerResponseSignal, struct LogTelemetrySignal, struct ConnectionDroppedSignal,
               struct SendEventQueueSignal, struct LoadFromServerReceived>;

using InterfaceSignalList =
    SignalList<struct ScreenChangedSignal, struct ScreenClosedSignal, struct CustomAnimationDoneSignal,
               struct ProgressRewardAnimationDoneSignal, struct SwipeSignal, struct AnimationAnimationChangedSignal>;

using ShellSignalList =
    SignalList<struct OnSectionScrollDoneSignal, struct SetHudVisibilitySignal,
               struct AnimateSpinnerEventProgressSignal, struct AnimateEventBadgeFullSignal,
               struct AnimateEventBadgeBarSignal, struct AnimateEventTieredProgressSignal,
               struct CheckEventBadgeProgressSignal, struct SpinAnimationSignal, struct SpinAnimationAttackSplashDone,
               struct StartCoinAnimationSignal, struct CoinAnimationFinishingSignal, struct OnSectionScrollBeginSignal,
               struct OnSectionActivatedSignal, struct OnSectionScrollDragSignal, struct GoingToSectionSignal,
               struct SectionScrollState, struct AnimateSpinnerTierRewardSignal, struct MainMechanicSetSignal,
               struct PopupHistoryShowInfoChangedSignal, struct SocialEventUpdatedSignal>;

using EconomySignalList = SignalList<struct CoinsGainedSignal, struct TicketsGainedSignal, struct EnergyPurchasedSignal,
                                     struct EnergyGainedSignal, struct DepositingCurrency, struct DepositedCurrency,
                                     struct CurrencyChanged, struct UnlimitedLifeUpdateSignal>;

using LevelSignalList =
    SignalList<struct PairtileDebugGridStateChangedSignal, struct TilesChangedSignal, struct TileCollectedSignal,
               struct CardCollectedSignal, struct CollectedItemToTargetSignal, struct TileMergedSignal,
               struct SpecialProgressSignal, struct SpecialAlternativeProgressSignal, struct SpecialProgressResetSignal,
               struct TargetSpecialProgressSignal, struct TargetSpecialMatchedSignal, struct HandFullSignal,
               struct GetCoinsForMatchSignal, struct HandItemsCollapseAndMoveToMergeSignal,
               struct MergeItemsCollapseAndMoveToStageTargetSignal, struct SpecialBombSignal,
               struct SpecialMagnetSignal, struct MagnifierUsedSignal, struct SpecialTypeToggledSignal,
               struct SpecialTypeUsedSignal, struct StageTargetsReachedSignal, struct StageCompleteSignal,
               struct StartMatchLevelSignal, struct LevelCompletedSignal, struct LoadMatchLevelSignal,
               struct SuperUndoCardsAddedSignal, struct HandItemUndoSignal, struct MatchLevelStartSignal,
               struct HiddenObjectCollectedSignal, struct HiddenObjectAffectedSignal, struct PairtileClosedSignal,
               struct CollectUnusedItemsSignal, struct CardMoveSignal, struct CardDisappearSignal,
               struct CardsMatchSignal, struct HideSpecialButtonSignal, struct ClickOnTileSignal,
               struct ClickOnSpecialPowerUp, struct StartNextLevelSignal, struct PairtileGoHomeSignal, ExitPopup::Home,
               ExitPopup::Restart, ExitPopup::Settings, LoseGamePopup::Continue, struct ShowAlertSignal,
               struct HandItemsCollapseSignal, struct PairtileTransitionSignal, struct OutOfSpaceTutorialSignal>;

using BuildingSignalList = SignalList<
    struct ChapterUnlockedSignal, struct AltDecorationPlacedSignal, struct AltDecorationChangedSignal,
    struct TaskOfferedSignal, struct TasksEnsuredSignal, struct ChapterCompletedSignal, struct ChapterFinishedSignal,
    struct ChapterChangingSignal, struct ChapterChangedSignal, struct ChapterSetSignal, struct TaskCompletedSignal,
    struct TaskCompletingSignal, struct HideUiSignal, struct TaskStartedSignal, struct FameAmountChangedSignal,
    struct IgnoreFameAmountChangedSignal, struct FameClaimedLevelChanged, struct FameLeaderboardChanged,
    struct StoryEndedSignal, struct ChapterCharacterChangedSignal, struct VillageLevelIncreasedSignal,
    struct SetPerspectiveCameraSignal, struct CharacterLoadedSignal, struct DecorationChooserStateChangedSignal,
    struct TaskControllerAnimationStateChangedSignal, struct DecorAnimationStateChangedSignal,
    struct TaskBonusBarAnimationStateChangedSignal, struct StoryQueueChanged, struct MassFinishTasksSignal,
    struct TasksControllerOpenedSignal, struct TaskBonusRewardsClaimedSignal>;

using TutorialSignalList =
    SignalList<struct AltTutorialStepCompletedManually, struct TutorialStepCompleted, struct TutorialStepStarted,
               struct PressedButtonSignal, struct TutorialFinishedSignal, struct TutorialHintButtonSignal,
               struct TutorialGrayoutChanged>;

using ShopSignalList =
    SignalList<struct PiggyBankProgressedSignal, struct ProgressPiggyBankSignal, struct PurchaseMultiplierSignal,
               struct PurchaseIapSignal, struct PurchaseExecutedSignal, struct PurchaseExecutingSignal,
               struct InAppsInitializedSignal, struct SpecialOffersRefreshFromServer, struct SpecialOffersUpdatedSignal,
               struct IAPBought, struct PurchaseConsumeErrorSignal, struct PurchaseErrorSignal,
               struct FocusOnCommerceTarget, struct TradeShopRestockSignal, struct TradeShopRestockSeenSignal,
               struct PurchaseSuccessClosed, struct AfterVipLevelupSignal, struct OfferExpiredSignal,
               struct SpecialOfferClickedSignal>;

using TeamSignalList =
    SignalList<struct TeamBadgeChosenSignal, struct RegionChosenSignal, struct OnChatMessageUpdateSignal,
               struct OnPleadUpdateSignal, struct RefreshDirectMessagesSignal, struct OnJoinedTeam,
               struct OnTeamTournamentDataUpdateSignal, struct TeamTournamentDataUpdatedSignal,
               struct TeamEventUpdatedRequestSignal, struct TeamInviteReceivedSignal, struct TeamMemberReportedSignal,
               struct TeamMemberAddedSignal, struct TeamMemberRemovedSignal, struct TeamMembersGoneOfflineSignal,
               struct UpdateDefaultTeamTokenBetSignal, struct RefreshTeamsDataSignal,
               struct TeamSideNotificationsUpdatedSignal, struct TeamEnergyRequestedSignal,
               struct TeamMemberJoinRequestDeniedSignal, struct TeamOnlineCountChangedSignal,
               struct UserJoinedTeamSignal, struct IHaveBeenKickedFromTeamSignal, struct TeamAdminRightsChanged,
               struct ChatEntriesUpdatedSignals, struct ChatMessagesLoadingSignal, struct AfterTeamEventUpdatedSignal,
               struct TeamEventsDataUpdatedSignal, struct OnDmUpdatedSignal, struct AdditionalDmUserDataFetchedSignal,
               struct DmReceivedSignal, struct DmGiftInteractedSignal, struct TeamsTabChangedSignal,
               struct TeamTokensUpdatedSignal, struct TeamGiftStateChangedSignal>;

using FriendSignalList =
    SignalList<struct UserDataUpdatedSignal, struct InviteFriendsSuccessSignal, struct FriendListUpdatedSignal,
               struct InfoPanelClosedSignal, struct ContinueGuestSignal, struct UserStatusChangedReceivedSignal,
               struct UserLogonStatusChangedSignal, struct AvatarChangedSignal, struct GiftSentSignal,
               struct UserPictureChangedSignal, struct UserLoggedOutSignal, struct AccountSaveSwitchedSignal>;

using EngagementSignalList =
    SignalList<struct DailySpinSignal, struct DailyMissionCompletedSignal, struct RefreshAdsSignal,
               struct OutOfSpinsSignal, struct OutOfSpinsIncreasedSignal, struct RewardedAdStatusChangedSignal,
               struct AdsWatchedDailyChangedSignal, struct LimitedRewardedChangedSignal,
               struct LimitedAdsChangedSignal>;

using CollectibleSignalList = SignalList<struct ClaimControllerClosedSignal, struct ChestClaimCompletedSignal,
                                         struct CollectibleSharedSignal, struct PuzzlePieceUsedSignal>;

using EventSignalList =
    SignalList<struct EventProgressedSignal, struct TravelEventMassProgressedSignal,
               struct TryUpdateSpinnerTieredBarSignal, struct EventAnimationSignal, struct EventChangedSignal,
               struct EventDataConfigLoadedSignal, struct TripleFestivalReward, struct EventBubbleStateChanged,
               struct EventDataValidatedSignal, struct EventMilestoneReachedSignal, struct CheckTravelEventBadgeSignal>;

using PlayroomSignalList =
    SignalList<struct RollSignal, struct BoardGameProgressItemUpdatedSignal, struct BoardLoadStateChanged,
               struct BoardGameStateChangedSignal, struct BoardLevelSwitching, struct BoardGameOutOfDiceSignal,
               struct AltPlayroomLockedSignal>;

using BuildingEventSignalList =
    SignalList<struct BuildingEventStatusChangedSignal, struct BuildingEventBuildingUpgradedSignal,
               struct ToolboxClaimedSignal, struct BuildingEventDataReset, struct SpecialRewardRefreshedSignal>;

using TimedEventSignalList = SignalList<struct PyramidSpinExecuted, struct BonusWheelChange,
                                        struct PyramidMissionClaimed, struct BingoCollectionMessageSent,
                                        struct BingoNumbersEarned, struct BingoNumbersClaimed, struct BingoCallSignal>;

using CompetitionSignalList =
    SignalList<struct TournamentProgressedSignal, struct AnimateTournamentRankSignal,
               struct AnimateRealTimeTournamentRankSignal, struct TournamentBonusBarTweenDoneSignal,
               struct AchievementsUpdateSignal, struct IncrementAchievementSignal, struct TournamentSignal,
               struct RealtimeTournamentSignal, struct AnimateTournamentBonusBarSignal,
               struct AllRealtimeTournamentUsersValidated, struct TournamentConfigLoadedSignal,
               struct UpdateActiveTournamentPointsSignal, struct TournamentFinalizedSignal,
               struct RealtimeTournamentDataUpdateSignal, struct TrophyAwardedSignal, struct TrophiesSeenSignal>;

using SpinnerSignalList =
    SignalList<struct SpinSignal, struct ShowNewBetsAvailableInfoSignal, struct LastSpinResultTypeSignal,
               struct OnAutoSpinStateUpdateSignal, struct SpinBetChanged, struct SpinExecuted, struct SpinnerSwitched,
               struct AfterSpinCheckDone, struct ShowGoToSpinInfoBubbleSignal, struct SpinnerReelStateChangedSignal,
               struct AutoSpinChangedSignal, struct OutOfSpinsOfferStartedSignal, struct NewBetUnlockedSignal>;

using VillageSignalList =
    SignalList<struct UnitBuildCompletedSignal, struct UnitUpgradedSignal, struct UnitRepairedSignal,
               struct VillageFinishedSignal, struct VillageDoneSignal, struct UpdateUnitDamagedState,
               struct ForceRefreshTickets, struct AnimateVillageMapSignal>;

using AttackSignalList =
    SignalList<struct HideSlingSignal, struct RaidingSignal, struct OffenseTypeChangedSignal,
               struct AttackingChangedSignal, struct AttackShootSignal, struct ResetAltAttackLaunchSignal,
               struct AttackVictimChangedSignal, struct RaidVictimChangedSignal>;

using TreeOfLifeSignalList =
    SignalList<struct TolGoodsRefreshedSignal, struct TolStartRefreshingGoodsSignal, struct TolJeepsAssignedSignal,
               struct TolChestClaimedSignal, struct TolExchangePopupClosedSignal, struct ShowMiniGameBubbleSignal,
               struct TreeOfLifeResourceFinished>;

// Takes the groups in the order in which they are written above, one line for each. The groups
// serve the reader only: moving a signal to another list leaves its type as it is. A name placed
// in two lists would still be one type, declared on the bus twice, so search all lists before
// adding one.
void DeclareSignals(SignalBus& bus) {
    // In these lists "struct Name" both declares and names a global type. A misspelt name
    // therefore compiles and simply declares another type, while the real signal stays undeclared.
    // Copy the name from the signal's definition.
    AppSignalList::DeclareOn(bus);
    // With its three types this line amounts to bus.Declare<ProfilePutDataCompleted,
    // LoadingFromServerFull, SaveAndSyncSignal>(). LoadFromServerReceived, close in name, is a
    // different signal and belongs to the network group.
    ProfileSignalList::DeclareOn(bus);
    NetworkSignalList::DeclareOn(bus);
    // Names count letter by letter, odd ones too: AnimationAnimationChangedSignal has to be spelt
    // here just as it is where the signal is defined.
    InterfaceSignalList::DeclareOn(bus);
    // Animations of the spinner and of the event badges are declared with this group, for example
    // SpinAnimationSignal, while SpinExecuted and SpinBetChanged come with the spinner group
    // further down.
    ShellSignalList::DeclareOn(bus);
    EconomySignalList::DeclareOn(bus);
    // This list holds the four signals from the popup namespaces. It also has names that differ
    // only in word order or verb, such as StartMatchLevelSignal, MatchLevelStartSignal and
    // LoadMatchLevelSignal. They are separate types, and a listener to one does not hear the
    // others.
    LevelSignalList::DeclareOn(bus);
    // VillageLevelIncreasedSignal is declared here, not with the village group.
    BuildingSignalList::DeclareOn(bus);
    TutorialSignalList::DeclareOn(bus);
    ShopSignalList::DeclareOn(bus);
    // Direct messages are declared with the teams, not with the friends: DmReceivedSignal,
    // OnDmUpdatedSignal and DmGiftInteractedSignal are all in this list. So are the signals of the
    // team tournaments, which the competition group leaves out.
    TeamSignalList::DeclareOn(bus);
    // Logging out and switching the saved account belong to this group, while OnAccountSwitch is
    // in the app group.
    FriendSignalList::DeclareOn(bus);
    // OutOfSpinsSignal comes from here, but OutOfSpinsOfferStartedSignal from the spinner group.
    EngagementSignalList::DeclareOn(bus);
    CollectibleSignalList::DeclareOn(bus);
    // CheckTravelEventBadgeSignal is part of this list; the similar CheckEventBadgeProgressSignal
    // is declared with the shell.
    EventSignalList::DeclareOn(bus);
    PlayroomSignalList::DeclareOn(bus);
    // A group apart from both the building and the event lists, despite sharing words with them.
    BuildingEventSignalList::DeclareOn(bus);
    TimedEventSignalList::DeclareOn(bus);
    // Capitals matter as well: AnimateRealTimeTournamentRankSignal is written with a capital T in
    // Time, RealtimeTournamentSignal without. Changing either spelling here would name a new type.
    CompetitionSignalList::DeclareOn(bus);
    SpinnerSignalList::DeclareOn(bus);
    VillageSignalList::DeclareOn(bus);
    AttackSignalList::DeclareOn(bus);
    // Last of the 23 groups, as many as there are lists above. Comparing the two counts is a quick
    // way to find a list that was added but not declared.
    TreeOfLifeSignalList::DeclareOn(bus);
}
