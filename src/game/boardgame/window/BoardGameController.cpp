/*
 * Runs the dice board either as a section of the main screen or as a window of its own, and feeds
 * the view data that its buttons and texts are drawn from. A roll travels by signals: RollDice
 * draws a number and sets the service's state to RollingDice, the change to MovingPiece moves the
 * token and pays, and the change to None ends the roll and may start the next. The number drawn,
 * whether its move was made, the auto roll flag and the action wished for after the roll are kept
 * in fields between these steps.
 */
#include "game/boardgame/window/BoardGameController.h"

#include "commerce/events/SurpriseBalloonController.h"
#include "commerce/megareward/MegaRewardController.h"
#include "commerce/offers/SpecialOfferService.h"
#include "commerce/offers/SpecialOfferSettings.h"
#include "commerce/offers/SpecialOfferSignals.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "core/threading/AsyncProcessor.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/ProfileDataService.h"
#include "data/configs/ConfigManifestService.h"
#include "data/currency/Currencies.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "economy/CurrencySignals.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/settings/SettingsService.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "events/panels/EventPanelAnimationView.h"
#include "events/playroom/BoardGameEventSettings.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/boardgame/BoardGameSignals.h"
#include "game/boardgame/window/BoardGameWindow.h"
#include "game/collectibles/chests/ChestSignals.h"
#include "game/engagement/ads/buttons/AdButtonViews.h"
#include "game/engagement/ads/buttons/AdController.h"
#include "game/spinner/SpinBetService.h"
#include "game/spinner/SpinBetSignals.h"
#include "game/tutorial/AltTutorial.h"
#include "net/signals/VictimSignals.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/mechanic/MechanicFault.h"
#include "social/friends/invites/InviteFriendsService.h"
#include "ui/automation/IAutomation.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(BoardGameController, IMainMechanic);
REGISTER_WINDOW_KIND(BoardGame, {.PopupRank = 39,
                                 .Section = true,
                                 .BackCloses = false,
                                 .Dimmed = false,
                                 .Place = WindowPlace::Canvas,
                                 .FullScreenInGroup = ConfigManifestService::BOARD_GAME,
                                 .HighlightsHeader = true});

// The handlers up to the check of _boardGameSection serve both forms. What follows it is for the
// section alone, which subscribes here once and not at each opening.
void BoardGameController::OnWindowBound() {
    On("CLOSE", &BoardGameController::CloseView);
    // A press passes true, which also ends auto roll. Rolls that auto roll makes pass false and
    // leave the flag as it is.
    On("PressedEvent", [this] { RollDice(true); });
    On("EnableAutoSpin", &BoardGameController::TryEnableAutoRoll);
    On("COLLECT_CARD", &BoardGameController::OnCollectCardPressed);
    On("BOARDGAME_CARD_APPEAR", &BoardGameController::OnCardAppear);
    On("BOARDGAME_CARD_DISAPPEAR", &BoardGameController::OnDisappear);
    On("OPEN_BOARD_MAP", &BoardGameController::OnPressedOpenMap);
    On("PROGRESS_ITEM_ANIM_DONE", &BoardGameController::OnProgressOrderAnimationDone);
    On("SHOW SPECIAL OFFER", &BoardGameController::OnPressedSpecialOffer);
    On<std::string>(AdController::EventButtonPressed, [this](const std::string& type) { AdClicked(type); });
    On(EventPanelAnimationView::EventRewardDone, &BoardGameController::OnRewardDone);
    _signal->Subscribe<SpecialOfferClickedSignal>(this, &BoardGameController::OnSpecialOfferClicked);
    _fault->Hidden.Add(this, [this] {
        if (Window)
            WindowAs<BoardGameWindow>().HideFooter();
    });
    // Settled here, and much of the class branches on it: cost of a roll, lock on taps, popups and
    // subscriptions. It must be known before OnOpen runs.
    _boardGameSection = _manifest->InGroup(ConfigManifestService::BOARD_GAME);
    if (!_boardGameSection)
        return;
    SubscribeWhileOpen();
    _signal->Subscribe<ScreenClosedSignal>(this, &BoardGameController::ScreenClosed);
    On<RollBetButtonViewData>("SPIN BET UPDATE",
                              [this](const RollBetButtonViewData& button) { RollBetUpdate(button); });
    _signal->Subscribe<RaidVictimChangedSignal>(this, [this](const RaidVictimChangedSignal&) { SetVictim(); });
    _signal->Subscribe<LoggedInGameSignal>(this, [this](const LoggedInGameSignal&) { SetVictim(); });
    _signal->Subscribe<OnSectionScrollDoneSignal>(this,
                                                  [this](const OnSectionScrollDoneSignal&) { OnSectionScrollDone(); });
    _signal->Subscribe<ShowNewBetsAvailableInfoSignal>(this, &BoardGameController::ShowBetInfoBubble);
    // In the section a roll costs the bet, so a changed bet changes what the button has to show.
    _signal->Subscribe<SpinBetChanged>(this, [this](const SpinBetChanged&) {
        UpdateRollBetView();
        SetVictim();
    });
}

