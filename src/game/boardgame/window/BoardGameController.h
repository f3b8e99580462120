#pragma once

#include "data/kinds/TlEventType.h"
#include "engine/async/Async.h"
#include "game/boardgame/BoardGameTypes.h"
#include "game/boardgame/window/BoardGameWindowViewData.h"
#include "shell/mechanic/IMainMechanic.h"
#include "ui/windows/WiredController.h"

class AlertController;
class AlertService;
class CurrenciesEvents;
class PlayerExperienceService;
class RaidService;
class VictimProvider;
struct SpinSettings;
class AltTutorial;
class AsyncProcessor;
class InviteFriendsService;
class MegaRewardController;
class SurpriseBalloonController;
class BoardGameEventService;
class ConfigManifestService;
class CurrencyTweens;
class InteractionMutex;
class Library;
class MechanicFault;
class PlayerCurrencyService;
class ProfileDataService;
class SettingsService;
class SpecialOfferService;
class SpinBetService;
class StoryService;
class UiOrchestrator;
struct BoardGameEventSettings;
struct BoardGameProgressItemUpdatedSignal;
struct BoardGameStateChangedSignal;
struct BoardLoadStateChanged;
struct CurrencyChanged;
struct EventBadgeViewData;
struct EventChangedSignal;
struct EventState;
class EventService;
class EventSideBadges;
struct EventProgressedSignal;
struct ScreenClosedSignal;
struct SectionsState;
struct ShowNewBetsAvailableInfoSignal;
struct SpecialOfferClickedSignal;
struct SpecialOfferSettings;

/// The board game's window: it turns presses of the roll button into rolls, keeps the rolls, the refill's time,
/// the orders and the board's reward in view, and decides what follows a roll: the card's reward, the order's
/// animation, the completed board with its reward and the map, and running out of rolls.
///
/// Opened from the playroom it is a window over the board's scene, and a roll costs one roll; in the "board_game"
/// group it is the main section, and a roll costs the bet.
class BoardGameController final : public WiredController<BoardGameWindowViewData>, public IMainMechanic {
public:
    NESTED_ENUM(AfterDoneAction, None = 0, Exit = 1, SpecialOffer = 2, Map = 3);

