#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "data/records/EventStageSlice.h"
#include "economy/RewardTarget.h"
#include "economy/kinds/SpinResultType.h"
#include "engine/async/Async.h"
#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/system/TimeSpan.h"
#include "events/core/EventAddOnData.h"
#include "events/core/EventRecords.h"
#include "events/core/EventReward.h"
#include "events/core/EventState.h"
#include "events/core/Points.h"
#include "events/core/TlEventDescriptor.h"
#include "events/other/TravelEventData.h"
#include "shell/events/IEventQueries.h"
#include "shell/history/PopupHistory.h"
#include "shell/history/PopupHistroyInfoBubbleView.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

class ConfigManifestService;
class ConfigService;
class CurrencyAdjustmentService;
class EventConfigService;
class EventQueue;
class EventRewardController;
class FrenzyService;
class IChapterProgress;
class InteractionMutex;
class IServer;
class Library;
class PlayerCurrencyService;
class PopupHistoryService;
class Random;
class RewardService;
class SignalBus;
class IEventSocial;
class UiOrchestrator;
enum class MultiplierType;
struct BoardGameEventSettings;
struct EventDescription;
struct EventPanelCustomRewardViewData;
struct EventPanelVisual;
struct EventSettings;
struct EventSwitch;
struct HideUiSignal;
struct ProgressBarViewData;
struct RewardConfigData;

/// Runs every timed event by its type. After each profile load it makes the saved states follow the server's
/// records; it answers which events run, counts their progress in stages and tiers, and builds and pays their
/// rewards.
///
/// As shipped, `IsEventActive` answers that no event runs (`EventSwitch`), so whatever lists or advances active events
/// finds none. The piggy bank, the special gift and the special energy event have their own activation and run.
class EventService final : public Owner, public IInitializable, public IEventQueries {
public:
    static constexpr float SECONDS_FOR_TRAVEL_EVENT_REWARD = 3.0f;
    /// A festival's stage pays at most so many of its row's items.
    static constexpr int MAX_FESTIVAL_REWARDS = 4;

    void Initialize() override;

    // Start-up and validation.

    /// Takes in new occurrences, restarts moved ones, lets vanished ones expire and resets the features' data of a
    /// new occurrence. Nothing happens before a profile has loaded.
    void ValidateEventData();
    void TryResetEventStats(const EventData& record);
    /// How a feature above the events starts its data afresh for a new occurrence of its type.
    void SetResetter(TlEventType type, std::function<void(const EventData&)> reset) {
        _resetters[type] = std::move(reset);
    }
    /// Of the type's last server record.
    EventAddOn GetAdditionalData(TlEventType type) const override;
    template <class T>
    const T* GetAdditionalDataTyped(TlEventType type) const {
        return GetAdditionalData(type).As<T>();
    }
    /// The live team progress of a team chest or bingo event: the last running record's.
    EventAddOn GetEventProgressData(TlEventType type) const;
    void VerifyPregameEventRewards();
    bool CheckIfAnyFestivalHasBucks();
    void VerifyTravelEventBadgeHistory();
    /// For the debug panel: removes every state.
    void ForceRemoveEvents(bool remove);
    void Reset() override;

    // Activation.

    bool IsEventActive(TlEventType type) override;
    /// `state` is null unless the event is active.
    bool IsEventActive(TlEventType type, std::shared_ptr<EventState>& state);
    /// The rule of an active event, which the switch selects. A state that fails only the unlock rule is still given.
    bool IsEventActiveInternal(TlEventType type, std::shared_ptr<EventState>& state);
    bool IsEventStillValid(const EventState& state) const;
    bool AreBasicEventRequirementsMet(EventState& state);

    // The saved states, active or not.

    std::shared_ptr<EventState> GetEventState(TlEventType type) const override;
    bool DoesEventExist(TlEventType type, std::shared_ptr<EventState>& state) const {
        state = GetEventState(type);
        return state != nullptr;
    }
    int GetEventStage(TlEventType type) const;
    int GetEventChapter(TlEventType type) const;
    bool IsEventStageActive(const EventStageAddress& address) const;
    bool IsEventSliceActive(const EventStageSlice& slice);

