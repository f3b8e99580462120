/*
 * Runs the pyramid event's spinner screen, from a spin's result to its prizes and on to the next
 * spin. When the reels stop, `CoinsEarned` chooses what the spin waits for and keeps it in
 * `_waiting`: an animation, the bonus wheel or the mission bar. The handler of each end signal
 * acts only when its own wait is set, then goes through `Continue` or straight to
 * `AfterAllIsDone`. Between spins the popup checks decide whether a window opens or auto spin goes
 * on. All handlers change the shared `_view`, which `Show` sends whole to the window.
 */
#include "game/spinner/pyramid/PyramidController.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/currency/CurrencyType.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/PyramidData.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencySignals.h"
#include "economy/CurrencyTweens.h"
#include "economy/IChests.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/async/Wait.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "events/buildingevent/ToolboxService.h"
#include "events/core/EventService.h"
#include "events/pyramid/PyramidSpinProvider.h"
#include "events/pyramid/PyramidTransition.h"
#include "game/spinner/window/SpinBetViews.h"
#include "net/Countdown.h"
#include "shell/alerts/AlertService.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "ui/anim/AnimationSignals.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <algorithm>

REGISTER_SERVICE(PyramidController);
REGISTER_WINDOW_KIND(PyramidEvent, {.Section = true, .EventSpinner = true, .Place = WindowPlace::MainMechanicSection});
REGISTER_COMPONENT(PyramidWindow);

namespace {

std::string MissionText(const PyramidMissionTarget& target) {
    const char* key = nullptr;
    switch (target.MissionType) {
    case PyramidMissionType::Coins: key = "PyramidMissionTypeTwo"; break;
    case PyramidMissionType::Spin: key = "PyramidMissionTypeOne"; break;
    case PyramidMissionType::BonusWheel: key = "PyramidMissionTypeThree"; break;
    // Other mission types have no text, and the empty string avoids looking up a null key.
    default: return "";
    }
    return Localize(key, NumberExtensions::PrettyString(target.NumericValue, 1000));
}

} // namespace

void PyramidWindow::SetState(const ViewData& state) {
    _reels->SetState(state.Reels);
    _bets->SetState(state.SpinBetData);
    _spinButton->SetState(state.SpinButtonData);
    _wheel->SetState(state.BonusWheelData);
    _prize->SetState(state.MissionInfoData);
    _progress->SetState(state.ProgressData);
    _coins->SetState(state.CoinData);
    _timer->SetText(state.Timer);
    _reward->SetText(state.SpinnerRewardData.Reward);
    // The turning wheel covers the reels and their last prize, whose text would peek out below it.
    _reward->Object().SetActive(state.BonusWheelData.Disabled);
    _bubbleTitle->SetText(state.SpinBetAvailableBubble.Title);
    _bubble->SetActive(state.SpinBetAvailableBubble.Shown);
    _autoSpinHint->SetActive(state.AutoSpinEnabled);
}

// Opening and closing

void PyramidController::OnWindowBound() {
    SpinnerControllerBase::OnWindowBound();
    // Makes `RenderCoins` draw into the newly bound window even if the count has not changed since
    // the last one.
    _coinsDrawn = false;
    // This button and the others below do nothing while the mutex is locked, so they can't open a
    // window or leave the screen in the middle of a spin or wheel.
    On("CLOSE", [this] {
        if (!Locked())
            _transition->TogglePyramid();
    });
    On("TUTORIAL INFO", [this] {
        if (!Locked())
            _orchestrator->Open(UiBlueprintType::PyramidTutorial);
    });
    On("COIN_BUTTON", [this] {
        if (!Locked())
            _orchestrator->Open(UiBlueprintType::PyramidOutOfCoins, PyramidOutOfCoinsReason{.CoinButton = true});
    });
    On("BONUS SPINNED", &PyramidController::StartBonusWheel);
    On<int>(PyramidWheelView::EventWheelState, [this](const int& state) { OnWheelState(state); });
    On(PyramidMissionProgressView::EventDone, [this] {
        // The bar's end counts only when a spin waits for it. Clearing the wait first keeps a
        // repeated end from finishing the spin twice.
        if (_waiting == Waiting::Progress) {
            _waiting = Waiting::Nothing;
            AfterAllIsDone();
        }
    });
    On(PyramidPrizeButtonView::EventPressed, [this] {
        if (!Locked())
            _orchestrator->Open(UiBlueprintType::PyramidMissionBoard);
    });
    On(PyramidPrizeButtonView::EventShown, &PyramidController::OnNewMissionSet);
    Signals->Subscribe<ShowNewBetsAvailableInfoSignal>(this, &PyramidController::ShowBetInfoBubble);
    Signals->Subscribe<BonusWheelChange>(this, &PyramidController::StartBonusWheel);
    Signals->Subscribe<PyramidMissionClaimed>(this, &PyramidController::SetNewMission);
}

