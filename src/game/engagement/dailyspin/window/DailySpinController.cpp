/*
 * Runs the daily wheel's window by passing a single WheelSpinState around a loop. A press on spin
 * sets it in DailySpinHelper, OnUpdate hands it to the wheel with the rest of the view state, and
 * the wheel reports its progress to WheelSpinStateUpdate, which stores the new state, plays the
 * sounds and has the helper report or pay the prize. Paying sets the state back to Idle, and the
 * next update then releases the interaction lock that blocks closing.
 */
#include "game/engagement/dailyspin/window/DailySpinController.h"

#include "commerce/purchases/InAppPurchaseService.h"
#include "commerce/shop/CommerceService.h"
#include "commerce/shop/CommerceTarget.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "data/Library.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/DailySpinRecords.h"
#include "data/profile/Upgrades.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/CurrencyOperationContext.h"
#include "engine/di/SignalBus.h"
#include "game/engagement/dailyspin/DailySpinHelper.h"
#include "game/tutorial/AltTutorial.h"
#include "net/Countdown.h"
#include "net/telemetry/EventQueue.h"
#include "ui/anim/CoinAnimationSignals.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/VibrationController.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(DailySpinController);
// Back and taps outside are switched off, so closing goes through ClosePopup and its test of the
// lock.
REGISTER_WINDOW_KIND(DailySpin,
                     {.PopupRank = 102, .BackCloses = false, .TapOutsideCloses = false, .HighlightsHeader = true});
REGISTER_SERVICE(DailySpinControllerSettings);
REGISTER_COMPONENT(DailySpinWindow);

namespace {

constexpr const char* MutexName = "Daily-spin-animation";
constexpr float MutexSeconds = 30;

} // namespace

void DailySpinController::Initialize() {
    // Subscribed once at start and not in OnWindowBound, which would add another subscription at
    // each binding.
    _signal->Subscribe<ApplicationPausingSignal>(this, &DailySpinController::OnApplicationPausing);
}

void DailySpinController::OnWindowBound() {
    // Each binding gets a new component, and its callbacks are in place before it subscribes to
    // the window's events.
    _wheelComponent = std::make_unique<WheelViewComponent>();
    _wheelComponent->OnSpinPressed = [this] { OnSpinPressed(); };
    _wheelComponent->OnCollectPressed = [this] { OnCollect(); };
    _wheelComponent->OnWheelStateUpdated = [this](const WheelSpinEventData& data) {
        WheelSpinStateUpdate(data.WheelState);
    };
    _wheelComponent->OnBuyPressed = [this] { OnBuyPressed(); };
    On("CLOSE", &DailySpinController::ClosePopup);
    _wheelComponent->Subscribe(Window->EventDispatcher());
}

// The two press handlers use this in opposite ways, so at any moment a press can either spin or
// buy. The ticket lock and a waiting prize are not part of it; they act through the buttons'
// Disabled flags.
bool DailySpinController::SpinPossible() {
    const auto info = _data->Get<DailySpinInfo>();
    return info && (info->PurchasedPremium || DailySpinInfoExtensions::NextSpinTimeArrived(*info));
}

int DailySpinController::GetPremiumSpinId() const {
    const auto info = _data->Get<DailySpinInfo>();
    const int bought = info ? info->PremiumPurchaseCount : 0;
    // The count is of all bought spins collected, not of today's: 0 to 2 give id 1, 3 to 5 give 2,
    // and from 6 on it is 3.
    return bought < 3 ? 1 : bought <= 5 ? 2 : 3;
}

