/*
 * Shows the active popup offers of one display type as pages and keeps them in step with the offer
 * service. `OnOpen` creates `_whileOpen`, and from then on `SetStates` runs on each update and
 * picks between moving the timers, rebuilding the pages and closing. `_updated` tells that the
 * pages are built, and signals clear it to force a rebuild.
 */
#include "commerce/offers/popup/SpecialOfferController.h"

#include "commerce/offers/OfferAutomation.h"
#include "commerce/offers/SpecialOfferSettings.h"
#include "commerce/offers/SpecialOfferSignals.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "engine/base/Log.h"
#include "net/telemetry/EventQueue.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(SpecialOfferController);
REGISTER_WINDOW_KIND(SpecialOffer, {.PopupRank = 68, .TapOutsideCloses = false});

void SpecialOfferController::Open(const std::any& parameters) {
    // This form of `any_cast` gives null for another type, and the parameter of the last opening
    // then stays in use.
    if (const auto* parameter = std::any_cast<SpecialOfferParameter>(&parameters))
        Parameter = *parameter;
    WiredController::Open(parameters);
}

void SpecialOfferController::OnWindowBound() {
    On(SpecialOfferBuyView::EventBuy, &SpecialOfferController::BuyOffer);
    On("CLOSE", &SpecialOfferController::ClosePopup);
    _signal->Subscribe<InAppsInitializedSignal>(this, [this] { _updated = false; });
    _signal->Subscribe<SpecialOffersUpdatedSignal>(this, [this] { _updated = false; });
}

void SpecialOfferController::OnOpen() {
    _updated = false;
    _checkPopups = true;
    // The new `Owner` ties the listener to this opening. It must exist before `SetStates`, which
    // returns at once without it.
    _signal->Subscribe<PurchaseExecutedSignal>(&_whileOpen.emplace(),
                                               [this](const PurchaseExecutedSignal& result) { OnPurchased(result); });
    SetStates();
}

void SpecialOfferController::ClosePopup() {
    // Dropped before `Dismiss`, so that updates which come while the window is closing do nothing.
    _whileOpen.reset();
    Dismiss();
}

void SpecialOfferController::OnClose() {
    _whileOpen.reset();
    // This is the list of the last update, so offers of the other display type are handed over
    // too.
    _offers->TryAddOffersToSeen(_activeOffers);
    if (_checkPopups)
        _mainMechanic->CheckPopupsAndTryAutoSpin();
}

void SpecialOfferController::BuyOffer(const SpecialOfferBuyViewData& pressed) {
    // Logged before the purchase is tried, so the event counts presses and not sales.
    _events->Enqueue("purchase-button", "special-offer-" + pressed.ProductId);
    _counter.Buy(pressed);
}

void SpecialOfferController::OnPurchased(const PurchaseExecutedSignal& purchase) {
    if (!purchase.IsSuccess())
        return;
    _checkPopups = false;
    _mainMechanic->SetAutoSpinState(false);
    ClosePopup();
}

void SpecialOfferController::SetStates() {
    if (!_whileOpen)
        return;
    const auto before = std::exchange(_activeOffers, _offers->GetActivePopupOffers());
    if (_activeOffers.empty())
        return ClosePopup();
    // Once the pages are built, only a shorter list leads on from here. Going from 3 offers to 2
    // does, while 3 to 3 or 3 to 4 just moves the timers until `_updated` is cleared.
    if (_updated && _activeOffers.size() >= before.size())
        return UpdateTimers();
    // The last offer of this family may simply have run out.
    if (_updated && std::ranges::count(_activeOffers, Parameter.DisplayType, &SpecialOfferData::Display) == 0)
        return ClosePopup();
    BuildPages();
}

// Pages are matched to offers by database id and not by position, as they cover one display type
// and may have been reordered. An offer without a page matches nothing.
void SpecialOfferController::UpdateTimers() {
    for (const auto& offer : _activeOffers)
        for (const SpecialOfferMainViewData& page : _state.EntryData)
            if (page.SpecialOfferData.BuyData.ProductDbId == offer->ProductDbId())
                page.SpecialOfferData.TimerData->SetTimeLeft(offer->VisualTimeLeft());
}

void SpecialOfferController::AddPage(const SpecialOfferData& offer) {
    const SpecialOfferVisuals& visuals = _settings->GetVisual(offer.Theme.Value());
    auto content = _counter.Describe(offer, SpecialOfferCurrencySubTarget::Main, visuals.BlueprintId);
    if (!content)
        return;
    // The size before the page is added is the index that it will get: with two pages in the list,
    // the focus becomes 2.
    if (offer.Identifier == Parameter.Identifier)
        _state.FocusAt = static_cast<int>(_state.EntryData.size());
    SpecialOfferViewData page{std::move(*content)};
    page.BlueprintId = visuals.BlueprintId;
    page.StoreViewData = {
        ObjectStorageAddress::SpecialOfferTitle(visuals.BackgroundPath, Localization::Instance().LanguageId)};
    _state.EntryData.push_back({std::move(page)});
}

void SpecialOfferController::BuildPages() {
    _state = {};
    for (const auto& offer : _activeOffers) {
        if (offer->Display != Parameter.DisplayType)
            continue;
        // One offer of this display type without a price closes the whole window, even if the
        // others have theirs.
        if (!_counter.GetPrice(offer->ProductId()))
            return ClosePopup();
        AddPage(*offer);
    }
    if (_state.EntryData.empty()) {
        Log::Error("Something is wrong. Didn't have entries closing popup.");
        return ClosePopup();
    }
    // The best offer's page moves to the front and the rest keep their order, so A, B, C with C
    // the best becomes C, A, B. The focus is then set to the first page, so the focus from
    // `AddPage` lasts only when there is no best offer.
    if (const auto best = _offers->GetBestValueActiveOffer(true)) {
        std::ranges::stable_partition(_state.EntryData, [&](const SpecialOfferMainViewData& page) {
            return page.SpecialOfferData.BuyData.ProductId == best->ProductId();
        });
        _state.FocusAt = 0;
    }
    SetState(_state);
    Window->UpdateElements();
    // Set last, so that a build which ended in `ClosePopup` does not count as done.
    _updated = true;
}

std::unique_ptr<IAutomationAction> SpecialOfferController::Automate(IAutomationStrategy& strategy) {
    return Window->GetAction(OfferAutomation::Choose(strategy, SpecialOfferData::OfferType::Simple));
}
