/*
 * Runs the piggy bank window from opening to purchase. `SetView` gathers the event, its add-on
 * data and the price into `_state` and sends it whole; `OnUpdate` then edits only the shared timer
 * and purchase objects. A purchase passes the threshold check, goes to the commerce service and
 * comes back as a signal that closes the window. `_checkPopups` decides whether closing resumes
 * the queue of popups and auto spin.
 */
#include "commerce/piggybank/PiggyBankEventController.h"

#include "commerce/piggybank/PiggyBankService.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "commerce/shop/CommerceService.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "engine/base/Format.h"
#include "events/core/EventService.h"
#include "events/core/ShopEventAddOns.h"
#include "net/Countdown.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

class PiggyBankInfoController;

REGISTER_SERVICE(PiggyBankEventController);
REGISTER_WINDOW_KIND(PiggyBankEvent, {.PopupRank = 85});

namespace {

std::string TimeLeft(const EventState& state) {
    return Localize("EndsIn", DateTimeExtensions::ToShortTimeString(Countdown::Left(state.EndsIn)));
}

std::string ShortAmount(int amount) {
    return NumberExtensions::RoundShortForm(amount, NumberExtensions::Suffixes::Localized(), 0);
}

} // namespace

void PiggyBankEventController::Initialize() {
    // Takes the amount held at start-up as already shown, so the first opening counts up only what
    // was added since.
    _displayEnergyAmount = _piggyBankService->GetPiggyBankProgress();
}

void PiggyBankEventController::OnWindowBound() {
    On("CLOSE", &PiggyBankEventController::ClosePopup);
    On(EventInfoClicked, &PiggyBankEventController::OpenPiggyInfo);
    On(PiggyBankPurchaseButtonView::EventBuy, &PiggyBankEventController::TryBuyPiggyBank);
    _signal->Subscribe<PurchaseExecutedSignal>(this, &PiggyBankEventController::OnPurchased);
}

void PiggyBankEventController::OnOpen() {
    if (_piggyBankService->NeedToClosePiggyBankPopup())
        Dismiss();
    _checkPopups = true;
    _popupOpen = true;
    // While this is empty `CheckCostState` returns false, so no price of an earlier product is
    // looked up before `SetView` names the current one.
    _productId.clear();
    SetView();
}

void PiggyBankEventController::SetView() {
    std::shared_ptr<EventState> state;
    const int progress = _piggyBankService->GetPiggyBankProgress();
    const PiggyBankAddOnData* addOn = _piggyBankService->AddOn();
    // `IsPiggyBankActive` also fills `state`, which is read below only after this check.
    if (!addOn || !_piggyBankService->IsPiggyBankActive(state)) {
        Dismiss();
        return;
    }
    _productId = addOn->ProductId;
    // Keeps the bar from counting down after the bank was emptied. With 500 last shown and 40 held
    // now, it starts at 40; with 800 held, it counts from 500 to 800.
    _displayEnergyAmount = std::min(_displayEnergyAmount, progress);

    // A limit of 3 with `SubData` at 1 reads "2/3". With a limit below 2 the text is disabled.
    _state.AvailableAmount = {.Text = Format("{}/{}", addOn->PurchaseLimit - state->SubData, addOn->PurchaseLimit),
                              .Disabled = addOn->PurchaseLimit < 2};
    _state.TimerData->TimeLeft = TimeLeft(*state);

    PiggyBankProgressViewData& bar = _state.ProgressData;
    if (addOn->Type == CurrencyType::Coins) {
        bar.DescriptionFull = Localize("PiggyBankEventCoinDescriptionFull", ShortAmount(progress));
        bar.DescriptionNonFull = Localize("PiggyBankEventCoinDescription", ShortAmount(addOn->Threshold));
        bar.DescriptionThreshold = Localize("PiggyBankEventCoinDescriptionThreshold");
    } else if (addOn->Type == CurrencyType::Energy) {
        bar.DescriptionFull = Localize("PiggyBankEventDescriptionFull", progress);
        bar.DescriptionNonFull = Localize("PiggyBankEventDescription", addOn->Threshold);
        bar.DescriptionThreshold = Localize("PiggyBankEventDescriptionThreshold");
    }
    bar.ThresholdAmount = addOn->Threshold;
    bar.MaxAmount = addOn->MaxAmount;
    bar.CurrentAmount = progress;
    bar.DisplayAmount = _displayEnergyAmount;
    bar.Type = addOn->Type;
    _state.VisualData->Type = addOn->Type;
    // Turns the threshold into a distance along the track: 300 of 1000 on a track 600 wide gives
    // 180. Without a window or a positive maximum the previous position stays.
    if (Window && addOn->MaxAmount > 0)
        bar.Position = static_cast<float>(addOn->Threshold) / static_cast<float>(addOn->MaxAmount) *
                       WindowAs<PiggyBankEventWindow>().ContainerWidth();
    if (CheckCostState())
        _state.PurchaseData->Active = progress >= addOn->Threshold;
    SetState(_state);
    // Must follow `SetState`, which needs the old amount as the start of the count; the next
    // drawing then starts from here.
    _displayEnergyAmount = progress;
}