// Removes the three signals that `OnWindowBound` subscribes; the two must change together, or
// rebinding would leave a handler behind.
void PyramidController::UnbindWindow() {
    SpinnerControllerBase::UnbindWindow();
    Signals->Unsubscribe<ShowNewBetsAvailableInfoSignal>(this);
    Signals->Unsubscribe<BonusWheelChange>(this);
    Signals->Unsubscribe<PyramidMissionClaimed>(this);
}

void PyramidController::OnOpen() {
    SpinnerControllerBase::OnOpen();
    // Drops a wait left from an earlier opening, whose end signal may never come.
    _waiting = Waiting::Nothing;
    // `_view` outlives the window, so without clearing, the sectors would pile up with each
    // opening.
    _view.BonusWheelData.Sectors.clear();
    for (const int multiplier : _pyramidService->GetBonusWheelMultipliers())
        _view.BonusWheelData.Sectors.push_back("x" + std::to_string(multiplier));
    // The bet is validated before the bubble check, which compares its index with the highest one.
    _pyramidService->ValidateBet();
    CheckIfShouldShowBetBubble();
    OnUpdate();
    const auto quest = _library->Get<PyramidData>();
    // The free coins come first and alone: the return leaves a completed mission's reward for a
    // later check. Without saved data neither is offered as free.
    if (quest && !quest->FreeReceived)
        return _orchestrator->Open(UiBlueprintType::PyramidFreeCoins);
    if (_pyramidService->IsMissionComplete()) {
        _orchestrator->Open(UiBlueprintType::PyramidMissionReward);
        AutoSpin = false;
        SpinsPaused = false;
    }
}

void PyramidController::InitializeSpinner() {
    Signals->Subscribe<SpinAnimationSignal>(this, &PyramidController::OnSpinAnimation);
    Signals->Subscribe<CustomAnimationDoneSignal>(this, [this] {
        // Finishes a spin only when no other wait is set, there is a spin and the screen is still
        // locked. Otherwise the end of an unrelated animation could move the spinner on.
        if (_waiting == Waiting::Nothing && !Dealer->GetCurrentSpin().IsEmpty() && Mutex->IsLocked())
            AfterAllIsDone();
    });
}

void PyramidController::UninitializeSpinner() {
    Signals->Unsubscribe<SpinAnimationSignal>(this);
    Signals->Unsubscribe<CustomAnimationDoneSignal>(this);
    // A spin that waits for its delay does not start on a closed screen.
    Processor->CancelCallback(static_cast<SpinnerControllerBase*>(this), &SpinnerControllerBase::Spin);
    // Cleared together with the callback, so the next opening does not find a delay still marked
    // as running.
    SpinDelayInProgress = false;
}

// Every frame

void PyramidController::OnUpdate() {
    // An inactive event shows zero time left instead of asking for its end.
    const TimeSpan left = _eventService->IsEventActive(TlEventType::Pyramid)
                              ? Countdown::Left(_eventService->GetEventEnd(TlEventType::Pyramid))
                              : TimeSpan{};
    _view.Timer = DateTimeExtensions::ToPrettyTimeString(left);
    _view.AutoSpinEnabled = !AutoSpin;
    SetMissionViews();
    // The spin button and the bets, then the whole screen.
    SpinnerControllerBase::OnUpdate();
    RenderCoins();
}

void PyramidController::RenderCoins() {
    // As the header's: a win counts up once its coins are in the wallet, and stands still while a reward holds them.
    CoinsViewData& coins = *_view.CoinData;
    const int64_t count = _currencyTweens->GetCount(CurrencyType::Coins);
    const bool counting = _currencyTweens->IsTweenActive(CurrencyType::Coins);
    // Runs every frame, so an unchanged count is not sent again once it has been drawn.
    if (_coinsDrawn && coins.Count == count && coins.EnableCountingAnimation == counting)
        return;
    coins.Count = count;
    coins.EnableCountingAnimation = counting;
    coins.OverrideSorting = false;
    // Stays false while there is no window, so the first call with one draws the coins.
    _coinsDrawn = GetWindow() != nullptr;
    coins.Dirtied.Invoke();
}