// A window outside the section counts as in view, whichever section is in front.
bool BoardGameController::SectionOutOfView() const {
    return _boardGameSection && _sections->PositionIndex != SectionIndex::MainMechanic;
}

/// A section has come to rest in front: the board's, or another.
void BoardGameController::OnSectionScrollDone() {
    // Runs before the check on the section in front, because a lock held by the board has to be
    // let go when another section arrives, just as it is taken again when the board returns.
    HoldTapsWhileRollingInSight();
    if (_sections->PositionIndex != SectionIndex::MainMechanic)
        return;
    SetUpData();
    SetVictim();
}

/// A roll holds the taps back while its board is in front. Out of sight the board's token waits for its return, and
/// meanwhile the section in front, as the building's play button, takes taps; back in sight the roll holds them again.
void BoardGameController::HoldTapsWhileRollingInSight() {
    // Only the section takes the lock in RollDice, so a separate window has nothing to give back.
    if (!_boardGameSection)
        return;
    // Reads the first holder only once the mutex is known to be locked. A lock that someone else
    // took first is left in place when the board goes out of sight.
    const bool heldByTheBoard = _mutex->IsLocked() && _mutex->LockedFrom().front() == "BoardGame";
    if (SectionOutOfView()) {
        if (heldByTheBoard)
            _mutex->Release();
    } else if (_service->CurrentBoardState() != BoardGameState::None && !_mutex->IsLocked()) {
        _mutex->Acquire("BoardGame", 30);
    }
}

/// Outside its section the window hears these only while it is open.
void BoardGameController::SubscribeWhileOpen() {
    // Called from OnWindowBound for the section and from OnOpen for a separate window. OnClose
    // undoes it by hand for the latter, so a signal added here needs its Unsubscribe there, or the
    // closed window goes on hearing it.
    _signal->Subscribe<CurrencyChanged>(this, &BoardGameController::OnCurrencyChanged);
    _signal->Subscribe<BoardGameProgressItemUpdatedSignal>(this, &BoardGameController::StartProgressOrderAnimation);
    _signal->Subscribe<BoardGameStateChangedSignal>(this, &BoardGameController::OnBoardGameStateChanged);
    _signal->Subscribe<BoardLoadStateChanged>(this, &BoardGameController::OnBoardLoadStateChanged);
    _signal->Subscribe<AltTutorialStepCompletedManually>(
        this, [this](const AltTutorialStepCompletedManually&) { SetTutorialNextFrame(); });
    _signal->Subscribe<ClaimControllerClosedSignal>(
        this, [this](const ClaimControllerClosedSignal&) { _service->PopupClosed(); });
}

