/*
 * Holds the whole visible state of the bingo tab in one view-data object and changes it from
 * private handlers, so the window is a picture of that object. The handlers fall into three
 * groups: calling numbers, claiming what was earned or completed, and showing the team. They share
 * the service's cache of counters, the animation queue and the interaction mutex. Number claims
 * end in CallANumber, and several claims finish by running OnOpen again, so that the tab is built
 * anew from the changed counters.
 */
#pragma once

#include "engine/async/Async.h"
#include "engine/system/DateTime.h"
#include "social/teams/bingo/BingoEventService.h"
#include "social/teams/bingo/BingoEventWindow.h"
#include "ui/windows/WiredController.h"

#include <deque>
#include <memory>
#include <vector>

class BingoEventService;
class EventService;
class IBrowser;
class InteractionMutex;
class ListRandom;
class SonderTelemetryService;
class IEventShop;
class AsyncProcessor;
class IPopupQueue;
class Library;
class PlayerCurrencyService;
class PopupHistoryService;
class TeamEventService;
class TeamsController;
class TeamsService;
class UiOrchestrator;
class UserFrames;
struct ApplicationPausingSignal;
struct ProfileData;
template <class T>
class Box;
struct BingoEventSettings;
struct SectionsState;
struct TeamsTabChangedSignal;
struct UiBlueprintData;
struct UserData;

/// The bingo tab of the teams screen: the player calls numbers with team tokens, by hand or automatically, turns a
/// full card into an item of the collection and a full collection into coins and a chest, collects the numbers that
/// the team earned for them, and sees who leads. It is never opened by kind: the teams window shows it as its tab.
class BingoEventController final : public WiredController<BingoEventWindowViewData> {
public:
    // Upper limit for the strip of teammates' faces; SetMemberStates draws that many at random
    // when the team has more.
    static constexpr int MaxMemberParticles = 5;
    static constexpr int TutorialPointerChips = 50;
    static constexpr int DefaultBetIndex = 1;
    static constexpr float AutoCallAnimationCoef = 1.5f;
    static constexpr float MutexSeconds = 5;
    static constexpr double AnimationStagger = 0.05;

    struct AnimationQueueItem {
        BingoAnimationType AnimationType = BingoAnimationType::None;
        BingoCellAddress AddressEmpty;
        BingoCellAddress AddressFilled;
        bool Started = false;
        int PropIndex = 0;

        // Compares every field, Started and PropIndex included, so two entries for the same cells
        // differ once one of them has started.
        bool operator==(const AnimationQueueItem&) const = default;
    };

