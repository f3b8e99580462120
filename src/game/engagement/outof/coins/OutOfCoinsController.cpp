/*
 * Runs the popup for a player short of coins: it picks one special offer, shows it with a running
 * timer, and closes when a purchase succeeds. Opening stores the unpaid action, then the offer
 * search either fills the view state or closes the popup. While an offer is held, each update
 * refreshes its time left and sends the state again. The purchase subscription belongs to a single
 * opening.
 */
#include "game/engagement/outof/coins/OutOfCoinsController.h"

#include "commerce/purchases/PurchaseSignals.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "economy/signals/SpinSignals.h"
#include "game/engagement/outof/OutOfControllerHelper.h"
#include "net/telemetry/EventQueue.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(OutOfCoinsController);
REGISTER_WINDOW_KIND(OutOfCoins,
                     {.PopupRank = 9, .BackCloses = false, .TapOutsideCloses = false, .HighlightsHeader = true});

void OutOfCoinsController::Open(const std::any& parameters) {
    const auto* action = std::any_cast<::GameAction>(&parameters);
    // The pointer form of any_cast gives null for an empty or differently typed parameter, so the
    // popup is dismissed rather than opened without an action.
    if (!action)
        return Dismiss();
    GameAction = *action;
    WiredController::Open(parameters);
}

void OutOfCoinsController::OnWindowBound() {
    On(OutOfItemView::EventBuy, &OutOfCoinsController::BuyRow);
    On(SpecialOfferBuyView::EventBuy, &OutOfCoinsController::OnBuyPressed);
    On("CLOSE", &OutOfCoinsController::ClosePopup);
}

void OutOfCoinsController::OnOpen() {
    _signal->Subscribe<PurchaseExecutedSignal>(&_whileOpen.emplace(),
                                               [this](const PurchaseExecutedSignal& result) { OnPurchased(result); });
    // Cleared first, since the early closes below would otherwise leave the previous opening's
    // value for OnUpdate and OnPurchased to read.
    _hasActiveOffer = false;
    _openedOffer = _specialOfferService->GetActiveOutOfSpinsOffer();
    if (!_openedOffer) {
        const auto fallbacks = _specialOfferService->GetActiveOutOfSpinsFallbackOffers();
        _openedOffer = fallbacks.empty() ? nullptr : fallbacks.front();
    }
    if (!_openedOffer) {
        // The last choice counts only when the service also says to show it; an offer returned
        // with show false is ignored.
        if (const auto [offer, show] = _specialOfferService->CheckIfHaveOutOfPopupOffer(); show)
            _openedOffer = offer;
    }
    if (!_openedOffer)
        return ClosePopup();
    _hasActiveOffer = true;
    if (!SetAsSpecialOfferView(*_openedOffer))
        return ClosePopup();
    SetState(_state);
}

bool OutOfCoinsController::SetAsSpecialOfferView(const SpecialOfferData& offer) {
    auto view = _offerView.Build(offer, {.OutOfTitleKey = "YouAreOutOfCoins", .ThemeVisuals = false});
    if (!view)
        return false;
    _state.RegularData.Disabled = true;
    _state.OfferData = std::move(*view);
    return true;
}

void OutOfCoinsController::SetAsRegularView() {
    _state.OfferData.Disabled = true;
    // A fresh value drops the old rows and also the Disabled flag that SetAsSpecialOfferView sets.
    _state.RegularData = {};
    if (!_outOfControllerHelper->GetOfferItems(GameAction, 2, _state.RegularData.ItemViews))
        return ClosePopup();
    SetState(_state);
}

void OutOfCoinsController::OnUpdate() {
    if (!_hasActiveOffer || !_openedOffer)
        return;
    _state.OfferData.TimerData->SetTimeLeft(_openedOffer->VisualTimeLeft());
    SetState(_state);
}

void OutOfCoinsController::BuyRow(const OutOfItemViewData& row) {
    _events->Enqueue("purchase-button", "out-of-coins");
    _outOfControllerHelper->Buy(row.Target, GameAction);
    ClosePopup();
}

void OutOfCoinsController::OnBuyPressed() {
    // The popup stays open here; it closes in OnPurchased once the purchase signal reports
    // success.
    if (_openedOffer)
        _offerView.Buy(*_openedOffer, "special-offer-from-coins", CurrencyOperationContext::SpecialOffer());
}

void OutOfCoinsController::OnPurchased(const PurchaseExecutedSignal& purchase) {
    if (!purchase.IsSuccess() || !_hasActiveOffer || !_openedOffer)
        return;
    const auto entry = _specialOfferService->GetCachedOffer(*_openedOffer, 0);
    if (entry) {
        entry->ValidUntil = DateTime::MinValue();
        const auto active = _specialOfferService->GetActiveOutOfSpinsOffer();
        // A MaxCount of 0 skips the check. With a MaxCount of 3, an AmountBought of 3 sets
        // ActivationCount to zero and an AmountBought of 2 leaves it alone.
        if (active && active->Tiers.front().MaxCount > 0 && entry->AmountBought >= active->Tiers.front().MaxCount)
            entry->ActivationCount = 0;
    }
    ClosePopup();
}

void OutOfCoinsController::ClosePopup() {
    _whileOpen.reset();
    _orchestrator->CloseController(this);
    const auto currencies = _data->Get<Currencies>();
    // At 30 energy the bubble signal is fired, at 29 it is not; this holds for a close without an
    // offer too.
    if (currencies && currencies->Energy >= AMOUNT_OF_ENERGY_TO_SHOW_INFO_BUBBLE)
        _signal->Fire<ShowGoToSpinInfoBubbleSignal>();
}

void OutOfCoinsController::OnClose() {
    _whileOpen.reset();
}

std::unique_ptr<IAutomationAction> OutOfCoinsController::Automate(IAutomationStrategy&) {
    return Window ? Window->GetAction("") : nullptr;
}