    static constexpr float HoldToSpin = 0.85f;
    static constexpr double TieredBarMutexSeconds = 30;
    static constexpr const char* EventBadgePath = "Blueprints/Windows/SidePanels/PopupEventProgressBadge";
    /// In the section, the roll pointer waits so long before it shows.
    static constexpr double RollPointerDelaySeconds = 3.0;

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::BoardGame; }

    // The main mechanic.
    MechanicType Mechanic() const override { return MechanicType::BoardGame; }
    AutospinCondition CheckPopupsAndTryAutoSpin(std::string& additionalData) override;
    bool AutoSpin() const override { return _autoRollEnabled; }
    void SetAutoSpinState(bool state) override { _autoRollEnabled = state; }
    bool IsIdleState() const override;
    bool IsSpinning() const override { return !IsIdleState(); }
    BadgeOpenType TryAddPopupFromBadge(UiBlueprintType type, const std::any& parameters) override;
    SpinResultType LastTripleResult() const override;
    UIViewBase* GetAdView() const override;

    // The presses of the roll button.
    void RollDice(bool press);
    void TryEnableAutoRoll();

    // What the board game's service asks.
    bool TryCompleteCurrentBoard();
    void SetUpBoard();
    void FreezeRollDisplay(bool freeze);
    void PrepareLandedOnCard();
    void SetLandedOnCard();
    // The timed events, which the board shows only in its section (BoardGameControllerEvents.cpp).
    /// The badge of the next event that waits for its animation plays it; false when none waits.
    bool CheckForSecondaryEventAnimations();
    void OnEventProgressed(const EventProgressedSignal& signal);
    void OnEventChanged(const EventChangedSignal& signal);
    /// Back from an attack or raid: the events' points for it, then the end of the roll.
    void CheckIfEventCondition();
    void PrimaryEventRewardCollected() override;
    /// The events that the board's panel and badges leave out: the travel ones, the build and the team chest.
    static bool ExcludedEvent(TlEventType type);
    /// Fills a badge of the event; false when it has none to show.
    bool GetEventData(const std::shared_ptr<EventState>& state, EventBadgeViewData& badge);
    /// The events in the order that their badges take.
    const std::vector<TlEventType>& EventBadgeOrder() const { return _eventBadgeOrder; }

    // The bet panel and the raid victim of the board's section (BoardGameControllerBets.cpp).
    void UpdateRollBetView();
    void RollBetUpdate(const RollBetButtonViewData& button);
    void SetVictim();

    /// Auto roll off, and nothing waits for the roll's end.
    void StopBoardActions();

    const BoardGameWindowViewData& State() const { return _state; }
    AfterDoneAction PendingAction() const { return _afterDoneAction; }

    bool CanAutomate(IAutomationStrategy& strategy) override { return IsOpen(); }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void OnUpdate() override;
    void UpdateSimpleSpinnerEventPanel();
    void SetEventDatas();
    Async<> SetEventDatasDelayed();
    void OnRewardDone();
    void SubscribeWhileOpen();
    void SetUpData();
    void CloseView();
    void OnPressedOpenMap();
    void OnPressedSpecialOffer();
    void AdClicked(const std::string& type);
    void OnCurrencyChanged(const CurrencyChanged& change);
    void OnBoardGameStateChanged(const BoardGameStateChangedSignal& signal);
    void OnMovingPiece();
    /// False when the roll's end has stopped short: a board completed, or a map or offer waited for the board.
    bool OnRollEnded();
    /// The end of a roll that the board's window did not see: what it froze goes, and a last roll spent counts.
    void EndRollUnseen();
    void OnBoardLoadStateChanged(const BoardLoadStateChanged& signal);
    void OnSectionScrollDone();
    void HoldTapsWhileRollingInSight();
    void ShowBetInfoBubble(const ShowNewBetsAvailableInfoSignal& signal);
    bool TryOutOfRollFlow();
    /// In the section, the popups after running out of rolls open one after another.
    void EnqueueOutOfSpinsPopups();
    void ScreenClosed(const ScreenClosedSignal& signal);
    Async<> TryShowRollPointer();
    void StopAutoRoll();
    void CommonActions();
    void SetRollDisplay();
    void SetRollTextState();
    void SetNextRollTime();
    void SetRollPointer();
    void SetDisableOutOfRoll();
    /// The offer of rolls that the button beside the roll button sells, if there is one.
    void SetSpecialOffer();
    void OnSpecialOfferClicked(const SpecialOfferClickedSignal& signal);
    int RollCost() const;
    int64_t Rolls() const;

    // Cards, orders and completed boards (BoardGameControllerProgress.cpp).
    void OnCollectCardPressed();
    void OnCardAppear(float seconds);
    void OnDisappear(float seconds);
    void CardAppeared();
    void CardDisappeared();
    void SetCardRewardPopup(CardRewardAnimType anim);
    void StartProgressOrderAnimation(const BoardGameProgressItemUpdatedSignal& signal);
    void OnProgressOrderAnimationDone(bool allDone);
    void SetRewardsData();
    void SetOrdersProgressDisplay();
    void UpdateLevelProgressView();
    void ToggleHeaderFooter(bool hidden);
    void ShowMapProgress(int level);
    void CompleteBoard(int level);
    void CompleteLastBoard(int level);
    void SetTutorialNextFrame();
    void SetTutorialState();
    bool InTutorialStep(std::string_view input) const;
    /// In the board's section while the main screen shows another section.
    bool SectionOutOfView() const;

    Inject<UiOrchestrator> _orchestrator;
    Inject<AsyncProcessor> _async;
    Inject<BoardGameEventService> _service;
    Inject<MechanicFault> _fault;
    Inject<ProfileDataService> _profile;
    Inject<Library> _library;
    Inject<SettingsService> _settings;
    Inject<PlayerCurrencyService> _currency;
    Inject<CurrencyTweens> _currencyTweens;
    Inject<SpecialOfferService> _specialOffers;
    Inject<SpecialOfferSettings> _offerSettings;
    Inject<AltTutorial> _tutorial;
    Inject<BoardGameEventSettings> _boardSettings;
    Inject<AlertController> _alerts;
    Inject<StoryService> _stories;
    Inject<ConfigManifestService> _manifest;
    Inject<InteractionMutex> _mutex;
    Inject<SpinBetService> _bets;
    Inject<SectionsState> _sections;
    Inject<AlertService> _alertService;
    Inject<CurrenciesEvents> _currenciesEvents;
    Inject<SpinSettings> _spinSettings;
    Inject<VictimProvider> _victims;
    Inject<RaidService> _raids;
    Inject<PlayerExperienceService> _experience;
    Inject<SurpriseBalloonController> _surpriseBalloon;
    Inject<MegaRewardController> _megaReward;
    Inject<InviteFriendsService> _inviteFriends;
    Inject<class AdController> _adController;
    Inject<EventService> _eventService;
    Inject<EventSideBadges> _sideBadges;
    Inject<class MainMechanicService> _mainMechanic;
    Inject<class UserFrames> _frames;

    int _maxRolls = 0;
    int _rollsRefillInterval = 0;
    int _rollsRefillAmount = 0;
    bool _freezeRolls = false;
    // An order item plays its animation, and the roll waits for its report.
    bool _orderItemAnimating = false;
    int _currentRoll = 0;
    // Whether the roll under way has moved the token, which a closed window does not hear the dice ask for.
    bool _rollMoved = true;
    bool _autoRollEnabled = false;
    BoardGameRollTextState _prevState = BoardGameRollTextState::None;
    bool _prevMaxRolls = false;
    AfterDoneAction _afterDoneAction = AfterDoneAction::None;
    bool _boardGameSection = false;
    BoardGameWindowViewData _state;
    std::vector<UiBlueprintType> _outOfSpinFlowPopups;
    Async<> _rollPointerShow;
    std::vector<TlEventType> _eventBadgeOrder;
    Async<> _eventDatasDelay;
};
