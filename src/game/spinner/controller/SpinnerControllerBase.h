/*
 * Runs one spin from button press to prize and on to the next spin. Spin checks the screen and the
 * cost, takes a deal or polls for one each frame, and DoSpin charges it and puts the reels in
 * Ready. The reel view then reports back through ReelSpinStateUpdate, where Idle leads through
 * AfterSpinFinished and AddPrize to AfterAllIsDone, which spins again or releases the lock. The
 * interaction lock taken in DoSpin spans that path, so a screen whose hooks break the chain must
 * finish it by calling AfterAllIsDone itself. OnUpdate rebuilds the button and bet data and hands
 * the whole shared state to the derived screen.
 */
#pragma once

#include "core/extensions/NumberExtensions.h"
#include "core/threading/AsyncProcessor.h"
#include "data/currency/PlayerCurrency.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "economy/signals/SpinSignals.h"
#include "engine/async/Wait.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "events/pyramid/PyramidService.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinBetService.h"
#include "game/spinner/SpinnerBaseService.h"
#include "game/spinner/views/SpinnerSideViews.h"
#include "game/spinner/window/SpinnerWindow.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "ui/audio/VibrationController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/WiredController.h"

/// The parts of a spinner's screen that every spinner shares.
struct SpinnerBaseViewData {
    SpinnerRewardViewData SpinnerRewardData;
    ReelSpinViewData ReelSpinData{ReelSpinState::Idle, {}, false, 0};
    SpinnerButtonViewData SpinButtonData;
    SpinBetGroupViewData SpinBetData;
};

/// The controller of a spinner's screen: the spin button, the spin itself (its deal, its cost and the reels),
/// automatic spinning, the prize when the reels stop, and the bet between its plus and minus buttons. A screen derives
/// from it, says which spinner it drives and fills the hooks; it copies the shared parts into its window's state in
/// `SetState`.
template <class T>
class SpinnerControllerBase : public WiredController<T> {
public:
    static constexpr float MutexSeconds = 30;
    static constexpr const char* SpinLock = "Spin-base-do-spin";
    // Length of the pause before an automatic spin, used when DelaySpin was set beforehand.
    static constexpr double DelayedSpinSeconds = 0.3;

    virtual SpinnerType GetSpinnerType() const = 0;

    void UpdateAutoSpinStatus(bool status) { AutoSpin = status; }
    // AutoSpin is the player's wish; the screen's hook can still veto it, so the next spin is
    // decided by this and not by the flag alone.
    bool CanAutoSpin() { return CanSpinnerAutoSpin() && AutoSpin; }
    void UpdateReward(const std::string& reward) { _state.SpinnerRewardData.Reward = reward; }
    const SpinnerBaseViewData& BaseState() const { return _state; }
    bool IsAwaitingSpinLoading() const { return AwaitingSpinLoading; }

    // A press is dropped while the lock is held or automatic spinning is on, and both refusals are
    // reported to telemetry. The ready event goes out before the automatic spinning test, so that
    // press still sends it.
    void PressedSpin() {
        if (Mutex->IsLocked())
            return Telemetry("spin-pressed", "mutex locked");
        DispatchReady();
        if (AutoSpin)
            return Telemetry("spin-pressed", "auto spin");
        Spin();
    }

    /// Refuses before it deals: a refused spin leaves the dealer's current spin as it was.
    void Spin() {
        // The order matters: the screen is asked first, then the cost, and the dealer last,
        // because GetNext is reached only by a spin that could start and be paid for.
        if (!CanStart())
            return;
        PlayerCurrency cost;
        if (!SpinnerBase->CheckIfCanSpin(GetSpinnerType(), cost))
            return RanOutOfSpinningResource();
        if (const std::optional<SpinData> next = Dealer->GetNext())
            return DoSpin(*next);
        // A second call while a wait is running changes nothing, so repeated presses cannot start
        // two polls that would each spin.
        if (!AwaitingSpinLoading) {
            AwaitingSpinLoading = true;
            _awaiting = AwaitSpin();
        }
    }

    // The signal goes out on a change of state, while a report of Idle runs the end of the spin
    // whatever the state was before. The new state is stored first because CanStart reads it when
    // the prize leads straight into another spin.
    void ReelSpinStateUpdate(const ReelSpinEventData& data) {
        const ReelSpinState previous = _state.ReelSpinData.ReelState;
        _state.ReelSpinData.ReelState = data.ReelState;
        if (previous != data.ReelState)
            Signals->Fire(SpinnerReelStateChangedSignal{data.ReelState});
        if (data.ReelState == ReelSpinState::Idle)
            AfterSpinFinished();
    }

    void AfterSpinFinished() {
        DispatchReady();
        // When the screen says no here, neither the prize nor AfterAllIsDone runs, and the lock
        // from DoSpin stays until the screen calls AddPrize later.
        if (CanGivePrize())
            AddPrize();
    }