void DailySpinController::OnUpdate() {
    if (!_wheelComponent)
        return;
    DailySpinHelper& helper = *_dailySpinHelper;
    using enum WheelSpinState;
    // This stands before the profile test below, so the lock is released even when there is no
    // profile to show. If the lock ends while the wheel is still busy, the next update takes it
    // again.
    if (helper.WheelState == Idle)
        _mutex->Release();
    else if (!_mutex->IsLocked())
        _mutex->Acquire(MutexName, MutexSeconds);

    const auto info = _data->Get<DailySpinInfo>();
    if (!_data->Get<Upgrades>() || !info)
        return;
    const bool locked = helper.LevelLocked();
    const bool due = DailySpinInfoExtensions::NextSpinTimeArrived(*info);
    // Cleared before the limit is read, otherwise the hint for used-up purchases would still show
    // for one update after the free spin falls due.
    if (due)
        info->DayPurchaseCount = 0;
    const bool premium = info->PurchasedPremium;
    const bool limit = helper.PremiumPurchaseLimitReached();

    WheelViewComponentData& state = _wheelComponent->ViewData;
    std::vector<std::string> sectors;
    for (const int64_t reward : helper.GetRewards(*info))
        sectors.push_back(NumberExtensions::ShortForm(reward, false, ""));
    // The same condition by which GetRewards picks the premium list, so colours and values change
    // together.
    const bool golden = premium || !due;
    _wheelComponent->UpdateSectors(sectors,
                                   golden ? _settings->PremiumFieldTextColor : _settings->RegularFieldTextColor,
                                   golden ? _settings->PremiumFieldTextOutline : _settings->RegularFieldTextOutline);
    state.DailyData = {helper.WheelAngle, helper.WheelState, golden};
    // CanSpin may write to the profile: with a free spin due and the wheel idle, it sets the flag
    // that allows spinning.
    state.SpinButtonData.Disabled = locked || !helper.CanSpin();
    state.LockedButtonHintData = {
        Localize("UnlockDailySpinAtCard", _globalSettings->DailySpinsUnlockAtTickets, "<sprite name=\"Stars\">"),
        !locked};
    // DayPurchaseCount rises only when a bought spin is paid out, so the test for a waiting
    // premium spin is what stops a second purchase before the first is used.
    const bool buyShown = !due && !limit && !helper.CanCollect && !premium && !locked;
    state.BuyButtonData.Disabled = !buyShown;
    // Disabled afresh on each update and filled only when the offer is shown and sold as an in-app
    // purchase, so an old price cannot linger.
    state.PriceGroupViewData = {.Disabled = true};
    if (const CommerceTarget target = CommerceTarget::PremiumDailySpin();
        buyShown && _commerceService->IsIapType(target)) {
        state.PriceGroupViewData = {
            _inAppPurchaseService->CanShowPrice() ? _commerceService->GetLocalizedCost(target).value_or("-") : "-",
            _inAppPurchaseService->IsLoading(),
            {},
            false};
    }
    const std::string timeLeft = DateTimeExtensions::ToShortTimeString(Countdown::Left(info->NextSpin));
    // The countdown hint belongs to a player who has used up the purchases, has no bought spin
    // left and is not watching the wheel turn.
    state.ConsumedHintTimerData = {timeLeft, !(limit && !premium && helper.WheelState == Idle)};
    state.BuyTimerData = {timeLeft, false};
    state.CollectButtonData.Disabled = !(helper.CanCollect && helper.WheelState == Show);
    state.ConfettiData = {helper.WheelState == Done, true};
    // The amount is already known when the wheel starts, so the text stays empty until Done to
    // keep the result hidden.
    const bool shown = helper.WheelState == Done || helper.WheelState == Show || helper.WheelState == Collect;
    state.RewardData = {shown ? NumberExtensions::PrettyString(helper.Reward(), 1000) : "", helper.WheelState};
    if (helper.WheelState == Collect)
        _signal->Fire(StartCoinAnimationSignal{-99, 1500, CoinAnimationDestinationTypes::Default, {0, 0}, false});
    SetState(state);
}