    // Descriptions.

    const EventDescription* GetDescriptionByType(TlEventType type) const;
    bool IsCorrectEventDescriptor(TlEventType type, TlEventDescriptor descriptor) const;
    /// The types that players of the "board_game" group may have.
    static bool InBoardGameEventSetup(TlEventType type);
    /// By description, unlike `TlEventTypeExtensions`, which goes by number.
    bool IsTravelEvent(TlEventType type) const;
    bool IsTieredTravelEvent(TlEventType type) const;
    bool CheckIfEventHasProgress(TlEventType type) const;
    int PriorityComparable(TlEventType type) const;
    UiBlueprintType GetBlueprintTypeFromEventType(TlEventType type) const;
    std::vector<UiBlueprintType> EventBlueprintTypes() const override;
    std::optional<EventPanelVisual> GetEventPanelVisual(TlEventType type) const;
    /// For festivals only.
    std::optional<Points> GetFestivalPoints(TlEventType type) const;
    /// The server's row of the stage, whose `ID` is the stage + 1.
    std::optional<RewardConfigData> GetRewardConfig(TlEventType type, int stage) const;
    bool IsEventAlternative(TlEventType type) const;
    bool CheckMultipliers(MultiplierType type) const;

    // Active events. Each answer is "none" while timed events are off.

    bool GetActiveEvents(std::vector<TlEventType>& activeEvents) override;
    bool GetActiveEvents(std::vector<std::shared_ptr<EventState>>& activeEvents);
    std::vector<std::shared_ptr<EventState>> GetActivePlayroomEvents();
    bool GetActiveTravelEvents(std::vector<std::shared_ptr<EventState>>& buffer) override;
    bool GetActiveTieredTravelEvents(std::vector<std::shared_ptr<EventState>>& buffer);
    std::shared_ptr<EventState> GetActiveSingleTierEvent();
    /// An active festival that does not run its alternative version.
    std::shared_ptr<EventState> GetActiveOldFestival();
    std::optional<TlEventType> TryFetchFirstEventOfDescriptor(TlEventDescriptor descriptor);
    /// Appends; true when the list holds any, also from before.
    bool TryFetchAllEventsOfDescriptor(TlEventDescriptor descriptor, std::vector<TlEventType>& eventTypes);
    bool GetEventsOfDescriptorType(TlEventDescriptor descriptor, std::vector<TlEventType>& activeEvents) {
        return TryFetchAllEventsOfDescriptor(descriptor, activeEvents);
    }
    /// The active event that sorts first, if it shows progress.
    std::optional<TlEventType> CheckIfAnyEventHasProgress();
    std::optional<TlEventType> CheckIfAnyEventOverridesSpinnerReels();
    /// A spin sequence above 1 that the first active event imposes.
    std::optional<int> CheckIfEventsOverrideSpinIndex();
    bool IsAnyAlternativeFestivalActive();
    /// The end of an active event; the maximum date otherwise.
    DateTime GetEventEnd(TlEventType type) override;
    /// The points of an active event's stage; 0 otherwise.
    int GetEventProgress(TlEventType type);
    /// An event window closes unless its event is active.
    bool CheckIfShouldClose(TlEventType type);
    bool CheckIfAddOnActive(TlEventType type);
    /// While an active event's add-on window is open: what is left of it.
    std::optional<TimeSpan> CheckIfAddOnActiveNew(TlEventType type);
    TimeSpan GetTimeLeftForAddOn(TlEventType type);
    std::shared_ptr<EventState> IsSocialEventActive();
    /// What is left of the extra rewards that the festival extra event gives the festival.
    TimeSpan GetFestivalExtraRewardTimeLeft(TlEventType type);

    // Adding points. Each answers whether points were added.