void PyramidController::SetState(const SpinnerBaseViewData& state) {
    // Assigns only the base part, so the mission, wheel and bubble data of `_view` keep their
    // values.
    static_cast<SpinnerBaseViewData&>(_view) = state;
    _view.SpinnerRewardData.Reward = state.SpinnerRewardData.Reward;
    // The prize's coins show grouped, and a normal win as the wallet is paid it; the bonus wheel's coins are paid as
    // they come.
    const std::string& reward = state.SpinnerRewardData.Reward;
    // At most 18 digits are accepted, which fit in 64 bits, so `stoll` can't throw. An empty text,
    // a longer one or one with other characters is shown as it came.
    if (!reward.empty() && reward.size() < 19 &&
        std::ranges::all_of(reward, [](char c) { return c >= '0' && c <= '9'; })) {
        const int64_t coins = std::stoll(reward);
        const bool wheel = CurrentSpin().Result.GetCount(SpinResultType::BonusWheel) == 3;
        _view.SpinnerRewardData.Reward = NumberExtensions::PrettyString(wheel ? coins : _prizes->NormalWin(coins));
    }
    const ReelSpinViewData& reels = state.ReelSpinData;
    // A new result is taken only on the change to Ready, and its number goes up by one. Later
    // updates in the same state copy just the state, so one spin is not counted again.
    if (reels.ReelState == ReelSpinState::Ready && _view.Reels.State != ReelSpinState::Ready &&
        reels.CurrentSpin.Reels.size() == 3)
        _view.Reels = {ReelSpinState::Ready, CurrentSpin().Result, _view.Reels.Spin + 1};
    else
        _view.Reels.State = reels.ReelState;
    Show();
}

void PyramidController::Show() {
    // Calls the base version directly, because this class's own `SetState` takes the spinner's
    // data and would not send `_view` as it stands.
    WiredController<PyramidWindowViewData>::SetState(_view);
}

void PyramidController::SetMissionViews() {
    const int mission = _pyramidService->GetCurrentMissionStage();
    const auto target = _pyramidService->GetMissionTarget(mission);
    // Without a target there is no mission to show: the button is disabled, and the bar is hidden
    // and emptied.
    if (!target) {
        _view.MissionInfoData.Disabled = true;
        _view.ProgressData = {.Disabled = true, .Percent = 0, .IsSet = true};
        _view.HelpEnabled = false;
        return;
    }
    const auto quest = _library->Get<PyramidData>();
    const int64_t progress = quest ? quest->MissionProgress : 0;
    _view.MissionInfoData.Disabled = false;
    _view.MissionInfoData.MissionId = mission;
    _view.MissionInfoData.MissionText = MissionText(*target);
    // Progress of 150 towards 200 gives 0.75. A target of 0 gives 0 rather than a division by
    // zero, and progress beyond the target stops at 1.
    const double share = target->NumericValue > 0 ? static_cast<double>(progress) / target->NumericValue : 0;
    _view.ProgressData = {.Disabled = false, .Percent = static_cast<float>(std::clamp(share, 0.0, 1.0)), .IsSet = true};
    _view.HelpEnabled = true;
}

bool PyramidController::Locked() const {
    return Mutex->IsLocked();
}

std::string PyramidController::GetBetPanelTitle() {
    return Localize("BetPanelTitle", NumberExtensions::PrettyString(_pyramidService->GetBetValue()));
}

std::string PyramidController::GetBetPanelBaseTitle(int currentIndex, int maxIndex) {
    // At the highest bet there is no higher one to advertise, so the title is empty.
    if (currentIndex == maxIndex)
        return "";
    return Localize("MaximumBet", "<#FFE14D>" + NumberExtensions::PrettyString(
                                                    _pyramidService->GetBetValue(std::max(currentIndex, maxIndex))));
}

// The spin

PyramidPrizeSpin PyramidController::CurrentSpin() const {
    const SpinData spin = Dealer->GetCurrentSpin();
    PyramidPrizeSpin prize;
    // Before the first spin there may be no reels; the result then keeps its default, while the
    // wheel index and coins are still copied.
    if (spin.Reels.size() == 3)
        prize.Result = {spin.Reels[0], spin.Reels[1], spin.Reels[2]};
    prize.BonusWheelIndex = spin.BonusWheelIndex;
    prize.CoinsEarned = spin.CoinsEarned;
    return prize;
}

// A new spin clears what the last one left: the bubble, the wheel and the wait. `HideBonusWheel`
// relies on the wheel being disabled here.
void PyramidController::SpinSuccessful() {
    _view.SpinBetAvailableBubble.Shown = false;
    _view.BonusWheelData.Disabled = true;
    _view.BonusWheelData.WheelState = PyramidWheelView::Idle;
    _waiting = Waiting::Nothing;
}