    // AddPrize of the service returns true when something else will finish the spin. In that case
    // the lock is kept and AfterAllIsDone is left to that other party; on false the spin is closed
    // here.
    void AddPrize() {
        SpinnerCoinsEarned coins;
        std::string reward;
        bool done = SpinnerBase->AddPrize(GetSpinnerType(), AutoSpin, coins, reward);
        CoinsEarned(coins);
        UpdateReward(reward);
        // A spin that counts for the pyramid's mission is finished by the mission's display, once it has shown the
        // step.
        if (!done && GetSpinnerType() == SpinnerType::Pyramid)
            done = _pyramidService->ProgressMission(0, false);
        if (!done) {
            // The lock goes before AfterAllIsDone because an automatic spin started there acquires
            // it again in DoSpin.
            if (Mutex->IsLocked())
                Mutex->Release();
            AfterAllIsDone();
        }
    }

    bool AfterAllIsDone() {
        // A screen that cannot go on ends the chain here: no next spin is started and a lock that
        // is still held is not released.
        if (CheckIfSpinnerCantContinueSpin())
            return true;
        if (CanAutoSpin())
            DelayedSpin();
        else if (Mutex->IsLocked())
            Mutex->Release();
        return true;
    }

    // DelaySpin works once: it is cleared as the pause begins, so the spin after this one starts
    // at once unless the flag is set again.
    void DelayedSpin() {
        if (!DelaySpin)
            return Spin();
        SpinDelayInProgress = true;
        DelaySpin = false;
        Processor->Delay(TimeSpan::FromSeconds(DelayedSpinSeconds), this, &SpinnerControllerBase::Spin);
    }

    void AutoSpinEnabled() {
        if (!CanSpinnerAutoSpin())
            return;
        Vibration->Vibrate(VibrationController::TYPE::MEDIUM);
        Telemetry("Auto-spin-activated");
        // Set before the lock test on purpose. With a spin still turning, the method stops at the
        // lock and the running spin's AfterAllIsDone finds the flag and carries on.
        AutoSpin = true;
        if (Mutex->IsLocked())
            return;
        PlayerCurrency cost;
        if (SpinnerBase->CheckIfCanSpin(GetSpinnerType(), cost))
            Spin();
        else
            AutoSpin = false;
    }

    void AutoSpinDisabled() {
        // Must be cleared before AfterAllIsDone below, which would otherwise see automatic
        // spinning on and start the very spin that was just cancelled. With the flag off it
        // releases the lock instead.
        AutoSpin = false;
        if (SpinDelayInProgress) {
            Processor->CancelCallback(this, &SpinnerControllerBase::Spin);
            AfterAllIsDone();
            SpinDelayInProgress = false;
        }
    }

    void SpinBetUpdate(const SpinnerBetButtonViewData& button) {
        const SpinnerType type = GetSpinnerType();
        const int current = Bets->GetBetIndex(type);
        // The alert comes before the lock test, so the player gets an answer even while a spin
        // holds the lock and the bet cannot move.
        if (AutoSpin)
            HandleAutospinAlert(button, current);
        if (Mutex->IsLocked())
            return;
        int next = current;
        switch (button.ButtonType) {
        case SpinnerBetButtonType::PlusButton:
            if (button.Locked)
                SpinBetLocked();
            // UpdateSpinBetView makes plus clickable only below the highest unlocked index, so an
            // unclickable plus is answered as the maximum bet.
            if (!button.Clickable)
                return Alerts->ShowThisIsMaxBet(type);
            next = current + 1;
            break;
        case SpinnerBetButtonType::MinusButton:
            // Tested before Clickable, since minus is never clickable at index 0 and the player
            // would get no explanation.
            if (current == 0)
                return Alerts->ShowCantLowerBet(type, Bets->GetLowestBetValue(type));
            if (!button.Clickable)
                return;
            // A bet above the unlocked range drops straight into it. From index 5 with 3 unlocked
            // the result is min(4, 3) = 3; from index 2 it is min(1, 3) = 1.
            next = std::min(current - 1, Bets->GetUnlockedBetIndex(type));
            break;
        case SpinnerBetButtonType::BetButton:
            if (!button.Clickable)
                return;
            next = button.Index;
            break;
        // An unknown button stores nothing, yet the hook still runs, with the same index twice.
        default: return AfterSpinBetUpdated(current, current);
        }
        Bets->UpdateBetIndex(type, next);
        AfterSpinBetUpdated(current, next);
    }