    /// A spin or a task: `points` is the bet, and 1 for what has none.
    bool ProgressEvent(TlEventType type, int& points, TlEventDescriptor descriptor, int spinBet);
    void SegmentedProgressEvent(TlEventType type, const std::vector<int>& points) override;
    /// The festival symbols among the reels, times the bet.
    bool ProgressFestivalEvent(TlEventType type, int spinBet, const std::vector<SpinResultType>& reels, int& points);
    bool ProgressPlayroomEvent(TlEventType type);
    /// Each completed task moves the active travel events on.
    void ProgressTravelEvents();

    // Stages.

    int GetMaxProgress(TlEventType type);
    int GetVillageDoneMaxProgress(TlEventType type) const;
    std::optional<int> GetAmountForStage(TlEventType type, int stage) const;
    /// The amount, and whether it is one.
    std::pair<int, bool> GetRequiredAmount(TlEventType type, int stage) const;
    bool CheckIfReachedMaxStage(TlEventType type, int stage) const;
    /// The current stage's reward is due.
    bool CheckIfNextStageAndReward(TlEventType type);
    bool CheckIfReachedMultiple(TlEventType type, int tiers) const;
    int GetCompletedStageCount(const EventState& state) const;
    void ProgressToNextStage(TlEventType type, bool progressChapter, bool progressAfter);

    // The rows of travel and tiered travel events.

    std::optional<TravelEventData> GetTravelEventData(TlEventType type, int chapter) const;
    std::optional<TravelEventData> GetTravelEventDefaultData(int chapter) const;
    std::optional<TieredRewardData> GetTieredTravelEventData(TlEventType type, int tier) const;
    std::optional<TieredRewardData> GetTieredTravelEventDefaultData(int tier) const;
    bool GetTieredTravelEventAllTiers(TlEventType type, std::vector<TieredRewardData>& tiers) const;
    /// The page of `showMax` tiers that holds `completedTier`, filled up with the tiers before it.
    bool GetTieredTravelCurrentTiers(TlEventType type, int completedTier, std::vector<TieredRewardData>& tiers,
                                     int showMax) const;
    int GetTieredTravelTotalAmount(TlEventType type, int tier) const;

    // Tiers of the stage table, which `Joined` groups.

    bool IsEventProgressTiered(TlEventType type) const;
    /// -1 for a stage beyond the table.
    int GetEventProgressTier(TlEventType type, int stage) const;
    void GetEventTierStages(TlEventType type, int tier, std::vector<int>& stages) const;
    /// The points of the stages before this one.
    int GetEventTierTotalProgress(TlEventType type, int stage) const;
    void GetEventTierStagesData(TlEventType type, const std::vector<int>& stages,
                                std::vector<TierStageData>& data) const;
    int GetAirBalloonTier(const EventState& state) const;

    /// Where the stages of the current tier lie on its bar, and which of them the progress has reached.
    struct TierMark {
        /// From 0 to 1 along the tier.
        float Position = 0;
        bool Reached = false;
        EventReward Rewards;
    };
    struct TierProgress {
        int MinPoints = 0;
        int MaxPoints = 0;
        int CurrentPoints = 0;
        std::vector<TierMark> Marks;
    };
    /// Nothing for an event without a state, or whose stages are not tiered.
    std::optional<TierProgress> GetTierProgress(TlEventType type) const;

    // Rewards.