void BoardGameController::OnOpen() {
    if (_boardGameSection) {
        _state.AltFooter->Disabled = false;
        _state.DisableFooter->Disabled = true;
        _state.BoardGameGroup = true;
    } else {
        SubscribeWhileOpen();
        _signal->Subscribe<OfferExpiredSignal>(this, [this](const OfferExpiredSignal&) { SetSpecialOffer(); });
        _signal->Subscribe<PurchaseExecutedSignal>(this, [this](const PurchaseExecutedSignal&) { SetSpecialOffer(); });
    }
    // SetUpData returns early without a cache, before SetSpecialOffer hands the state over, so the
    // window gets its state here first.
    SetState(_state);
    SetUpData();
    // The dice that finished rolling while the window was away asked for a move that nobody heard: it is made now, on
    // the board opened again, and the roll ends as any other.
    if (!_boardGameSection && !_rollMoved && _service->CurrentBoardState() == BoardGameState::MovingPiece)
        OnMovingPiece();
}

// The section keeps its subscriptions, its board and its roll when it closes; everything below is
// for the separate window.
void BoardGameController::OnClose() {
    if (_boardGameSection)
        return;
    // These match the six subscriptions of SubscribeWhileOpen and the two of OnOpen. They go
    // before RollShown and PopupClosed below, so the end of the roll no longer reaches
    // OnRollEnded, and EndRollUnseen does the part of it that is still needed.
    _signal->Unsubscribe<CurrencyChanged>(this);
    _signal->Unsubscribe<BoardGameProgressItemUpdatedSignal>(this);
    _signal->Unsubscribe<BoardGameStateChangedSignal>(this);
    _signal->Unsubscribe<BoardLoadStateChanged>(this);
    _signal->Unsubscribe<AltTutorialStepCompletedManually>(this);
    _signal->Unsubscribe<ClaimControllerClosedSignal>(this);
    _signal->Unsubscribe<OfferExpiredSignal>(this);
    _signal->Unsubscribe<PurchaseExecutedSignal>(this);
    // However the window goes, as for a level, its board goes with it: the scene alone has no way back.
    _orchestrator->CloseController(_orchestrator->FindController(UiBlueprintType::BoardScene));
    // What the roll still had to show goes with the board, and the roll ends now; its rewards were paid as it was
    // rolled. Dice still rolling, and the move that they ask for, wait for the board to open again.
    const bool rolling = !IsIdleState();
    // With _rollMoved false the dice have not been paid for yet: the state is kept, and OnOpen
    // makes the move later. Whether a roll was running is read above, since this call may end it.
    if (_rollMoved)
        _service->RollShown();
    // Back on the main screen, whatever waited for the board opens, and the main mechanic may go on by itself; when
    // that is another game, the board's roll ends here.
    if (_mainMechanic->GetMechanic() != MechanicType::BoardGame)
        _service->PopupClosed();
    _mainMechanic->CheckPopupsAndTryAutoSpin();
    // A roll that ended with the window lets the shown coins and rolls go, and counts a last roll spent, as any roll's
    // end does; the windows that a roll's end may open are left out, as the board is gone.
    if (rolling && IsIdleState())
        EndRollUnseen();
}

// The counterpart of OnRollEnded for a closed window: it opens nothing, redraws nothing and starts
// no further roll. Clearing _freezeRolls lets the next SetRollDisplay write the real count again.
void BoardGameController::EndRollUnseen() {
    _currencyTweens->FreezeCoins(false);
    _freezeRolls = false;
    if (BoardGameEventCache* cache = _service->Cache(); cache && _service->CheckForOutOfRolls())
        ++cache->TotalOutOfRollsTimes;
}

// Brings all view data up to date, on opening and whenever the section comes to rest in front. The
// refill settings are read first, even without a cache, because SetRollDisplay, SetRollTextState
// and SetNextRollTime work from these fields.
void BoardGameController::SetUpData() {
    const SettingsService::Refill rolls = _settings->GetRollsSettings();
    _maxRolls = rolls.Max;
    _rollsRefillInterval = rolls.IntervalMinutes;
    _rollsRefillAmount = rolls.Amount;
    BoardGameEventCache* cache = _service->Cache();
    if (!cache)
        return;
    cache->HypeWasShown = true;
    // Opened once all boards are complete, as the main screen brings its game back, the window has no board to show
    // and says so, as the playroom would; the news closes the board.
    if (!_boardGameSection && _service->CheckIfAllBoardsCompleted())
        _orchestrator->Open(UiBlueprintType::BoardGameAllBoardsComplete);
    else
        _service->SetUpBoard(cache->Level);
    SetSpecialOffer();
    SetTutorialNextFrame();
    SetRewardsData();
    SetRollDisplay();
    SetNextRollTime();
    SetRollTextState();
    SetEventDatas();
    UpdateRollBetView();
}