    void OnUpdate() override {
        // CheckIfCanSpin needs somewhere to write the cost; here just its yes or no is used.
        PlayerCurrency cost;
        _state.SpinButtonData = {IsSpinnerBlockingSpin(), CanAutoSpin(),
                                 SpinnerBase->CheckIfCanSpin(GetSpinnerType(), cost), IsSpinButtonHighlighted()};
        UpdateSpinBetView();
        SetState(_state);
    }

protected:
    SpinnerControllerBase() = default;

    // What a spinner's screen says of itself.
    virtual bool CanGivePrize() = 0;
    virtual bool CanSpinnerAutoSpin() = 0;
    // True refuses a start. It is asked before the deal and again in DoSpin, so it should give its
    // answer without side effects.
    virtual bool CheckIfSpinnerCantSpin() = 0;
    // True makes AfterAllIsDone return without spinning or unlocking, which leaves both to the
    // screen.
    virtual bool CheckIfSpinnerCantContinueSpin() = 0;
    // Reached when the cost check fails in Spin or the charge fails in DoSpin; in both cases the
    // reels have not been set and DoSpin has not taken its lock.
    virtual void RanOutOfSpinningResource() = 0;
    virtual void SetState(const SpinnerBaseViewData& state) = 0;
    // Runs for each prize before the reward text is updated, with whatever amount the service
    // filled in.
    virtual void CoinsEarned(const SpinnerCoinsEarned& coins) {}
    virtual void SpinSuccessful() {}
    virtual bool IsSpinnerBlockingSpin() { return false; }
    virtual bool IsSpinButtonHighlighted() { return false; }
    virtual void InitializeSpinner() {}
    virtual void UninitializeSpinner() {}
    virtual void SpinBetLocked() {}
    virtual void AfterSpinBetUpdated(int currentIndex, int changedIndex) {}
    // Can only narrow what the index range allows: UpdateSpinBetView joins it with the range test
    // by a logical and.
    virtual bool IsBetButtonClickable(SpinnerBetButtonType buttonType) { return true; }
    virtual bool IsBetButtonLocked(SpinnerBetButtonType buttonType) { return false; }
    virtual std::string GetBetPanelTitle() {
        return Localize("BetPanelTitle", "X" + NumberExtensions::PrettyString(Bets->GetBetValue(GetSpinnerType())));
    }
    // Empty when the bet is already the highest. Otherwise the larger index is named: current 2
    // with maximum 5 shows the value of bet 5, and current 6 with maximum 3 shows that of bet 6.
    virtual std::string GetBetPanelBaseTitle(int currentIndex, int maxIndex) {
        if (currentIndex == maxIndex)
            return "";
        const int index = maxIndex > currentIndex ? maxIndex : currentIndex;
        return Localize("MaximumBet", "X" + NumberExtensions::PrettyString(Bets->GetBetValue(GetSpinnerType(), index)));
    }

    void OnWindowBound() override {
        this->On(SpinnerButtonView::EventPress, [this] { PressedSpin(); });
        this->On(ReelSpinView::ReelStateUpdate, &SpinnerControllerBase::ReelSpinStateUpdate);
        this->On(SpinnerButtonView::EventDisableAutoSpin, [this] { AutoSpinDisabled(); });
        this->On(SpinnerButtonView::EventEnableAutoSpin, [this] { AutoSpinEnabled(); });
        this->On(SpinnerBetButtonView::SpinBetUpdate, &SpinnerControllerBase::SpinBetUpdate);
    }

    void OnOpen() override {
        // Sending the app to the background ends automatic spinning; coming back does not switch
        // it on again.
        Signals->template Subscribe<ApplicationPausingSignal>(this, [this](const ApplicationPausingSignal& signal) {
            if (signal.Pausing)
                AutoSpin = false;
        });
        InitializeSpinner();
        // Both flags are reset after InitializeSpinner, so a value that hook gives them does not
        // last.
        SpinsPaused = false;
        AutoSpin = false;
    }

    void OnClose() override {
        Signals->template Unsubscribe<ApplicationPausingSignal>(this);
        // A spin that waits for its deal does not start on a closed screen.
        _awaiting.Cancel();
        // Without this reset Spin would believe a wait is still running after the screen reopens
        // and would never start a new one.
        AwaitingSpinLoading = false;
        UninitializeSpinner();
    }

    void UpdateSpinBetView() {
        const SpinnerType type = GetSpinnerType();
        const int max = Bets->GetUnlockedBetIndex(type);
        const int current = Bets->GetBetIndex(type);
        SpinBetGroupViewData& panel = _state.SpinBetData;
        panel.RowCount = 1;
        panel.SelectedBetTitle = GetBetPanelTitle();
        panel.MaxBetTitle = GetBetPanelBaseTitle(current, max);
        panel.LockedState = Bets->GetLockedState(type);
        panel.DecreaseButtonData = {.Title = "-",
                                    .Clickable =
                                        current >= 1 && IsBetButtonClickable(SpinnerBetButtonType::MinusButton),
                                    .Locked = IsBetButtonLocked(SpinnerBetButtonType::MinusButton),
                                    .ButtonType = SpinnerBetButtonType::MinusButton};
        panel.IncreaseButtonData = {.Title = "+",
                                    .Clickable =
                                        current < max && IsBetButtonClickable(SpinnerBetButtonType::PlusButton),
                                    .Locked = IsBetButtonLocked(SpinnerBetButtonType::PlusButton),
                                    .ButtonType = SpinnerBetButtonType::PlusButton};
    }