    /// Of the current stage; empty for travel and tiered travel events.
    EventReward GetReward(TlEventType type);
    std::optional<EventReward> GetEventReward(const RewardTarget& target, TlEventType type) const;
    bool TryOverrideWithCustomRewards(const EventState& state, EventReward& reward) const;
    /// The reward items of the current stage of travel, tiered travel and surprise balloon events.
    bool GetRewardList(TlEventType type, std::vector<PlayerCurrency>& buffer) const;
    bool GetTravelEventDefaultRewards(int chapter, std::vector<PlayerCurrency>& buffer) const;
    void GetTieredTravelTierRewards(TlEventType type, int tier, int chapter, std::vector<PlayerCurrency>& buffer) const;
    static void AddFromListToEventReward(const std::vector<PlayerCurrency>& list, EventReward& reward);
    /// The kinds of currency that the reward pays, which a window shows side by side.
    static int GetRewardCount(const EventReward& reward);
    static bool CheckIfMultipleEventReward(const EventReward& reward) { return GetRewardCount(reward) > 1; }
    int64_t GetMaxCoinAmount(TlEventType type) const;
    /// Pays every travel stage that the progress has completed, as one reward.
    bool TryMultipleVillageDoneRewards(TlEventType type, std::vector<EventReward>& rewards);
    bool TryMultipleTieredEventCompletion(TlEventType type, std::vector<EventReward>& rewards);
    /// Appends the rewards of every stage that is complete but not paid. The state stays where it is.
    void TryAddEventRewardsInQueue(const std::shared_ptr<EventState>& state, std::vector<EventReward>& list);
    bool HasPendingEventRewards() const { return !FailedEventRewards.empty(); }
    bool TryShowPregameEventRewards() override;
    /// Deposits the rewards under "event_reward" and the event's name. A pending reward's stage is passed once it is
    /// paid.
    void CollectRewards(const std::vector<EventReward>& rewards);
    /// A festival's first stage in the player's first four days tells the server.
    void TrySendEventClaim(const EventState& state);
    bool GetFestivalExtraRewards(TlEventType type, std::vector<PlayerCurrency>& rewards);
    static void ConvertRewardsToViewDatas(const std::vector<PlayerCurrency>& rewards,
                                          std::vector<EventPanelCustomRewardViewData>& rows);
    static void SetEventProgressRewardView(ProgressBarViewData& view, const EventReward& reward);
    static void SetEventProgressRewardView(ProgressBarViewData& view, const std::vector<PlayerCurrency>& rewards);

    // The events with their own activation.

    bool IsPiggyBankEventActive(std::shared_ptr<EventState>& state) override;
    bool TryShowSpecialGiftEvent() override;
    bool GetSpecialGiftEventRewards(std::vector<PlayerCurrency>& rewards) const;
    void ClaimSpecialGiftEventRewards();
    bool IsSpecialEnergyEventActive();
    /// The spins still to make before the energy drops: 0 on that spin, negative after it.
    std::optional<int> GetSpecialEnergySpinIndex();
    std::optional<int> GetSpecialEnergyAmount() const;
    void ClaimSpecialEnergyReward();

    // Event popups, info bubbles and badge icons.

    /// Opens one due stage reward, or the information popup of an event not yet seen; true when something opened.
    bool ShowEvent() override;
    bool NeedToShowEventReward(const EventState& state);
    /// The event whose information popup should open, or `None`.
    void NeedToShowAdditionalEventInfos(TlEventType& openEvent);
    PopupShowInfo CheckIfCanShow(TlEventType type);
    bool CanShowEventInfo(TlEventType type, PopupShowInfo& info) const;
    void IncreaseEventSeenCount(TlEventType type);
    int GetEventSeenCount(TlEventType type) const;
    /// The info bubble of the event's side-panel badge.
    std::shared_ptr<PopupHistroyInfoBubbleViewData> GetInfoData(TlEventType type);
    void SetInfoTitles(TlEventType type, PopupHistroyInfoBubbleViewData& viewData) const;
    /// An event window has opened: once a run, and only for an active event, it reports the start.
    void CheckIfSeenPopup(TlEventType type);
    /// Plays the badge of the first travel event that has a reward due, and then shows the reward.
    bool ShowTravelEventReward();
    Async<> PlayBadgeAnimAndQueueShowReward(TlEventType type, bool haveReward);
    bool TryTravelMasterBadgeAnim() override;
    void TryEventTelemetry(TlEventType) {}
    void TryEventTelemetries();
    SpriteSheetAddress GetChestManiaBadgeIcon(TlEventType type) const;
    SpriteSheetAddress GetExtraBadgeIcon(TlEventType type) const;
    SpriteSheetAddress GetAddIconFallback() const;

    bool EventHasBucks() const override { return _eventHasBucks; }

