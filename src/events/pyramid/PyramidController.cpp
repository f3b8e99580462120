/*
 * Runs the pyramid machine as a chain of callbacks, with `_waiting` naming the step whose end may
 * carry the spin on. Spin looks for a dealt result, DoSpin takes the bet and starts the reels, and
 * the reports of reels, animation, wheel and progress bar lead through Continue to AfterAllIsDone.
 * That frees the screen, lets other windows open and may start the next automatic spin. Handlers
 * change the shared `_state` and pass it to the views with SetState, while OnUpdate refreshes it
 * from the services.
 */
#include "events/pyramid/PyramidController.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/currency/CurrencyType.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/PyramidData.h"
#include "economy/CurrencyOperationContext.h"
#include "economy/CurrencySignals.h"
#include "economy/IChests.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/async/Wait.h"
#include "engine/di/SignalBus.h"
#include "engine/ui/Label.h"
#include "events/buildingevent/ToolboxService.h"
#include "events/core/EventService.h"
#include "events/pyramid/PyramidService.h"
#include "events/pyramid/PyramidSpinProvider.h"
#include "events/pyramid/PyramidTransition.h"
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

// The numbers in the keys do not follow the order of the cases: coins use "Two" and spins use
// "One". A type without a case gives an empty text.
std::string MissionText(const PyramidMissionTarget& target) {
    const char* key = nullptr;
    switch (target.MissionType) {
    case PyramidMissionType::Coins: key = "PyramidMissionTypeTwo"; break;
    case PyramidMissionType::Spin: key = "PyramidMissionTypeOne"; break;
    case PyramidMissionType::BonusWheel: key = "PyramidMissionTypeThree"; break;
    default: return "";
    }
    return Localize(key, NumberExtensions::PrettyString(target.NumericValue, 1000));
}

} // namespace

void PyramidWindow::SetState(const ViewData& state) {
    _reels->SetState(state.ReelSpinData);
    _wheel->SetState(state.BonusWheelData);
    _prize->SetState(state.MissionInfoData);
    _progress->SetState(state.ProgressData);
    _coins->SetText(state.Coins);
    _timer->SetText(state.Timer);
    _reward->SetText(state.Reward);
    _betTitle->SetText(state.BetTitle);
    _maxBet->SetText(state.MaxBetTitle);
    _bubbleTitle->SetText(state.SpinBetAvailableBubble.Title);
    _bubble->SetActive(state.SpinBetAvailableBubble.Shown);
    _autoSpinHint->SetActive(state.AutoSpinEnabled);
    _minus->SetActive(state.CanLowerBet);
    _plus->SetActive(state.CanRaiseBet);
}

// Opening and closing