int64_t BoardGameController::Rolls() const {
    return _currency->GetCount(CurrencyType::Rolls);
}

// Read at the moment of paying, in OnMovingPiece, not when the dice start. With a bet of 5 the
// section withdraws five rolls, while a separate window withdraws one.
int BoardGameController::RollCost() const {
    return _boardGameSection ? _bets->GetBetValue(SpinnerType::Regular) : 1;
}

bool BoardGameController::IsIdleState() const {
    return _service->CurrentBoardState() == BoardGameState::None;
}

// Starts no roll of its own: it tells the service that popups are gone, leaves the string
// untouched and answers NormalState in every case.
AutospinCondition BoardGameController::CheckPopupsAndTryAutoSpin(std::string&) {
    _service->PopupClosed();
    return AutospinCondition::NormalState;
}

BadgeOpenType BoardGameController::TryAddPopupFromBadge(UiBlueprintType type, const std::any& parameters) {
    return _service->TryAddPopupFromBadge(type, parameters);
}

// Null while no window is bound, or when the bound one is not a BoardGameWindow, so a caller has
// to check.
UIViewBase* BoardGameController::GetAdView() const {
    const auto* window = Window ? dynamic_cast<const BoardGameWindow*>(Window.Get()) : nullptr;
    return window ? &window->AdView() : nullptr;
}

// A scripted run rolls as long as any roll is left and closes the window at zero. Without a window
// there is no action.
std::unique_ptr<IAutomationAction> BoardGameController::Automate(IAutomationStrategy&) {
    return Window ? Window->GetAction(Rolls() > 0 ? "ROLL" : "CLOSE") : nullptr;
}

// Dropped while anything holds the lock, for example a roll of the section in view.
void BoardGameController::AdClicked(const std::string& type) {
    if (_mutex->IsLocked())
        return;
    Window->EventDispatcher().Dispatch({std::any(false), "", "EVENT SPINNER READY"});
    _adController->AdClicked(type);
}

SpinResultType BoardGameController::LastTripleResult() const {
    return _service->GetLastResult();
}

// Leaves _afterDoneAction alone on purpose of its callers: CloseView, OnPressedOpenMap and
// OnPressedSpecialOffer set it just before, and clearing it here would lose it.
void BoardGameController::StopAutoRoll() {
    _autoRollEnabled = false;
    SetRollDisplay();
}

// Unlike StopAutoRoll this also drops the action wished for after the roll, so a caller that still
// needs that action must read it first.
void BoardGameController::CommonActions() {
    _autoRollEnabled = false;
    _afterDoneAction = AfterDoneAction::None;
    SetRollDisplay();
    SetRollTextState();
}

// Clears the same two fields as CommonActions but leaves the views as they are drawn.
void BoardGameController::StopBoardActions() {
    _autoRollEnabled = false;
    _afterDoneAction = AfterDoneAction::None;
}

// Too few rolls for auto roll still give one ordinary roll: with 10 needed and 9 left, the dice
// roll once and the flag is not set.
void BoardGameController::TryEnableAutoRoll() {
    if (!_service->Cache())
        return;
    if (Rolls() < _boardSettings->RollsNeededToAutoroll)
        return RollDice(false);
    // Set before RollDice, which may find the rolls spent and clear it again through
    // CommonActions; set afterwards, it would stay on with nothing to roll.
    _autoRollEnabled = true;
    SetRollDisplay();
    SetRollTextState();
    RollDice(false);
    UpdateRollBetView();
}

