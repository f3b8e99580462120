/*
 * Runs the surprise balloon popup, from the free balloon to the one that is bought. The event's
 * Stage decides which one shows: at 0 the free balloon waits to be popped, above 0 it has been.
 * Popping the free one deposits its rewards at once, and its claim button then only moves the
 * popup on to the paid side. Buying goes through the commerce service, and the result returns as a
 * signal that pops the second balloon. In between, OnUpdate refreshes timers and price and closes
 * the popup at the event's end.
 */
#include "commerce/events/SurpriseBalloonController.h"

#include "commerce/purchases/PurchaseSignals.h"
#include "commerce/shop/CommerceService.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/time/ServerTime.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/telemetry/EventQueueEvents.h"
#include "events/core/EventService.h"
#include "events/core/ShopEventAddOns.h"
#include "net/Countdown.h"
#include "net/telemetry/EventQueue.h"
#include "shell/mechanic/ISlotMachine.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(SurpriseBalloonController);
REGISTER_WINDOW_KIND(SurpriseBalloonEvent, {.PopupRank = 137, .BackCloses = false, .TapOutsideCloses = false});

bool SurpriseBalloonController::TryShowBalloonPopup(bool open) {
    if (!_eventService->IsEventActive(_eventType))
        return false;
    if (open)
        _orchestrator->Open<SurpriseBalloonController>();
    // Also true when open is false, so a caller can ask without showing anything.
    return true;
}

void SurpriseBalloonController::OnWindowBound() {
    On("CLOSE", &SurpriseBalloonController::ClosePopup);
    On(EventOpenFreeBalloon, &SurpriseBalloonController::OnOpenFreeClicked);
    On(EventClaimFreeBalloon, &SurpriseBalloonController::OnClaimFreeClicked);
    // Collecting the bought balloon just closes the window; nothing is deposited by this class at
    // that point.
    On(EventClaimPurchaseBalloon, &SurpriseBalloonController::ClosePopup);
    On(SurpriseBallonPurchaseButtonView::EventBuy, &SurpriseBalloonController::OnPurchaseButtonClicked);
    _signal->Subscribe<PurchaseExecutedSignal>(this, &SurpriseBalloonController::OnPurchased);
}

void SurpriseBalloonController::OnOpen() {
    if (_eventService->CheckIfShouldClose(_eventType)) {
        Dismiss();
        return;
    }
    _checkPopups = true;
    // Cleared before SetView, which can return before it sets a product. RefreshTimersAndButton
    // then skips the price instead of using the product of an earlier opening.
    _productId.clear();
    SetView();
    // Clears pop triggers that may still be set on either balloon.
    AnimateBalloon(BalloonAnimType::None);
    RefreshTimersAndButton();
    // Set last: until then OnUpdate and OnPurchased return at once.
    _popupOpen = true;
}

void SurpriseBalloonController::SetView() {
    std::shared_ptr<EventState> state;
    const auto* addOn = _eventService->GetAdditionalDataTyped<SurpriseBallonAddOnData>(_eventType);
    if (!_eventService->IsEventActive(_eventType, state) || !state || !addOn) {
        Dismiss();
        return;
    }
    std::vector<PlayerCurrency> rewards;
    _eventService->GetRewardList(_eventType, rewards);
    // Read here and not when the balloon pops, so the free side stays up until the player claims
    // and SetView runs again.
    _paidState = state->Stage != 0;
    _eventEndTime = state->EndsIn;
    _productId = addOn->ProductId;
    _state.Rewards.clear();
    EventService::ConvertRewardsToViewDatas(rewards, _state.Rewards);
    // The two faces get opposite flags, so the free and the paid side trade places together.
    _state.FreeViewData = EmptyViewViewData(_paidState);
    _state.PaidViewData = EmptyViewViewData(!_paidState);
    _state.FreeButton.Disabled = state->Stage > 0;
    _state.FreeClaimButton.Disabled = state->Stage == 0;
    // Stays disabled until a purchase succeeds. RefreshTimersAndButton also reads it to tell
    // whether the balloon was bought.
    _state.PurchaseClaimButton.Disabled = true;
    SetState(_state);
}