void PyramidController::CoinsEarned(const SpinnerCoinsEarned&) {
    // The reels have stopped. A win waits for its full-screen animation to end; one that no animation plays for is
    // paid at once, rather than waiting for an end that never comes.
    const PyramidPrizeSpin spin = CurrentSpin();
    // Three wheel symbols are checked apart from the coins, so a wheel spin is not taken for a
    // loss even when its coins are 0.
    const bool wheel = spin.Result.GetCount(SpinResultType::BonusWheel) == 3;
    if (!wheel && spin.CoinsEarned < 1) {
        // Nothing won: the spin feeds the mission, whose bar, when it moves, plays before the next spin.
        _waiting = Waiting::Progress;
        return;
    }
    if (!PyramidTransition::PlaysAnimation(spin.Result)) {
        // The prizes are added in the next frame, after this signal's handling has ended, and the
        // spin is read again at that time.
        Processor->DelayToNextFrame(this, [this] { Continue(_prizes->TryAddPrizes(CurrentSpin())); });
        return;
    }
    _waiting = Waiting::Animation;
}

void PyramidController::OnSpinAnimation(const SpinAnimationSignal& signal) {
    if (signal.Started || _waiting != Waiting::Animation)
        return;
    // Cleared before paying, so a second end signal for the same animation can't add the prizes
    // twice.
    _waiting = Waiting::Nothing;
    Continue(_prizes->TryAddPrizes(CurrentSpin()));
}

// Takes the step that follows a payment. A bonus wheel goes round through the signal to
// `StartBonusWheel`, then `OnWheelState`, whose payment comes back here.
void PyramidController::Continue(PyramidPrizes::Outcome outcome) {
    switch (outcome) {
    case PyramidPrizes::Outcome::BonusWheel: Signals->Fire(BonusWheelChange{PyramidWheelView::Ready}); return;
    case PyramidPrizes::Outcome::MissionStep: {
        // Read before `SetMissionViews` overwrites it. `OnUpdate` refreshes the same field every
        // frame, so the two values can differ only if this runs in the frame in which the progress
        // changed.
        const float shown = _view.ProgressData.Percent;
        SetMissionViews();
        // The bar sends its end only when it has something to fill.
        if (_view.ProgressData.Percent > shown) {
            // Set before drawing, so that even an end sent at once by the bar is accepted.
            _waiting = Waiting::Progress;
            Show();
            return;
        }
        AfterAllIsDone();
        return;
    }
    case PyramidPrizes::Outcome::Done: AfterAllIsDone(); return;
    }
}

// The bonus wheel

void PyramidController::StartBonusWheel() {
    _view.BonusWheelData.Disabled = false;
    _view.BonusWheelData.WheelState = PyramidWheelView::Ready;
    _view.BonusWheelData.WheelAngle = PyramidPrizes::BonusWheelAngle(CurrentSpin());
    // The lock keeps the screen's buttons from acting while the wheel turns, as they all test
    // `Locked`.
    Mutex->Acquire(WheelLock, LockSeconds);
    _waiting = Waiting::Wheel;
    Show();
}

void PyramidController::OnWheelState(int state) {
    if (_waiting != Waiting::Wheel)
        return;
    // States before Done are only stored; the payment waits for the final one.
    _view.BonusWheelData.WheelState = state;
    if (state != PyramidWheelView::Done)
        return;
    // Cleared before the payment, so another Done from the wheel is ignored and can't pay again.
    _waiting = Waiting::Nothing;
    const PyramidPrizeSpin spin = CurrentSpin();
    UpdateReward(std::to_string(spin.CoinsEarned));
    // Hiding is only scheduled, and the spin continues below without waiting for it. The next spin
    // can therefore start while this wheel still shows.
    Processor->Delay(TimeSpan::FromSeconds(WheelShownSeconds), this, &PyramidController::HideBonusWheel);
    Continue(_prizes->PayBonusWheel(spin));
}

void PyramidController::HideBonusWheel() {
    // A spin that began meanwhile has put the wheel away already.
    if (_view.BonusWheelData.Disabled || _view.BonusWheelData.WheelState != PyramidWheelView::Done)
        return;
    _view.BonusWheelData.Disabled = true;
    _view.BonusWheelData.WheelState = PyramidWheelView::Idle;
    Show();
}

// Between spins

bool PyramidController::CheckIfSpinnerCantContinueSpin() {
    _waiting = Waiting::Nothing;
    // The windows that come between spins open with the screen free.
    if (Mutex->IsLocked())
        Mutex->Release();
    // Passing true keeps the check from starting a spin itself; the spin below is started only
    // when the dealer has none left.
    if (CheckPopupsAndTryAutoSpin(true))
        return true;
    if (Dealer->GetCurrentSpin().IsEmpty() && CanAutoSpin()) {
        Spin();
        return true;
    }
    return false;
}