// A press in the middle of a roll starts nothing new, yet it ends auto roll, since the flag is
// cleared before the checks that refuse.
void BoardGameController::RollDice(bool press) {
    if (press) {
        _autoRollEnabled = false;
        SetRollDisplay();
        SetRollTextState();
    }
    if (_service->CurrentBoardState() != BoardGameState::None || !_service->ShowsCurrentBoard() || _fault->Refuses())
        return;
    // The bet is adjusted before the check for spent rolls and before the move, as RollCost takes
    // its amount from it.
    _bets->SetToNextAffordableBet();
    if (TryOutOfRollFlow())
        return;
    // Fills _currentRoll, which OnMovingPiece later moves by and reports. On failure nothing has
    // changed yet, so there is nothing to undo.
    if (!_service->GetNext(_currentRoll))
        return;
    // Cleared before the state changes: OnClose and OnOpen tell by it whether this roll still owes
    // its move.
    _rollMoved = false;
    _service->RollDice(_currentRoll);
    // The state leaves None only after every check has passed, and from here RollDice refuses
    // until the roll has ended. No rolls are withdrawn yet; that happens with the move.
    _service->SetCurrentBoardState(BoardGameState::RollingDice);
    _signal->Fire(RollSignal{});
    if (_boardGameSection && !_mutex->IsLocked())
        _mutex->Acquire("BoardGame", 30);
}

void BoardGameController::OnBoardGameStateChanged(const BoardGameStateChangedSignal& signal) {
    switch (signal.NewState) {
        using enum BoardGameState;
    case RollingDice: SetRollPointer(); break;
    case MovingPiece: OnMovingPiece(); break;
    // A false answer means that the roll's end led elsewhere, to a completed board or a wished
    // action, and the bet view is then left as it is.
    case None:
        if (!OnRollEnded())
            return;
        break;
    default: break;
    }
    UpdateRollBetView();
}

// Reached by the change of state, or from OnOpen when that change came while the window was
// closed.
void BoardGameController::OnMovingPiece() {
    // Marked first, so that reopening the window does not make the same move, and pay for it, a
    // second time.
    _rollMoved = true;
    // The coins shown stop where they are, before the landing pays.
    _currencyTweens->FreezeCoins(true);
    _currencyTweens->Tick();
    // A refused move leaves before anything is withdrawn, redeemed or counted.
    if (!_service->MoveBy(_currentRoll))
        return;
    BoardGameEventCache* cache = _service->Cache();
    const auto stats = _library->Get<GameStats>();
    _currency->TryWithdraw({CurrencyOperationContext::Roll(), PlayerCurrency::Rolls(RollCost())});
    // Must follow MoveBy, since the rewards belong to the move just made.
    _service->RedeemTileRewards();
    // Taken before the cache's counter goes up, while the total in the stats goes up before the
    // event. With a RollIndex of 4 and 20 rolls in the stats, the event carries 4 and 21.
    const int rollIndex = cache->RollIndex;
    if (stats)
        ++stats->TotalBoardGameRolls;
    _events->Enqueue("board-game-roll", Json::Object({{"RollValue", _currentRoll},
                                                      {"RollIndex", rollIndex},
                                                      {"TotalRolls", stats ? stats->TotalBoardGameRolls : 0}}));
    ++cache->RollIndex;
    ++cache->TotalRolls;
    // In the section the board stands in for the main mechanic, so its rolls count as spins too.
    if (_boardGameSection && stats) {
        ++stats->TotalSpins;
        _eventDatasDelay = SetEventDatasDelayed();
    }
    // A diagnostic of every roll, one level below an error: an error would stop any scripted run of the board.
    Log::Warning("Rolled {} : TotalRolls {}", _currentRoll, cache->TotalRolls);
}

