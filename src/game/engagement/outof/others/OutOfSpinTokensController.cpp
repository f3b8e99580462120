/*
 * Shows one spin token offer and closes on a successful purchase. The offer comes from the opening
 * parameter or else from the service, and it is settled before the base class opens the window.
 * OnOpen then subscribes to purchases and builds the view, and closes again if the view cannot be
 * built. Closing through ClosePopup also informs the token wheel.
 */
#include "game/engagement/outof/others/OutOfSpinTokensController.h"

#include "commerce/purchases/PurchaseSignals.h"
#include "game/spinner/tokenwheel/TokenWheelController.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(OutOfSpinTokensController);
REGISTER_WINDOW_KIND(OutOfSpinTokens, {.SubPopup = true});
REGISTER_COMPONENT(OutOfSpinTokensWindow);

void OutOfSpinTokensController::Open(const std::any& parameters) {
    // The previous opening's offer must not survive a parameter that holds none.
    _openedOffer = nullptr;
    // An offer passed by value is copied into a new shared one, so it outlives the parameter.
    if (const auto* offer = std::any_cast<SpecialOfferData>(&parameters))
        _openedOffer = std::make_shared<SpecialOfferData>(*offer);
    else if (const auto* shared = std::any_cast<SpecialOfferService::Offer>(&parameters))
        _openedOffer = *shared;
    // Also reached when the parameter holds a null shared offer.
    if (!_openedOffer)
        _openedOffer = _specialOfferService->GetOutOfSpinTokensOffer();
    if (!_openedOffer)
        return _orchestrator->CloseController(this);
    WiredController::Open(parameters);
}

void OutOfSpinTokensController::OnWindowBound() {
    On(SpecialOfferBuyView::EventBuy, &OutOfSpinTokensController::OnBuySpecialPurchase);
    On("CLOSE", &OutOfSpinTokensController::ClosePopup);
}

void OutOfSpinTokensController::OnOpen() {
    // The emplace call destroys an owner left from before and makes a new one; OnClose drops it.
    _signal->Subscribe<PurchaseExecutedSignal>(&_whileOpen.emplace(),
                                               [this](const PurchaseExecutedSignal& result) { OnPurchased(result); });
    if (!SetAsSpecialOfferView())
        return ClosePopup();
    SetState(_state);
}

bool OutOfSpinTokensController::SetAsSpecialOfferView() {
    if (!_openedOffer)
        return false;
    auto view = _offerView.Build(*_openedOffer, {.OutOfTitleKey = "OutOfSpinTokens", .ThemeVisuals = false});
    if (!view)
        return false;
    _state.OfferData = std::move(*view);
    return true;
}

void OutOfSpinTokensController::OnBuySpecialPurchase() {
    if (_openedOffer)
        _offerView.Buy(*_openedOffer, "special-offer-from-spin-tokens", CurrencyOperationContext::SpecialOffer());
}

void OutOfSpinTokensController::OnPurchased(const PurchaseExecutedSignal& purchase) {
    if (purchase.IsSuccess())
        ClosePopup();
}

void OutOfSpinTokensController::ClosePopup() {
    _tokenWheelController->SetTokenAmount(false);
    _orchestrator->CloseController(this);
}

void OutOfSpinTokensController::OnClose() {
    _whileOpen.reset();
}
