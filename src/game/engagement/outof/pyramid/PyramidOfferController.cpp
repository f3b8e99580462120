/*
 * Shows the active pyramid offers as cards and keeps their timers running. The cards are rebuilt
 * only while the updated flag is clear, as it is on opening and after the store or the offers
 * change; other updates touch the timers alone. The window dismisses itself when there is nothing
 * to show. Closing passes the offers on as seen and, unless something was bought, has further
 * popups checked.
 */
#include "game/engagement/outof/pyramid/PyramidOfferController.h"

#include "commerce/offers/SpecialOfferSignals.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "data/Library.h"
#include "data/profile/PyramidData.h"
#include "shell/alerts/AlertController.h"
#include "shell/popups/InfoMsngrService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(PyramidOfferController);
REGISTER_WINDOW_KIND(PyramidOffer, {.PopupRank = 93, .TapOutsideCloses = false});
REGISTER_COMPONENT(PyramidOfferWindow);

void PyramidOfferWindow::SetState(const ViewData& state) {
    _offers->SetState(state.EntryData);
    // Each new state brings the focus back to the first card, so SetStates sends one only after a
    // rebuild; sending it on every update would pull the player back.
    _offers->Focus(0);
}

void PyramidOfferController::Initialize() {
    // The signal only clears the flag; the next SetStates does the rebuild.
    _signal->Subscribe<InAppsInitializedSignal>(this, [this] { _updated = false; });
    _signal->Subscribe<SpecialOffersUpdatedSignal>(this, [this] { _updated = false; });
}

void PyramidOfferController::OnWindowBound() {
    On(SpecialOfferBuyView::EventBuy, &PyramidOfferController::BuyOffer);
    On("CLOSE", &PyramidOfferController::Dismiss);
    // The card in focus changes nothing.
    On<int>("FOCUS CHANGED", [](const int&) {});
}

void PyramidOfferController::OnOpen() {
    if (_specialOffers->GetActivePyramidOffers().empty())
        Dismiss();
    if (const auto quest = _library->Get<PyramidData>())
        quest->HasShownOffer = true;
    _updateAfterPurchase = false;
    _updated = false;
    _signal->Subscribe<PurchaseExecutedSignal>(&_whileOpen.emplace(),
                                               [this](const PurchaseExecutedSignal& result) { OnPurchased(result); });
    SetStates();
}

void PyramidOfferController::OnUpdate() {
    SetStates();
}

void PyramidOfferController::SetStates() {
    _activeOffers = _specialOffers->GetActivePyramidOffers();
    if (_activeOffers.empty())
        return Dismiss();
    if (_updated) {
        for (size_t i = 0; i < _activeOffers.size() && i < _state.EntryData.size(); ++i)
            _state.EntryData[i].SpecialOfferData.TimerData->SetTimeLeft(_activeOffers[i]->VisualTimeLeft());
        return;
    }
    _state.EntryData.clear();
    for (const auto& offer : _activeOffers) {
        // A card without its store price is not shown, nor the window.
        auto view = _offerView.Build(*offer, {.FromCacheEntry = true});
        if (!view)
            return Dismiss();
        // Sold-out offers get no card, and if every offer is sold out the window is dismissed
        // below.
        if (view->BuyData.SoldOut)
            continue;
        _state.EntryData.push_back({std::move(*view)});
    }
    if (_state.EntryData.empty())
        return Dismiss();
    SetState(_state);
    // Set last, so a pass that ends in Dismiss is not taken for a finished build.
    _updated = true;
}

void PyramidOfferController::BuyOffer(const SpecialOfferBuyViewData& pressed) {
    if (pressed.SoldOut)
        return _alerts->ShowAlert(Localize("SpecialOfferSoldOut"), AlertType::Error);
    // The list is refreshed on each update, so a press on an offer that has just ended finds
    // nothing and buys nothing.
    const auto offer = std::ranges::find(_activeOffers, pressed.ProductId, &SpecialOfferData::ProductId);
    if (offer != _activeOffers.end())
        _offerView.Buy(**offer, "auto", CurrencyOperationContext::SpecialOffer());
}

void PyramidOfferController::OnPurchased(const PurchaseExecutedSignal& purchase) {
    if (!purchase.IsSuccess())
        return;
    // Set before Dismiss, since OnClose reads it to decide on further popups.
    _updateAfterPurchase = true;
    Dismiss();
}

void PyramidOfferController::OnClose() {
    _whileOpen.reset();
    _specialOffers->TryAddOffersToSeen(_activeOffers);
    if (!_updateAfterPurchase)
        _popups->CheckAdditionalPopups();
}