// Returns true when the roll ended in the ordinary way and the caller should redraw the bet. The
// order decides what wins: a completed board, then spent rolls, then the wished action, then the
// next auto roll.
bool BoardGameController::OnRollEnded() {
    _currencyTweens->FreezeCoins(false);
    const int64_t rolls = Rolls();
    if (_boardGameSection && _mutex->IsLocked())
        _mutex->Release();
    // Comes before the check for spent rolls, so a last roll that completes the board is not
    // counted as running out and opens no popups for it.
    if (TryCompleteCurrentBoard()) {
        CommonActions();
        return false;
    }
    _bets->SetToNextAffordableBet();
    // Counted before TryOutOfRollFlow, whose SetDisableOutOfRoll reads the total: the first time,
    // it goes from 0 to 1 and the separate window's view data is switched on at once.
    if (_service->CheckForOutOfRolls()) {
        if (BoardGameEventCache* cache = _service->Cache())
            ++cache->TotalOutOfRollsTimes;
        if (const auto stats = _library->Get<GameStats>(); stats && _boardGameSection)
            ++stats->TotalTimesOutOfSpins;
        _signal->Fire(BoardGameOutOfDiceSignal{});
    }
    // When the rolls are spent, the flow has already cleared _afterDoneAction and auto roll, so a
    // wish made during the last roll is dropped in favour of its popups.
    if (!TryOutOfRollFlow()) {
        if (_afterDoneAction == AfterDoneAction::Map) {
            _afterDoneAction = AfterDoneAction::None;
            return false;
        }
        if (_afterDoneAction == AfterDoneAction::SpecialOffer) {
            // Clears the wish and auto roll before the offer is asked for again; as the roll is
            // over, OnPressedSpecialOffer now goes on to open it instead of storing the wish once
            // more.
            CommonActions();
            OnPressedSpecialOffer();
            return false;
        }
    }
    _afterDoneAction = AfterDoneAction::None;
    // The next roll starts while the end of this one is still being handled, so the display and
    // pointer below are already drawn for the new state.
    if (rolls >= 1 && _autoRollEnabled)
        RollDice(false);
    else
        _autoRollEnabled = false;
    SetRollDisplay();
    SetRollPointer();
    return true;
}

// Asked both before a roll and after it. True means that there is nothing left to roll with, that
// the player has been told and that auto roll is off, so the caller should stop.
bool BoardGameController::TryOutOfRollFlow() {
    if (!_service->CheckForOutOfRolls())
        return false;
    if (_boardGameSection)
        EnqueueOutOfSpinsPopups();
    else if (_service->CheckForOutOfRollsPopup())
        _orchestrator->Open(UiBlueprintType::BoardGameOutOfRolls);
    else
        _alerts->ShowAlert(Localize("OutOfDice"), AlertType::Normal);
    CommonActions();
    // The section keeps this data disabled; a separate window enables it once the rolls have run
    // out at least once.
    SetDisableOutOfRoll();
    return true;
}

// Gathers the popups whose checks pass, then opens them one at a time. With only the balloon and
// out of rolls in the list, out of rolls opens first, and ScreenClosed opens the balloon after it.
void BoardGameController::EnqueueOutOfSpinsPopups() {
    // Drops what an earlier run left unopened, which also keeps each type in the list at most
    // once.
    _outOfSpinFlowPopups.clear();
    if (_surpriseBalloon->TryShowBalloonPopup(false))
        _outOfSpinFlowPopups.push_back(UiBlueprintType::SurpriseBalloonEvent);
    if (_megaReward->TryShowMegaRewardPopup(false))
        _outOfSpinFlowPopups.push_back(UiBlueprintType::MegaReward);
    if (_inviteFriends->TryShowInviteFriends(false))
        _outOfSpinFlowPopups.push_back(UiBlueprintType::InviteFriends);
    if (_service->CheckForOutOfRollsPopup())
        _outOfSpinFlowPopups.push_back(UiBlueprintType::BoardGameOutOfRolls);
    else
        _alerts->ShowAlert(Localize("OutOfDice"), AlertType::Normal);
    // The last in the list opens first: out of rolls, invite friends, mega reward, surprise balloon.
    if (!_outOfSpinFlowPopups.empty())
        _orchestrator->Open(_outOfSpinFlowPopups.back());
}

// Hears of closed screens in general; one that is not in the list changes nothing.
void BoardGameController::ScreenClosed(const ScreenClosedSignal& signal) {
    const auto found = std::ranges::find(_outOfSpinFlowPopups, signal.Type);
    if (found == _outOfSpinFlowPopups.end())
        return;
    // Removed before the next is chosen, as back() would otherwise name the popup that was just
    // closed.
    _outOfSpinFlowPopups.erase(found);
    if (!_outOfSpinFlowPopups.empty())
        _orchestrator->Open(_outOfSpinFlowPopups.back());
}