void PyramidController::OnWindowBound() {
    On("SPIN", &PyramidController::PressedSpin);
    On("AUTO SPIN", [this] { SetAutoSpin(!_autoSpin); });
    On("BET MINUS", [this] { ChangeBet(-1); });
    On("BET PLUS", [this] { ChangeBet(1); });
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
    On<ReelSpinState>(PyramidReelsView::EventReelState, [this](const ReelSpinState& state) { OnReelState(state); });
    // The bar's end counts only while Continue is waiting for it, so an end reported at another
    // time cannot finish a spin.
    On(PyramidMissionProgressView::EventDone, [this] {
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
    // These two subscriptions last as long as the window is bound and are undone in UnbindWindow;
    // those made in OnOpen last only until OnClose.
    _signal->Subscribe<ShowNewBetsAvailableInfoSignal>(this, &PyramidController::ShowBetInfoBubble);
    _signal->Subscribe<BonusWheelChange>(this, &PyramidController::StartBonusWheel);
}

void PyramidController::UnbindWindow() {
    WiredController::UnbindWindow();
    _signal->Unsubscribe<ShowNewBetsAvailableInfoSignal>(this);
    _signal->Unsubscribe<BonusWheelChange>(this);
}

// Clears what an earlier visit left behind, refreshes the screen, then opens at most one window:
// unclaimed free coins come before the reward of a finished mission.
void PyramidController::OnOpen() {
    // Pausing the application only drops the flag. A spin already under way plays to its end, and
    // a waiting DelayedSpin finds the flag off and does nothing.
    _signal->Subscribe<ApplicationPausingSignal>(this, [this](const ApplicationPausingSignal& signal) {
        if (signal.Pausing)
            _autoSpin = false;
    });
    _signal->Subscribe<SpinAnimationSignal>(this, &PyramidController::OnSpinAnimation);
    // Taken only when no step of a spin is awaited, a result has been dealt and the screen is
    // still locked, so that an animation ending in the middle of a spin does not release the lock
    // early.
    _signal->Subscribe<CustomAnimationDoneSignal>(this, [this] {
        if (_waiting == Waiting::Nothing && _hasSpin && _mutex->IsLocked())
            AfterAllIsDone();
    });
    _spinsPaused = false;
    _autoSpin = false;
    _waiting = Waiting::Nothing;
    _state.BonusWheelData.Sectors.clear();
    for (const int multiplier : _pyramid->GetBonusWheelMultipliers())
        _state.BonusWheelData.Sectors.push_back("x" + std::to_string(multiplier));
    _pyramid->ValidateBet();
    CheckIfShouldShowBetBubble();
    OnUpdate();
    const auto quest = _library->Get<PyramidData>();
    if (quest && !quest->FreeReceived)
        return _orchestrator->Open(UiBlueprintType::PyramidFreeCoins);
    if (_pyramid->IsMissionComplete()) {
        _orchestrator->Open(UiBlueprintType::PyramidMissionReward);
        _autoSpin = false;
        _spinsPaused = false;
    }
}

void PyramidController::OnClose() {
    _signal->Unsubscribe<ApplicationPausingSignal>(this);
    _signal->Unsubscribe<SpinAnimationSignal>(this);
    _signal->Unsubscribe<CustomAnimationDoneSignal>(this);
    _awaiting.Cancel();
    _delayed.Cancel();
    // A cancelled AwaitSpin never reaches its own reset of this flag. Left true, it would keep
    // Spin from starting a new wait after the window opens again.
    _awaitingDeal = false;
}

// Every frame

void PyramidController::OnUpdate() {
    _state.Coins = NumberExtensions::PrettyString(_currency->GetCount(CurrencyType::Coins));
    const TimeSpan left = _eventService->IsEventActive(TlEventType::Pyramid)
                              ? Countdown::Left(_eventService->GetEventEnd(TlEventType::Pyramid))
                              : TimeSpan{};
    _state.Timer = DateTimeExtensions::ToPrettyTimeString(left);
    // This drives the auto spin hint, so it is true while auto spin is off.
    _state.AutoSpinEnabled = !_autoSpin;
    const int bet = _pyramid->GetBetIndex();
    const int highest = _pyramid->GetHighestBetIndex();
    _state.BetTitle = Localize("BetPanelTitle", NumberExtensions::PrettyString(_pyramid->GetBetValue()));
    // Empty at the highest bet. With bet index 1 and highest index 3 it shows the value of bet 3;
    // should the bet lie above the highest index, `std::max` makes it show the current bet's value
    // instead.
    _state.MaxBetTitle =
        bet == highest
            ? ""
            : Localize("MaximumBet",
                       "<#FFE14D>" + NumberExtensions::PrettyString(_pyramid->GetBetValue(std::max(bet, highest))));
    _state.CanLowerBet = bet > 0;
    _state.CanRaiseBet = bet < highest;
    _state.CanSpin = CanPay();
    SetMissionViews();
    SetState(_state);
}

void PyramidController::SetMissionViews() {
    const int mission = _pyramid->GetCurrentMissionStage();
    const auto target = _pyramid->GetMissionTarget(mission);
    if (!target) {
        _state.MissionInfoData.Disabled = true;
        _state.ProgressData = {.Disabled = true, .Percent = 0, .IsSet = true};
        _state.HelpEnabled = false;
        return;
    }
    const auto quest = _library->Get<PyramidData>();
    const int64_t progress = quest ? quest->MissionProgress : 0;
    _state.MissionInfoData.Disabled = false;
    _state.MissionInfoData.MissionId = mission;
    _state.MissionInfoData.MissionText = MissionText(*target);
    // Progress 50 of 200 gives 0.25, and 250 of 200 is clamped to 1. A target of 0 gives 0 and
    // avoids the division.
    const double share = target->NumericValue > 0 ? static_cast<double>(progress) / target->NumericValue : 0;
    _state.ProgressData = {
        .Disabled = false, .Percent = static_cast<float>(std::clamp(share, 0.0, 1.0)), .IsSet = true};
    _state.HelpEnabled = true;
}

bool PyramidController::Locked() const {
    return _mutex->IsLocked();
}

// The spin

void PyramidController::SetAutoSpin(bool on) {
    _autoSpin = on;
    if (!on) {
        _delayed.Cancel();
        return;
    }
    // During a running spin only the flag is set; AfterAllIsDone reads it and goes on from there.
    if (Locked())
        return;
    if (CanPay())
        Spin();
    else
        _autoSpin = false;
}

void PyramidController::PressedSpin() {
    if (Locked() || _autoSpin)
        return;
    Spin();
}

bool PyramidController::CanPay() const {
    return _currency->GetCount(CurrencyType::Coins) >= _pyramid->GetBetValue();
}

// Starts a spin only with the reels idle, no pause and no step awaited. Coins are checked before a
// result is asked for, but nothing is withdrawn until DoSpin has one.
void PyramidController::Spin() {
    if (_state.ReelSpinData.State != ReelSpinState::Idle || _spinsPaused || _waiting != Waiting::Nothing)
        return;
    if (CheckForOutOfCoinsPopup())
        return;
    if (const auto next = _provider->GetNext())
        return DoSpin({next->Result, next->BonusIndex, next->CoinsEarned});
    // No result is ready yet. `std::exchange` returns the old flag, so the first call starts the
    // wait and further calls leave that one running instead of adding a second.
    _hasSpin = false;
    if (!std::exchange(_awaitingDeal, true))
        _awaiting = AwaitSpin();
}

// Looks for a result once per frame. The flag is cleared before DoSpin, so that a later Spin can
// wait again even if DoSpin turns this one down.
Async<> PyramidController::AwaitSpin() {
    while (true) {
        co_await NextFrame();
        if (const auto next = _provider->GetNext()) {
            _awaitingDeal = false;
            DoSpin({next->Result, next->BonusIndex, next->CoinsEarned});
            co_return;
        }
    }
}

// Repeats the reel and pause checks because frames may have passed since Spin made them. The
// withdrawal comes before any change of state, so a failed payment leaves the spin count, the
// reels and the current spin as they were.
void PyramidController::DoSpin(const PyramidPrizeSpin& spin) {
    if (_state.ReelSpinData.State != ReelSpinState::Idle || _spinsPaused)
        return;
    const int64_t bet = _pyramid->GetBetValue();
    if (!_currency->TryWithdraw({CurrencyOperationContext::SpinCost(), PlayerCurrency::Coins(bet)})) {
        CheckForOutOfCoinsPopup();
        return;
    }
    if (const auto quest = _library->Get<PyramidData>())
        ++quest->SpinIndex;
    _spin = spin;
    _hasSpin = true;
    _state.Reward.clear();
    _state.SpinBetAvailableBubble.Shown = false;
    _state.BonusWheelData.Disabled = true;
    _state.BonusWheelData.WheelState = PyramidWheelView::Idle;
    _mutex->Acquire(SpinLock, LockSeconds);
    _signal->Fire(SpinSignal{SpinnerType::Pyramid});
    // The rising counter sets this spin's data apart from the last one's even when the same result
    // is dealt twice in a row.
    _state.ReelSpinData = {ReelSpinState::Ready, spin.Result, _state.ReelSpinData.Spin + 1};
    // Set before SetState, since OnReelState drops any report that comes while the reels are not
    // awaited.
    _waiting = Waiting::Reels;
    SetState(_state);
}

void PyramidController::OnReelState(ReelSpinState state) {
    if (_waiting != Waiting::Reels)
        return;
    // The state is stored for each report because Spin and DoSpin refuse to start until it reads
    // Idle again.
    _state.ReelSpinData.State = state;
    if (state == ReelSpinState::Idle) {
        // Cleared first, as AfterSpinFinished can lead straight into the next Spin, which does
        // nothing while a step is awaited.
        _waiting = Waiting::Nothing;
        AfterSpinFinished();
    }
}

void PyramidController::AfterSpinFinished() {
    _signal->Fire(PyramidSpinExecuted{_spin.Result, SpinnerType::Pyramid});
    // It takes exactly three wheels. Two wheels and 0 coins count as no prize, while three wheels
    // and 0 coins still go on to the wheel branch. A spin without a prize also passes through
    // Continue, because its outcome can be a mission step.
    const bool wheel = _spin.Result.GetCount(SpinResultType::BonusWheel) == 3;
    if (!wheel && _spin.CoinsEarned < 1)
        return Continue(_prizes->NoPrize());
    _state.Reward = wheel ? "Bonus Wheel" : NumberExtensions::PrettyString(_spin.CoinsEarned);
    // A win that no animation plays for is paid at once, rather than waiting for an end that never comes.
    if (!PyramidTransition::PlaysAnimation(_spin.Result))
        return Continue(_prizes->TryAddPrizes(_spin));
    _waiting = Waiting::Animation;
}

// Only the end of the awaited animation pays. Clearing `_waiting` before the payment keeps a
// second end signal from paying the same spin again.
void PyramidController::OnSpinAnimation(const SpinAnimationSignal& signal) {
    if (signal.Started || _waiting != Waiting::Animation)
        return;
    _waiting = Waiting::Nothing;
    Continue(_prizes->TryAddPrizes(_spin));
}

void PyramidController::Continue(PyramidPrizes::Outcome outcome) {
    switch (outcome) {
    // The wheel starts through the signal, which this controller itself receives in
    // StartBonusWheel.
    case PyramidPrizes::Outcome::BonusWheel: _signal->Fire(BonusWheelChange{PyramidWheelView::Ready}); return;
    case PyramidPrizes::Outcome::MissionStep: {
        // Must be read before SetMissionViews overwrites it. A rise from 0.25 to 0.3 waits for the
        // bar, while a bar that stays at 1 goes straight on.
        const float shown = _state.ProgressData.Percent;
        SetMissionViews();
        // The bar sends its end only when it has something to fill.
        if (_state.ProgressData.Percent > shown) {
            _waiting = Waiting::Progress;
            SetState(_state);
            return;
        }
        return AfterAllIsDone();
    }
    case PyramidPrizes::Outcome::Done: return AfterAllIsDone();
    }
}

// The bonus wheel

void PyramidController::StartBonusWheel() {
    _state.BonusWheelData.Disabled = false;
    _state.BonusWheelData.WheelState = PyramidWheelView::Ready;
    // The angle is worked out from the spin already dealt, so the turn shows a known result and
    // does not decide one.
    _state.BonusWheelData.WheelAngle = PyramidPrizes::BonusWheelAngle(_spin);
    _mutex->Acquire(WheelLock, LockSeconds);
    _waiting = Waiting::Wheel;
    SetState(_state);
}

// Intermediate states are only stored; Done pays. As `_waiting` is cleared before paying, a
// repeated Done is ignored.
void PyramidController::OnWheelState(int state) {
    if (_waiting != Waiting::Wheel)
        return;
    _state.BonusWheelData.WheelState = state;
    if (state != PyramidWheelView::Done)
        return;
    _waiting = Waiting::Nothing;
    // Replaces the "Bonus Wheel" text set by AfterSpinFinished with the coins won.
    _state.Reward = NumberExtensions::PrettyString(_spin.CoinsEarned);
    Continue(_prizes->PayBonusWheel(_spin));
}

// Between spins

void PyramidController::AfterAllIsDone() {
    // The windows that come between spins open with the screen free.
    if (_mutex->IsLocked())
        _mutex->Release();
    // Passing true keeps the check from spinning by itself, so that the pace is chosen below: at
    // once if no result was dealt, otherwise after `AutoSpinDelay`.
    if (CheckPopupsAndTryAutoSpin(true))
        return;
    if (!_hasSpin && _autoSpin) {
        Spin();
        return;
    }
    if (_autoSpin)
        _delayed = DelayedSpin();
}

Async<> PyramidController::DelayedSpin() {
    co_await Delay(AutoSpinDelay);
    // Auto spin may have been switched off during the delay, for example by the bet bubble, which
    // does not cancel this task.
    if (_autoSpin)
        Spin();
}

// Returns true when something else has taken over, be it a window, the way out or a new spin, and
// the caller must then not spin. With `baseCheck` false it also resumes auto spin itself.
bool PyramidController::CheckPopupsAndTryAutoSpin(bool baseCheck) {
    if (_pyramid->IsPyramidDone()) {
        _orchestrator->Open(UiBlueprintType::PyramidOver);
        _spinsPaused = false;
        _autoSpin = false;
    }
    if (_pyramid->IsMissionComplete()) {
        _orchestrator->Open(UiBlueprintType::PyramidMissionReward);
        // Holds automatic spins back while the window is up but keeps `_autoSpin`, so a later
        // check can resume them. A player spinning by hand is not paused.
        _spinsPaused = _autoSpin;
        return true;
    }
    if (_chests->ShowUnclaimedChests()) {
        _spinsPaused = _autoSpin;
        return true;
    }
    if (_toolboxes->ShowUnclaimedToolboxes())
        return true;
    // The event's end is looked at only when the bet can be paid, so one call never both opens the
    // coin window and leaves the screen.
    if (CheckForOutOfCoinsPopup() || CheckIfEventOver()) {
        _spinsPaused = false;
        _autoSpin = false;
        return true;
    }
    // The pause must be lifted before Spin below, which returns at once while it is set.
    _spinsPaused = false;
    if (baseCheck)
        return false;
    if (_autoSpin) {
        Spin();
        return true;
    }
    return false;
}

// More than a test: when the bet cannot be paid it releases the lock, ends auto spin and opens the
// window. With a bet of 1,000, exactly 1,000 coins pass and 999 do not.
bool PyramidController::CheckForOutOfCoinsPopup() {
    if (CanPay())
        return false;
    if (_mutex->IsLocked())
        _mutex->Release();
    _autoSpin = false;
    _orchestrator->Open(UiBlueprintType::PyramidOutOfCoins, PyramidOutOfCoinsReason{.CoinButton = false});
    return true;
}

bool PyramidController::CheckIfEventOver() {
    if (_eventService->IsEventActive(TlEventType::Pyramid))
        return false;
    _transition->TogglePyramid();
    return true;
}

// Missions and bets

void PyramidController::SetNewMission() {
    _mutex->Acquire(NewMissionLock, LockSeconds);
    if (!_pyramid->GetMissionConfig(_pyramid->GetCurrentMissionStage())) {
        CheckPopupsAndTryAutoSpin(false);
        return;
    }
    SetMissionViews();
    // Asks the prize button to bring in the next mission. The lock taken above is held until the
    // button reports that it is shown and OnNewMissionSet releases it.
    _state.MissionInfoData.Switch = true;
    SetState(_state);
}

void PyramidController::OnNewMissionSet() {
    if (_mutex->IsLocked())
        _mutex->Release();
    // Reset here because OnUpdate sends the same state again and would otherwise keep asking for
    // the switch.
    _state.MissionInfoData.Switch = false;
    SetState(_state);
    CheckPopupsAndTryAutoSpin(false);
}

// Only changes the state; OnOpen calls OnUpdate right after it, which brings the bubble to the
// screen.
void PyramidController::CheckIfShouldShowBetBubble() {
    if (!_pyramid->GetMissionConfig(_pyramid->GetCurrentMissionStage()) ||
        _pyramid->GetBetIndex() >= _pyramid->GetHighestBetIndex())
        return;
    _state.SpinBetAvailableBubble = {
        .Title = Localize("BetInfoBubbleSpecialTitle"), .SpecialCase = true, .Shown = true};
}

void PyramidController::ShowBetInfoBubble() {
    _state.SpinBetAvailableBubble = {.Title = Localize("HigherBetsUnlocked"), .SpecialCase = false, .Shown = true};
    _autoSpin = false;
    SetState(_state);
}

void PyramidController::ChangeBet(int step) {
    // Tested before the lock, which a running spin holds, so that the player gets the alert during
    // auto spin instead of no answer.
    if (_autoSpin)
        return _alerts->ShowDisableAutoSpin();
    if (Locked())
        return;
    const int current = _pyramid->GetBetIndex();
    // From index 0 a step of -1 gives -1 and the lowest-bet alert; from the highest index, say 3,
    // a step of 1 gives 4 and the maximum alert. Neither changes the bet.
    const int next = current + step;
    if (next < 0)
        return _alerts->ShowCantLowerBet(SpinnerType::Pyramid, static_cast<int>(_pyramid->GetLowestBetValue()));
    if (next > _pyramid->GetHighestBetIndex())
        return _alerts->ShowThisIsMaxBet(SpinnerType::Pyramid);
    _pyramid->SetBetIndex(next);
    _state.SpinBetAvailableBubble.Shown = false;
    // Results that the server priced for the old bet are dropped, and new ones asked for.
    _signal->Fire(SpinBetChanged{.Index = next, .Type = SpinnerType::Pyramid});
}