// Writes the price into the shared purchase data. When no price is found it only sets `Disabled`,
// and the earlier `Price` and `IsLoading` values remain.
bool PiggyBankEventController::CheckCostState() {
    if (_productId.empty())
        return false;
    const auto price = _prices.GetPrice(_productId);
    _state.PurchaseData->Disabled = !price;
    if (!price)
        return false;
    _state.PurchaseData->IsLoading = price->IsLoading;
    _state.PurchaseData->Price = price->Price;
    return true;
}

void PiggyBankEventController::OnUpdate() {
    std::shared_ptr<EventState> state;
    if (!_piggyBankService->IsPiggyBankActive(state))
        return;
    _state.TimerData->TimeLeft = TimeLeft(*state);
    // The window holds this same object, so an edit and `Dirtied` are enough. The progress data is
    // not sent again, which leaves a running count alone.
    _state.TimerData->Dirtied.Invoke();
    // Asked again on each update, so a price that finishes loading while the window is open gets
    // shown.
    CheckCostState();
    _state.PurchaseData->Dirtied.Invoke();
}

void PiggyBankEventController::TryBuyPiggyBank() {
    _events->Enqueue("purchase-button", "piggy-bank");
    const int progress = _piggyBankService->GetPiggyBankProgress();
    const PiggyBankAddOnData* addOn = _piggyBankService->AddOn();
    if (!addOn)
        return;
    if (progress < addOn->Threshold) {
        // Tells the player what is missing: a threshold of 300 with 250 held gives 50.
        _alertService->PiggyBankNotEnoughAmountAlert(addOn->Type, addOn->Threshold - progress);
        return;
    }
    // Raised before the purchase starts, so it already holds if the outcome arrives during the
    // call. It is lowered here when there is no target or the purchase does not start; otherwise
    // `OnPurchased` lowers it.
    _piggyBankService->BuyingPiggyBank = true;
    const auto target = _commerceService->GetCommerceTarget(addOn->ProductId);
    if (!target || !_commerceService->TryPurchase({*target, CurrencyOperationContext::PiggyBankUI()}))
        _piggyBankService->BuyingPiggyBank = false;
}

void PiggyBankEventController::OnPurchased(const PurchaseExecutedSignal& signal) {
    // Cleared before the success test, so a failed purchase does not leave it raised.
    _piggyBankService->BuyingPiggyBank = false;
    if (!_popupOpen || !signal.IsSuccess())
        return;
    // Set ahead of `Dismiss`, because `OnClose` reads it: a successful purchase must not restart
    // auto spin, which is switched off next.
    _checkPopups = false;
    _mainMechanicService->SetAutoSpinState(false);
    Dismiss();
}

void PiggyBankEventController::OnClose() {
    _popupOpen = false;
    if (_checkPopups)
        _mainMechanicService->CheckPopupsAndTryAutoSpin();
}

void PiggyBankEventController::OpenPiggyInfo() {
    // The info window takes over, so closing this one must not bring up other popups or start a
    // spin.
    _checkPopups = false;
    _orchestrator->OpenAndClose<PiggyBankInfoController, PiggyBankEventController>();
}