// In the middle of a roll the window stays: the player gets an alert, and auto roll stops so that
// no further roll follows this one.
void BoardGameController::CloseView() {
    if (_service->CurrentBoardState() != BoardGameState::None) {
        _afterDoneAction = AfterDoneAction::Exit;
        _alerts->ShowAlert(Localize("AlertWaitForBoard"), AlertType::Error);
        return StopAutoRoll();
    }
    _tutorial->TryCompleteTutorial("BackToSpinner", true);
    // A section is not closed but scrolled away from, so its board stays loaded.
    if (_boardGameSection)
        return _orchestrator->GoToSection(1, SectionChangeType::Click, UiBlueprintType::BoardGame);
    // Through the popup queue, which would otherwise hold the window as shown and never open it again.
    Dismiss();
    _orchestrator->CloseController(_orchestrator->FindController(UiBlueprintType::BoardScene));
}

void BoardGameController::OnPressedOpenMap() {
    if (_service->CurrentBoardState() == BoardGameState::None)
        return _orchestrator->Open(UiBlueprintType::BoardGameMap);
    _afterDoneAction = AfterDoneAction::Map;
    _alerts->ShowAlert(Localize("AlertWaitForBoard"), AlertType::Error);
    // Ends auto roll so that the board comes to rest after this roll.
    StopAutoRoll();
}

// During a roll the wish is stored without an alert and taken up by OnRollEnded. In the section,
// or with no offer available, nothing opens.
void BoardGameController::OnPressedSpecialOffer() {
    if (_service->CurrentBoardState() != BoardGameState::None) {
        _afterDoneAction = AfterDoneAction::SpecialOffer;
        return StopAutoRoll();
    }
    if (!_boardGameSection && _specialOffers->IsBoardGameSpecialOfferAvailable())
        _orchestrator->Open(UiBlueprintType::BoardGameOutOfRolls);
}

// Other currencies are ignored; for rolls, the count, the refill time, the text and the bet are
// brought up to date.
void BoardGameController::OnCurrencyChanged(const CurrencyChanged& change) {
    if (change.Operation.Currency.Type != CurrencyType::Rolls)
        return;
    SetRollDisplay();
    SetNextRollTime();
    SetRollTextState();
    UpdateRollBetView();
}

void BoardGameController::OnBoardLoadStateChanged(const BoardLoadStateChanged& signal) {
    // Disabled is the reverse of Loading: the loading view is on while the board loads.
    _state.BoardGameLoadingViewData->Disabled = !signal.Loading;
    _state.BoardGameLoadingViewData->Dirtied.Invoke();
}

// Shows the same count in two texts, one plain and one yellow for auto roll: 12 rolls of 50 read
// "12/50".
void BoardGameController::SetRollDisplay() {
    _state.DisableAutoButton->Disabled = !_autoRollEnabled;
    _state.DisableAutoButton->Dirtied.Invoke();
    // The auto roll button above follows its flag even while the count is held, so stopping auto
    // roll shows at once.
    if (_freezeRolls)
        return;
    const int64_t rolls = Rolls();
    _state.RollDisplayData->RollAmount = Format("{}/{}", rolls, _maxRolls);
    _state.AutoRollDisplayData->RollAmount = Format("<color=#FFFF00>{}/{}</color>", rolls, _maxRolls);
    _state.RollDisplayData->Dirtied.Invoke();
    _state.AutoRollDisplayData->Dirtied.Invoke();
}

