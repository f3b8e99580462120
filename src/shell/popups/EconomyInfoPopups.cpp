/*
 * Drives three wallet popups. The mystery box goes from shut to open by a tap or a timer, then
 * shuts, waits a moment and is dismissed, and what follows depends on whether its opener gave a
 * callback. The shield note rewrites its remaining time at every update. The ticket note leaves by
 * timer, button or change of screen, all through one closing step.
 */
#include "shell/popups/EconomyInfoPopups.h"

#include "core/extensions/DateTimeExtensions.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "economy/CurrencyTweens.h"
#include "economy/rewards/RewardService.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/ui/Label.h"
#include "net/Countdown.h"
#include "shell/mechanic/ISlotMachine.h"
#include "shell/popups/InfoMsngrService.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(MysteryBoxClaimController);
REGISTER_WINDOW_KIND(MysteryBoxClaim, {.SubPopup = true, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_SERVICE(ShieldTokenInfoController);
REGISTER_WINDOW_KIND(ShieldTokenInfo, {.PopupRank = 20});
REGISTER_SERVICE(TicketInfoController);
REGISTER_WINDOW_KIND(TicketInfo, {.ScreenPiece = true});
REGISTER_COMPONENT(MysteryBoxClaimWindow);
REGISTER_COMPONENT(ShieldTokenInfoWindow);
REGISTER_COMPONENT(TicketInfoWindow);

void MysteryBoxClaimWindow::SetState(const ViewData& state) {
    _rewards->SetState(state.RewardData);
    _rewards->SetActive(state.Claim);
    _closedBox->SetActive(!state.Claim);
    _openBox->SetActive(state.Claim);
}

void MysteryBoxClaimController::Open(const std::any& parameters) {
    // A close step of the box before must not close this one.
    _closing.Cancel();
    // The cast gives null unless the parameters hold exactly this type; that case is handled as an
    // empty box without a callback.
    const auto* data = std::any_cast<MysteryBoxClaimData>(&parameters);
    if (!data || data->Rewards.empty()) {
        // An empty box closes itself, also after a box that was closed before: the popups behind it wait for that.
        // Whoever asked for it goes on at once, as a board's gift tile must to end its roll.
        const std::function<void()> step = data ? data->Callback : nullptr;
        // Cleared before closing, so `OnClose` finds no callback and cannot run the one called
        // below a second time.
        _data = {};
        _done = false;
        CloseOnce();
        if (step)
            step();
        return;
    }
    // Stored before the base opens the window, because `OnOpen` builds the rewards from it.
    _data = *data;
    _done = false;
    WiredController::Open(parameters);
}

void MysteryBoxClaimController::OnWindowBound() {
    AutomateThroughWindow();
    On("BONUS_PRIZE_OPEN", &MysteryBoxClaimController::OpenBox);
    On("CLOSE", &MysteryBoxClaimController::CloseOnce);
}

void MysteryBoxClaimController::OnOpen() {
    _done = false;
    _state = {.RewardData = RewardService::CreateRewardViewDatas(_data.Rewards, true), .Claim = false};
    _autoOpenTimer = AutoOpenSeconds;
    _openedOnce = false;
    SetState(_state);
}

void MysteryBoxClaimController::OnUpdate() {
    // Zero or less means that the timer is off: it has run out, or a tap has opened the box.
    if (_autoOpenTimer <= 0)
        return;
    _autoOpenTimer -= Time::Delta();
    if (_autoOpenTimer <= 0)
        OpenBox();
}

void MysteryBoxClaimController::OpenBox() {
    _autoOpenTimer = 0;
    // A later tap on an open box changes nothing.
    if (std::exchange(_openedOnce, true))
        return;
    _state.Claim = true;
    SetState(_state);
}

void MysteryBoxClaimController::CloseOnce() {
    // Only the first close of a showing counts; a second tap would otherwise start the delay of
    // 0.75 seconds again.
    if (std::exchange(_done, true))
        return;
    _state.Claim = false;
    SetState(_state);
    // Kept in a field so that the next `Open` can cancel it while it still waits.
    _closing = CloseLater();
}

Async<> MysteryBoxClaimController::CloseLater() {
    co_await Delay(CloseDelay);
    Dismiss();
}

void MysteryBoxClaimController::OnClose() {
    // With a callback nothing below runs: the coins, the hard currency and the spins stay as
    // frozen as they were, and the next popup is not looked for. Both are then up to the callback.
    if (_data.Callback)
        return _data.Callback();
    _currencyTweens->FreezeCoins(false);
    _currencyTweens->FreezeDisplayValue(CurrencyType::HardCurrency, false);
    // The slot machine is injected as optional and may be absent.
    if (ISlotMachine* slotMachine = _slotMachine.Get())
        slotMachine->SetFreezeSpinState(false);
    _infoMessenger->CheckAdditionalPopups();
}

void ShieldTokenInfoWindow::SetState(const ViewData& state) {
    // The other texts are the template's own.
    if (!state.ShieldsLeftData.Text.empty())
        _shieldsLeft->SetText(state.ShieldsLeftData.Text);
}

void ShieldTokenInfoController::OnWindowBound() {
    On("ACTIVATE_TOKEN", [] {});
    On("CLOSE", &ShieldTokenInfoController::Dismiss);
}

void ShieldTokenInfoController::OnUpdate() {
    const auto currencies = _library->Get<Currencies>();
    // Without currencies the expiry is the earliest date there is, which has long passed.
    const DateTime expires = currencies ? currencies->UnlimitedLivesExpire : DateTime::MinValue();
    _state.ShieldsLeftData.Text = DateTimeExtensions::ToShortTimeString(Countdown::Left(expires));
    SetState(_state);
}

void TicketInfoController::OnOpen() {
    // A fresh owner for each opening; it replaces the last one, and the subscription made through
    // it ends with it.
    _screenChanges.emplace();
    _signal->Subscribe<ScreenChangedSignal>(&*_screenChanges, [this](const ScreenChangedSignal& screen) {
        // Its own coming and going are no change of screen.
        if (screen.Type != BlueprintType())
            CloseStep();
    });
    // If the note is opened again while it shows, its time starts over: opened at second 0 and
    // again at 3, it goes at 8, not at 5.
    _closing.Cancel();
    _closing = CloseLater();
}

Async<> TicketInfoController::CloseLater() {
    co_await Delay(ShownSeconds);
    CloseStep();
}

void TicketInfoController::CloseStep() {
    _screenChanges.reset();
    Dismiss();
}

void TicketInfoController::OnClose() {
    _screenChanges.reset();
    // A wait left running would dismiss a later showing too early.
    _closing.Cancel();
}