// Looks for what must come before the next spin and stops at the first window it finds; later ones
// wait for another call. True means that a window, the closing of the screen or a new spin has
// taken over.
bool PyramidController::CheckPopupsAndTryAutoSpin(bool baseCheck) {
    // This does not return: the checks below still run, and with auto spin now off they leave the
    // spins unpaused.
    if (_pyramidService->IsPyramidDone()) {
        _orchestrator->Open(UiBlueprintType::PyramidOver);
        SpinsPaused = false;
        AutoSpin = false;
    }
    if (_pyramidService->IsMissionComplete()) {
        _orchestrator->Open(UiBlueprintType::PyramidMissionReward);
        // Only a running auto spin is marked as paused; with manual spins there is nothing to
        // pause.
        SpinsPaused = AutoSpin;
        return true;
    }
    if (_chests->ShowUnclaimedChests()) {
        SpinsPaused = AutoSpin;
        return true;
    }
    if (_toolboxes->ShowUnclaimedToolboxes())
        return true;
    // The coins are checked first, and when their window opens the event's end is not looked at.
    // Either one stops auto spin for good instead of pausing it.
    if (CheckForOutOfCoinsPopup() || CheckIfEventOver()) {
        SpinsPaused = false;
        AutoSpin = false;
        return true;
    }
    SpinsPaused = false;
    if (baseCheck)
        return false;
    if (CanAutoSpin()) {
        Spin();
        return true;
    }
    return false;
}

bool PyramidController::CheckForOutOfCoinsPopup() {
    PlayerCurrency cost;
    // The check needs a cost to fill in, but only its answer is used here.
    if (SpinnerBase->CheckIfCanSpin(SpinnerType::Pyramid, cost))
        return false;
    // Frees the screen first, so that the window can be used.
    if (Mutex->IsLocked())
        Mutex->Release();
    AutoSpin = false;
    _orchestrator->Open(UiBlueprintType::PyramidOutOfCoins, PyramidOutOfCoinsReason{.CoinButton = false});
    return true;
}

bool PyramidController::CheckIfEventOver() {
    if (_eventService->IsEventActive(TlEventType::Pyramid))
        return false;
    // Toggling closes the screen here, as the check runs while it is open.
    _transition->TogglePyramid();
    return true;
}

// Missions and bets

void PyramidController::SetNewMission() {
    // Holds the screen while the prize button switches to the new mission. The button's shown
    // event leads to `OnNewMissionSet`, which releases it.
    Mutex->Acquire(NewMissionLock, LockSeconds);
    // With no further mission there is no switch to wait for, so the popups are checked at once.
    if (!_pyramidService->GetMissionConfig(_pyramidService->GetCurrentMissionStage())) {
        CheckPopupsAndTryAutoSpin(false);
        return;
    }
    SetMissionViews();
    _view.MissionInfoData.Switch = true;
    Show();
}

void PyramidController::OnNewMissionSet() {
    if (Mutex->IsLocked())
        Mutex->Release();
    // The switch is a one-time request; left set, later draws would ask for it again.
    _view.MissionInfoData.Switch = false;
    Show();
    // Passing false lets auto spin start the next spin from here when no window is due.
    CheckPopupsAndTryAutoSpin(false);
}

void PyramidController::CheckIfShouldShowBetBubble() {
    // A bubble about higher bets makes sense only with a mission running and a bet below the
    // highest.
    if (!_pyramidService->GetMissionConfig(_pyramidService->GetCurrentMissionStage()) ||
        _pyramidService->GetBetIndex() >= _pyramidService->GetHighestBetIndex())
        return;
    // Only prepares the data; `OnOpen` calls `OnUpdate` right after, which draws it.
    _view.SpinBetAvailableBubble = {.Title = Localize("BetInfoBubbleSpecialTitle"), .SpecialCase = true, .Shown = true};
}

void PyramidController::AfterSpinBetUpdated(int currentIndex, int changedIndex) {
    // An update that leaves the bet as it was keeps the bubble; an actual change hides it.
    if (currentIndex != changedIndex)
        _view.SpinBetAvailableBubble.Shown = false;
}

void PyramidController::ShowBetInfoBubble() {
    _view.SpinBetAvailableBubble = {.Title = Localize("HigherBetsUnlocked"), .SpecialCase = false, .Shown = true};
    // The next successful spin hides the bubble, so auto spin stops to leave it readable.
    AutoSpin = false;
    Show();
}