void BoardGameController::SetRollTextState() {
    if (!_service->Cache())
        return;
    const int64_t rolls = Rolls();
    using enum BoardGameRollTextState;
    // The first match wins. With a maximum of 50, auto roll hides any count; otherwise 50 or more
    // is Max, 2 to 49 is LessThanMax, and 1 or 0 is Min.
    const BoardGameRollTextState state = _autoRollEnabled     ? AutoRoll
                                         : rolls >= _maxRolls ? Max
                                         : rolls > 1          ? LessThanMax
                                                              : Min;
    const bool max = rolls >= _maxRolls;
    BoardGameRollTextViewData& text = *_state.RollTextView;
    text.MaxRolls = max;
    // Both are compared, because auto roll keeps the state the same while the count drops: going
    // from 50 to 49 of 50 changes only the maximum flag, and the text still has to be redrawn.
    if (state == _prevState && max == _prevMaxRolls)
        return;
    _prevState = text.TextState = state;
    _prevMaxRolls = max;
    text.Dirtied.Invoke();
}

void BoardGameController::SetNextRollTime() {
    const auto wallet = _library->Get<Currencies>();
    if (!wallet || !_service->Cache())
        return;
    _state.RollTextView->RollGainTime = wallet->TimeOfNextRolls(_rollsRefillInterval);
    _state.RollTextView->RefillAmount = _rollsRefillAmount;
}

void BoardGameController::SetRollPointer() {
    const auto stats = _library->Get<GameStats>();
    if (!_service->Cache() || !stats)
        return;
    // Any one reason hides the pointer: fewer rolls than the next roll costs, such as 4 at a bet
    // of 5, the tutorial step, or a roll under way.
    const bool suppressed =
        Rolls() < RollCost() || InTutorialStep("NoBGPointer") || _service->CurrentBoardState() != BoardGameState::None;
    if (_boardGameSection) {
        // In the section the pointer shows after a while, and only on the first boards.
        _rollPointerShow.Cancel();
        // The earlier wait is cancelled above in either case, so a roll begun meanwhile gets no
        // late pointer. Level 2 still shows it, level 3 does not.
        if (!suppressed && _service->Cache()->Level < 3) {
            _rollPointerShow = TryShowRollPointer();
        } else {
            _state.RollPointerData->Disabled = true;
            _state.RollPointerData->Dirtied.Invoke();
        }
        return;
    }
    // The limit itself still shows the pointer: with PointerDuringRolls at 5 it appears up to a
    // total of 5 rolls and is gone from the sixth.
    _state.RollPointerData->Disabled = suppressed || _boardSettings->PointerDuringRolls < stats->TotalBoardGameRolls;
    _state.RollPointerData->Dirtied.Invoke();
}

// Checks nothing again after the delay; it relies on SetRollPointer to cancel it when the state
// changes.
Async<> BoardGameController::TryShowRollPointer() {
    co_await Delay(RollPointerDelaySeconds);
    _state.RollPointerData->Disabled = false;
    _state.RollPointerData->Dirtied.Invoke();
}

void BoardGameController::SetDisableOutOfRoll() {
    const BoardGameEventCache* cache = _service->Cache();
    _state.DisableOutOfRoll->Disabled = _boardGameSection || !cache || cache->TotalOutOfRollsTimes < 1;
    _state.DisableOutOfRoll->Dirtied.Invoke();
}

void BoardGameController::SetSpecialOffer() {
    SetDisableOutOfRoll();
    SpecialOfferButtonData& badge = _state.SpecialOfferButtonViewData.Badge;
    if (const auto offer = _specialOffers->GetOutOfRollsOffer()) {
        badge.Identifier = offer->Identifier;
        badge.TimeEnd = offer->ValidUntil;
        badge.BlueprintId = _offerSettings->GetVisual(offer->Theme.Value()).BadgeBlueprintId;
        badge.Theme = offer->Theme.Value();
        badge.DisplayType = offer->Display;
    } else {
        // Without an offer only the end time is reset, to the earliest date; the other fields of
        // the badge keep their last values.
        badge.TimeEnd = DateTime::MinValue();
    }
    SetState(_state);
}

// Clicks on offers of other display types are left to whoever else listens.
void BoardGameController::OnSpecialOfferClicked(const SpecialOfferClickedSignal& signal) {
    if (signal.DisplayType == SpecialOfferData::DisplayType::OutOfRolls)
        OnPressedSpecialOffer();
}

bool BoardGameController::InTutorialStep(std::string_view input) const {
    return _tutorial->HasCustomInput(input, AltTutorialType::Linear);
}