    /// The event popups or their telemetry that have shown since the start.
    std::vector<TlEventType> HasShownEventPopup;
    /// The stage rewards that were due when the game started.
    std::vector<EventReward> FailedEventRewards;
    /// For the debug panel: the next state that validation makes or restarts begins at `NewStage`.
    bool OverrideStage = false;
    int NewStage = 0;
    const std::vector<TlEventType> SingleTierEvents = {TlEventType::SuperAttack, TlEventType::SuperRaid,
                                                       TlEventType::SuperTraveler, TlEventType::SuperAttackRaid};

private:
    std::map<TlEventType, std::function<void(const EventData&)>> _resetters;
    std::shared_ptr<EventStates> States() const;
    // The steps of `NeedToShowAdditionalEventInfos`.
    /// Whether an active event takes part in choosing the popup to open, and the popup that it asks for if any; an
    /// event's popup history and seen count move on the way.
    bool TryGetInfoCandidate(TlEventType type, std::optional<TlEventType>& candidate);
    bool TryGetPiggyBankCandidate(std::optional<TlEventType>& candidate);
    /// A tiered travel event asks for its popup from its second showing on; the first only records it.
    std::optional<TlEventType> TieredTravelCandidate(TlEventType type);
    /// Whether the event's popup history entry is new: it is made now if it is missing.
    bool IsNewlyCreated(TlEventType type);
    /// Records how the event's popup may show, and counts the event seen.
    void MarkShowState(TlEventType type);
    std::shared_ptr<LimitedEventCache> LimitedEvents() const;
    int LatestChapter() const;
    bool PlaysBoardGame() const;
    /// The shared steps of the piggy bank's, the special gift's and the special energy's activation.
    std::shared_ptr<EventState> OwnActivation(TlEventType type, bool claimable);
    void RemoveExpired(TlEventType type);
    void StartOver(EventState& state, const EventData& record, int chapter);
    void SendProgressTelemetry(const EventState& state, int before, int max, int added);
    bool AddPoints(TlEventType type, int points);
    std::vector<const EventData*> RecordsOf(TlEventType type) const;
    std::vector<TlEventType> ActiveSortedBy(int (*key)(TlEventDescriptor));
    EventReward StageReward(TlEventType type, int chapter, int stage) const;
    /// The reward that the current stage pays: for travel events, that of their rows.
    EventReward TrueReward(TlEventType type);
    /// Moves the state one stage on, without telling anyone.
    void AdvanceStage(EventState& state, bool progressChapter, bool progressAfter);
    /// A pending reward that has been paid passes its stage.
    void PassPaidStage(const EventReward& reward);
    std::optional<AddonTime> OpenAddOnWindow(TlEventType type);

    Inject<Library> _data;
    Inject<SignalBus> _signal;
    Inject<EventSettings> _eventSettings;
    Inject<EventSwitch> _switch;
    Inject<RewardService> _rewardService;
    Inject<EventQueue> _eventQueue;
    Inject<UiOrchestrator> _orchestrator;
    Inject<class IPurchaseMultipliers> _multiplierService;
    Inject<PlayerCurrencyService> _playerCurrencyService;
    Inject<ConfigService> _configService;
    Inject<class EventTablePatches> _tablePatches;
    Inject<EventConfigService> _eventConfigService;
    Inject<CurrencyAdjustmentService> _currencyAdjustment;
    Inject<IChapterProgress> _chapters;
    Inject<BoardGameEventSettings> _boardGameEventSettings;
    Inject<class BuildingEventService> _buildingEvent;
    Inject<struct BuildingEventSettings> _buildingEventSettings;
    Inject<IServer> _server;
    Inject<ConfigManifestService> _configManifestService;
    Inject<Random> _random;
    Inject<EventRewardController> _rewardController;
    Inject<FrenzyService> _frenzyService;
    Inject<class TradingEventHelper> _trading;
    Inject<PopupHistoryService> _popupHistory;
    Inject<InteractionMutex> _interactionMutex;
    Inject<class IBuildingScreenState> _altBuilding;
    Inject<class IStoryQueue> _stories;
    Inject<IEventSocial> _social;
    Inject<class IVillage> _village;
    Inject<class IPiggyBankState> _piggyBank;

    bool _validateRewards = false;
    bool _rewardsChecked = false;
    bool _uiHidden = false;
    bool _eventHasBucks = false;
};