    bool AutoCallOn() const { return _autoCallOn; }
    int BetIndex() const { return _betIndex; }
    float AnimationSpeed() const { return _currentAnimationSpeed; }
    // Hands out the live object, not a copy: later changes by the handlers show through the
    // reference.
    const BingoEventWindowViewData& ViewState() const { return _state; }

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::None; }
    void OnWindowBound() override;
    void OnOpen() override;
    void OnUpdate() override;

    // Calls.
    void CallButtonClicked(bool force);
    void CallANumber(int count, bool winningNumbersOnly, bool top5);
    void ShowCall(const BingoEventService::CallResult& result, bool own);
    void QueueAnimation(BingoAnimationType type, int number);
    Async<> PlayQueuedAnimations();
    void OnBingoAnimationDone(const BingoAnimationType& type);
    void AfterAnimationDone(BingoAnimationType type);
    void MutexFallback();
    void PlayBoardCompleted();
    void SwitchAutocall(bool on);
    Async<> AutoCallRoutine();
    void BetButtonClicked(const std::shared_ptr<StateButtonViewData>& button);
    void SetTokenAmount();
    void SetDefaultBetIndex();
    void SetGameState();
    void SetBoardVisual();
    void SetNeedsUpdate();
    void RefreshBoard();
    void OnPausing(const ApplicationPausingSignal& signal);
    void OnSectionScrollBegin();
    void OnSectionScrollDone();
    /// A running team chest is announced once, as the player arrives at the teams section.
    void TryShowTeamChestHype();
    void OnTabChanged(const TeamsTabChangedSignal& signal);
    bool OnTeamsSection() const;

    // Earned numbers, cards and sets.
    void PreparePanels();
    // Both of these return true only when they have filled and shown their panel. PreparePanels
    // relies on that to try the online numbers only after the offline ones had nothing to show.
    bool TrySetEarnedOfflineView();
    bool TrySetEarnedOnlineView();
    void FillEarnedPanel(BingoEventEarnedOfflineViewData& panel, int count,
                         std::vector<std::shared_ptr<UserData>>& givers);
    void CollectOfflineEarned();
    void CollectOnlineEarned();
    void TryGiftingOnlineNumbers();
    void CompletePressed();
    void CompleteClaimPressed();
    void ClaimToolboxPressed();
    void SetMetagameData();
    // Takes the ID of the item to animate; a negative value such as -1 redraws the collection
    // without animating anything.
    void SetMetagameState(int animateId);
    void TryToShowToolboxClaimPopup();
    void AfterToolboxCreatedAnimation();
    void OnCollectiblePressed(const std::shared_ptr<BingoCollectibleViewData>& item);
    void OnCollectibleAsk(const std::shared_ptr<BingoCollectibleTradeViewData>& item);
    void OnCollectibleGift(const std::shared_ptr<BingoCollectibleTradeViewData>& item);
    void HideTrade();
    bool AnyPanelShown() const;

    // The team.
    void SetLeaderState();
    Async<> RetryLeader();
    void OpenLeaderInfo();
    void SetMemberStates();
    void SetMemberInfoList();
    void OpenMemberInfo(const BingoSmallMemberEntryViewData& entry);
    void OpenInfo(int page);
    void GoToShop();
    void GoToTeamMembers();
    void OpenLeaderboard();
    void OpenMyTeamInfo();
    void OpenFindFriends();
    void UpdateGame();
    void UpdateTimer();

    Inject<BingoEventService> _bingo;
    Inject<BingoEventSettings> _settings;
    Inject<EventService> _eventService;
    Inject<TeamsService> _teams;
    Inject<TeamsController> _teamsController;
    Inject<Library> _library;
    Inject<PlayerCurrencyService> _currency;
    Inject<InteractionMutex> _mutex;
    Inject<UiOrchestrator> _orchestrator;
    Inject<IPopupQueue> _popups;
    Inject<SectionsState> _sections;
    Inject<UiBlueprintData> _blueprints;
    Inject<UserFrames> _userFrames;
    Inject<IBrowser> _browser;
    Inject<ListRandom> _listRandom;
    Inject<SonderTelemetryService> _attribution;
    Inject<IEventShop> _shop;
    Inject<AsyncProcessor> _async;
    Inject<TeamEventService> _teamEvents;
    Inject<PopupHistoryService> _popupHistory;
    Inject<Box<ProfileData>> _profile;

    // Most panels hang off this object by pointer, so a handler can show or hide one through
    // SetShown without passing the whole state to the window again.
    BingoEventWindowViewData _state;
    int _betIndex = 0;
    int64_t _maxTokensThisSession = 0;
    bool _autoCallOn = false;
    bool _autoCallWasOnBeforePausing = false;
    // Read when a full card is claimed: automatic calling starts again if this is set, unless that
    // card also completed the set.
    bool _autoCallWasOnBeforeBoardComplete = false;
    int _autoCallChipsAmount = 0;
    Async<> _autocallRoutine;
    std::deque<AnimationQueueItem> _animationQueue;
    Async<> _queueRoutine;
    bool _animationInProgress = false;
    float _currentAnimationSpeed = 1;
    bool _needsUpdate = false;
    bool _isOn = false;
    bool _hasBeenOpenOnce = false;
    bool _arrayStatesSet = false;
    DateTime _endtime;
    int64_t _totalSeconds = -1;
    DateTime _lastFrameDate = DateTime::MinValue();
    float _autoGiftTimeout = 2;
    float _earnedOnlineTimeout = 0;
    // Multiplier on the base gifting interval. It starts at 1, the full interval, and is computed
    // again with each gifted number from how many were waiting.
    float _onlineGiftingSpeedup = 1;
    // MinValue stands for no gift so far, which lets the first number go out without a wait.
    DateTime _lastOnlineGiftingOccurence = DateTime::MinValue();
    // The givers are kept between openings of a panel so that the faces stay the same. A list is
    // filled again only when it is shorter than the count to show, and emptied when the numbers
    // are collected.
    std::vector<std::shared_ptr<UserData>> _offlineGifters;
    std::vector<std::shared_ptr<UserData>> _onlineGifters;
    // Retries made so far; below 4, an empty list of contributors still counts as loading.
    int _trysForLeader = 0;
    // Kept so that SetLeaderState can see a retry under way and not start a second beside it.
    Async<> _leaderRetry;
    int _frames = 0;
};