    Inject<VibrationController> Vibration;
    Inject<InteractionMutex> Mutex;
    Inject<EventQueue> Events;
    Inject<SlotSpinResultDealer> Dealer;
    Inject<SignalBus> Signals;
    Inject<SpinnerBaseService> SpinnerBase;
    Inject<AlertService> Alerts;
    Inject<SpinBetService> Bets;
    Inject<AsyncProcessor> Processor;
    Inject<PyramidService> _pyramidService;

    // Blocks new starts through CanStart while true. Derived screens set it; this class only
    // clears it, on opening.
    bool SpinsPaused = false;
    // True from the start of the pause until DoSpin gets past CanStart or AutoSpinDisabled cancels
    // the pending call.
    bool SpinDelayInProgress = false;
    bool DelaySpin = false;
    bool AwaitingSpinLoading = false;
    bool AutoSpin = false;
    SpinnerBaseViewData _state;

private:
    bool CanStart() {
        return _state.ReelSpinData.ReelState == ReelSpinState::Idle && !CheckIfSpinnerCantSpin() && !SpinsPaused;
    }

    void DoSpin(const SpinData& next) {
        // The screen may have changed while the deal was awaited.
        if (!CanStart())
            return;
        // Cleared once the start is certain to be tried, so that AutoSpinDisabled no longer
        // cancels a delay that has run out.
        SpinDelayInProgress = false;
        // The charge can fail although Spin checked the cost, because frames may have passed while
        // the deal was awaited. It comes before the lock and the reels, so a failure has nothing
        // to undo.
        if (!SpinnerBase->TrySpin(GetSpinnerType()))
            return RanOutOfSpinningResource();
        Vibration->Vibrate(VibrationController::TYPE::SHORT);
        UpdateReward("");
        if (!Dealer->IsNone())
            Mutex->Acquire(SpinLock, MutexSeconds);
        Signals->Fire(SpinSignal{GetSpinnerType()});
        // Leaving Idle is what makes CanStart refuse another spin until the view reports that the
        // reels have stopped.
        _state.ReelSpinData = {ReelSpinState::Ready, next, false, SpinnerBase->GetSpinnerReelSpeedup(GetSpinnerType())};
        SpinSuccessful();
    }

    /// Asks for a deal once a frame until there is one.
    Async<> AwaitSpin() {
        while (true) {
            // Waits before asking, as Spin has just asked in this frame and got nothing.
            co_await NextFrame();
            if (const std::optional<SpinData> next = Dealer->GetNext()) {
                // Cleared before DoSpin so that a spin refused there does not leave later calls to
                // Spin blocked by a wait that is over.
                AwaitingSpinLoading = false;
                DoSpin(*next);
                co_return;
            }
        }
    }

    void DispatchReady() {
        if (this->Window)
            this->Window->EventDispatcher().Dispatch({std::any(false), "", SpinButtonPointer::EventSpinnerReady});
    }

    void Telemetry(std::string_view key, std::string_view value = {}) {
        Events->Enqueue(key, value.empty() ? Json{} : Json(std::string(value)));
    }

    // Explains why a bet button is out of place during automatic spinning; it changes no bet
    // itself.
    void HandleAutospinAlert(const SpinnerBetButtonViewData& button, int index) {
        const SpinnerType type = GetSpinnerType();
        const int unlocked = Bets->GetUnlockedBetIndex(type);
        switch (button.ButtonType) {
        case SpinnerBetButtonType::MinusButton:
            if (index == 0)
                return Alerts->ShowCantLowerBet(type, Bets->GetLowestBetValue(type));
            // With so few bets the regular spinner stays silent: an unlocked index of 2 gives no
            // alert, 3 gives the one about switching automatic spinning off.
            if (type == SpinnerType::Regular && unlocked <= 2)
                return;
            return Alerts->ShowDisableAutoSpin();
        case SpinnerBetButtonType::PlusButton:
            if (button.Locked)
                SpinBetLocked();
            if (index == unlocked)
                return Alerts->ShowThisIsMaxBet(type);
            return Alerts->ShowDisableAutoSpin();
        default: return Alerts->ShowDisableAutoSpin();
        }
    }

    // Keeps hold of the poll for a deal so that OnClose can cancel it.
    Async<> _awaiting;
};