void SurpriseBalloonController::RefreshTimersAndButton() {
    const DateTime now = ServerTime::Now();
    const std::string text = Localize("EndsIn", DateTimeExtensions::ToShortTimeString(Countdown::Left(_eventEndTime)));
    // The loop copies the pointers, not the data, so the writes reach the timers that the window
    // holds.
    for (const auto& timer : {_state.FreeTimerData, _state.PurchaseTimerData}) {
        timer->Text = text;
        timer->Disabled = _eventEndTime <= now;
        timer->Dirtied.Invoke();
    }
    if (_productId.empty())
        return;
    const auto price = _prices.GetPrice(_productId);
    // Buying needs a known price and a balloon not yet bought. Without the second test, the next
    // update would enable the button again after OnPurchased had disabled it.
    _state.PurchaseButton->Disabled = !price || !_state.PurchaseClaimButton.Disabled;
    if (price) {
        _state.PurchaseButton->IsLoading = price->IsLoading;
        _state.PurchaseButton->Price = price->Price;
    }
    _state.PurchaseButton->Dirtied.Invoke();
}

void SurpriseBalloonController::OnUpdate() {
    if (!_popupOpen)
        return;
    if (_eventEndTime <= ServerTime::Now()) {
        Dismiss();
        return;
    }
    RefreshTimersAndButton();
}

void SurpriseBalloonController::OnOpenFreeClicked() {
    std::shared_ptr<EventState> state;
    if (!_eventService->IsEventActive(_eventType, state) || !state) {
        Dismiss();
        return;
    }
    // A second press must not deposit the rewards again; the raised Stage below stops it here.
    if (state->Stage > 0)
        return;
    std::vector<PlayerCurrency> rewards;
    _eventService->GetRewardList(_eventType, rewards);
    // Rewards are paid when the balloon pops, so closing the popup before pressing claim loses
    // nothing.
    for (const PlayerCurrency& reward : rewards)
        _playerCurrencyService->TryDeposit(reward, CurrencyOperationContext::SurpriseBalloonFree());
    _events->Enqueue("surprise-balloon-free",
                     EventQueueEvents::Text(EventQueueEvents::SurpriseBalloonClaim{state->Identifier, rewards}));
    ++state->Stage;
    _state.FreeButton.Disabled = true;
    _state.FreeClaimButton.Disabled = false;
    SetState(_state);
    AnimateBalloon(BalloonAnimType::FreePop);
}

void SurpriseBalloonController::OnClaimFreeClicked() {
    if (!_eventService->IsEventActive(_eventType)) {
        Dismiss();
        return;
    }
    // Stage is now above 0, so this rebuild switches to the paid side. The refresh after it fills
    // in the price of the product just read.
    SetView();
    RefreshTimersAndButton();
}

void SurpriseBalloonController::OnPurchaseButtonClicked() {
    // No target, no purchase. The outcome is not read here; OnPurchased gets it by signal.
    if (const auto target = _commerceService->GetCommerceTarget(_productId))
        _commerceService->TryPurchase({*target, CurrencyOperationContext::SurpriseBalloon()});
}

void SurpriseBalloonController::OnPurchased(const PurchaseExecutedSignal& signal) {
    if (!_popupOpen || !signal.IsSuccess())
        return;
    // Makes OnClose reset the out-of-spins flow instead of trying to show it.
    _checkPopups = false;
    _mainMechanicService->SetAutoSpinState(false);
    _state.PurchaseButton->Disabled = true;
    _state.PurchaseClaimButton.Disabled = false;
    // Sent before the animation, so the claim button and its rewards are in place when the balloon
    // pops.
    SetState(_state);
    AnimateBalloon(BalloonAnimType::PurchasePop);
}

void SurpriseBalloonController::AnimateBalloon(BalloonAnimType type) {
    _state.AnimationData->AnimType = type;
    _state.AnimationData->Dirtied.Invoke();
}

void SurpriseBalloonController::OnClose() {
    _popupOpen = false;
    // The slot machine is an optional dependency and may be null here.
    ISlotMachine* slotMachine = _slotMachine.Get();
    if (!_checkPopups) {
        if (slotMachine)
            slotMachine->ResetOutOfSpinFlow(false);
        return;
    }
    // Reported only if the paid side was showing and nothing was bought; a purchase has already
    // returned above.
    if (_paidState)
        _events->Enqueue("surprise-balloon-closed");
    if (slotMachine)
        slotMachine->TryShowOutOfSpinsFlow(false);
}