void DailySpinController::OnSpinPressed() {
    if (!SpinPossible())
        return;
    _eventQueue->Enqueue("daily-spin-start");
    // Written directly, because WheelSpinStateUpdate drops every state until SetSpinning has set
    // CanCollect.
    _dailySpinHelper->WheelState = WheelSpinState::Ready;
    _dailySpinHelper->SetSpinning();
    // The second tutorial is completed only when the first call returns false.
    if (!_tutorial->TryCompleteConditionalTutorial("DailySpinPointer", false))
        _tutorial->CompleteConditionalTutorial("DailySpinTutorial");
    _signal->Fire(DailySpinSignal{});
    _vibrationController->Vibrate(VibrationController::TYPE::SHORT);
}

void DailySpinController::WheelSpinStateUpdate(WheelSpinState state) {
    // The wheel of a spin that a pause dropped still turns to its end, and its reports would hold the window open
    // on a prize that cannot be collected.
    if (!_dailySpinHelper->CanCollect)
        return;
    // Stored before the switch, because on Finish the helper sets the state to Idle; storing it
    // afterwards would put Finish back and keep the window locked.
    _dailySpinHelper->WheelState = state;
    switch (state) {
        using enum WheelSpinState;
    case Spinning: _audioController->PlaySound("SlotSpin", 0.2f); break;
    case Done:
        _audioController->StopSound("SlotSpin");
        _audioController->PlaySound("SlotStops");
        _audioController->PlaySound("FortuneSpinAward");
        break;
    case Collect:
        _audioController->PlaySound("CollectReward");
        // This only reports the prize; the coins follow at Finish. A pause between the two
        // therefore leaves the spin unpaid.
        _dailySpinHelper->CollectReward();
        break;
    case Finish: _dailySpinHelper->FinishCollectingReward(); break;
    default: break;
    }
}

void DailySpinController::OnCollect() {
    // Takes the same path as the wheel's reports, so a press with no prize waiting has no effect
    // beyond the vibration.
    WheelSpinStateUpdate(WheelSpinState::Collect);
    _vibrationController->Vibrate(VibrationController::TYPE::SHORT);
}

void DailySpinController::OnBuyPressed() {
    if (SpinPossible())
        return;
    // Buying does not turn the wheel. Once PurchasedPremium is set, SpinPossible becomes true and
    // the player starts the spin with the usual button.
    _commerceService->TryPurchase({CommerceTarget::PremiumDailySpin(), CurrencyOperationContext::DailySpin(true)});
}

void DailySpinController::ClosePopup() {
    // OnUpdate holds the lock in every state but Idle, so a close request during a spin is dropped
    // and not remembered.
    if (!_mutex->IsLocked())
        _orchestrator->Close<DailySpinController>();
}

void DailySpinController::OnApplicationPausing(const ApplicationPausingSignal& signal) {
    // Coming back from a pause needs no work, as the spin was already dropped on the way out.
    if (!signal.Pausing)
        return;
    // A spin that has not finished is dropped unpaid; no step of the sequence has moved, so it comes again.
    _dailySpinHelper->WheelState = WheelSpinState::Idle;
    // PurchasedPremium is left as it is, so a bought spin can be turned again. The lock goes at
    // the next OnUpdate, which finds the wheel idle.
    _dailySpinHelper->CanCollect = false;
}

void DailySpinWindow::SetState(const ViewData& state) {
    wheelVisualView->SetState(state.DailyData);
    sectorGroup->SetState(state.SectorData);
    _rewardView->SetState(state.RewardData);
    _confettiView->SetState(state.ConfettiData);
    _lockedButtonHint->SetState(state.LockedButtonHintData);
    _spinButton->SetState(state.SpinButtonData);
    _collectButton->SetState(state.CollectButtonData);
    _buyButton->SetState(state.BuyButtonData);
    _priceGroupView->SetState(state.PriceGroupViewData);
    _buyButtonTimer->SetState(state.BuyTimerData);
    _consumedHintTimer->SetState(state.ConsumedHintTimerData);
    // The window cannot be closed while the wheel turns or its prize waits, so its close button goes meanwhile.
    _close->SetActive(state.DailyData.WheelState == WheelSpinState::Idle);
}
