/*
 * Collects the offers on opening, turns each into a page and from then on finds an offer's page by
 * its product id. OnUpdate drops pages whose cached offer has ended and closes the popup with the
 * last one; a purchase of a listed offer closes it too. `_whileOpen` owns the purchase
 * subscription, so that it lasts only while the popup is open. On closing, the slot machine
 * continues its flow unless a purchase succeeded.
 */
#include "game/engagement/outof/spinsoffer/OutOfSpinsOfferController.h"

#include "commerce/offers/OfferAutomation.h"
#include "commerce/purchases/PurchaseSignals.h"
#include "shell/mechanic/ISlotMachine.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(OutOfSpinsOfferController);
REGISTER_WINDOW_KIND(OutOfSpinsOffer, {.PopupRank = 104, .BackCloses = false, .TapOutsideCloses = false});

void OutOfSpinsOfferController::Open(const std::any& parameters) {
    const auto* fromOutOfSpins = std::any_cast<bool>(&parameters);
    // A missing or differently typed parameter counts as false.
    _fromOutOfSpins = fromOutOfSpins && *fromOutOfSpins;
    WiredController::Open(parameters);
}

void OutOfSpinsOfferController::OnWindowBound() {
    On(SpecialOfferBuyView::EventBuy, &OutOfSpinsOfferController::BuyOffer);
    On("CLOSE", &OutOfSpinsOfferController::ClosePopup);
}

void OutOfSpinsOfferController::OnOpen() {
    _signal->Subscribe<PurchaseExecutedSignal>(&_whileOpen.emplace(),
                                               [this](const PurchaseExecutedSignal& result) { OnPurchased(result); });
    // Set before the first possible ClosePopup, so that an opening without offers still lets the
    // slot machine go on.
    _closeAndCheckPopups = true;
    _activeOffers.clear();
    if (const auto offer = _specialOfferService->GetActiveOutOfSpinsOffer())
        _activeOffers.push_back(offer);
    else
        _activeOffers = _specialOfferService->GetActiveOutOfSpinsFallbackOffers();
    if (_activeOffers.empty())
        return ClosePopup();
    _offerView.SendEvent(*_activeOffers.front());
    SetView();
}

void OutOfSpinsOfferController::SetView() {
    _state.OfferDatas.clear();
    for (const auto& offer : _activeOffers) {
        // One offer that cannot be built closes the whole popup, before a partial set of pages is
        // shown.
        auto view = _offerView.Build(*offer, {.FromCacheEntry = true});
        if (!view)
            return ClosePopup();
        _state.OfferDatas.push_back({std::move(*view)});
    }
    SetState(_state);
}

void OutOfSpinsOfferController::OnUpdate() {
    if (_activeOffers.empty() || _state.OfferDatas.empty())
        return;
    bool removed = false;
    for (const auto& offer : _activeOffers) {
        const auto entry = _specialOfferService->GetCachedOffer(*offer, 0);
        for (auto page = _state.OfferDatas.rbegin(); page != _state.OfferDatas.rend(); ++page) {
            if (page->SpecialOfferData.BuyData.ProductId != offer->ProductId())
                continue;
            if (!entry || !entry->IsActive()) {
                // `std::next(page).base()` points at the page itself: for the last of three pages
                // `page.base()` is the end and this is index 2. The erase invalidates `page`,
                // hence the break.
                _state.OfferDatas.erase(std::next(page).base());
                removed = true;
                break;
            }
            page->SpecialOfferData.TimerData->SetTimeLeft(entry->VisualTimeLeft());
        }
    }
    // Pushed only after a removal, since the window also moves its focus to page 0 with each
    // state.
    if (removed)
        SetState(_state);
    if (_state.OfferDatas.empty())
        ClosePopup();
}

void OutOfSpinsOfferController::BuyOffer(const SpecialOfferBuyViewData& pressed) {
    const auto offer = std::ranges::find(_activeOffers, pressed.ProductId, &SpecialOfferData::ProductId);
    if (offer != _activeOffers.end())
        _offerView.Buy(**offer, "special-offer-from-spins", CurrencyOperationContext::SpecialOffer());
}

void OutOfSpinsOfferController::OnPurchased(const PurchaseExecutedSignal& purchase) {
    if (!purchase.IsSuccess())
        return;
    // Cleared before the product is looked up, so a successful purchase of something else also
    // stops the follow-up, though it leaves the popup open.
    _closeAndCheckPopups = false;
    const auto offer = std::ranges::find_if(
        _activeOffers, [&](const auto& shown) { return shown->ProductId() == purchase.ProductInfo.ProductID; });
    if (offer == _activeOffers.end())
        return;
    if (const auto entry = _specialOfferService->GetCachedOffer(**offer, 0)) {
        // An ordinary offer expires with its purchase; a fallback offer keeps its time.
        if ((*offer)->Display != SpecialOfferData::DisplayType::OutOfSpinsFallbackOffer)
            entry->ValidUntil = DateTime::MinValue();
        const auto active = _specialOfferService->GetActiveOutOfSpinsOffer();
        // A `MaxCount` of 0 skips this cap; with 3, an `AmountBought` of 3 clears the activations
        // and 2 leaves them.
        if (active && active->Tiers.front().MaxCount > 0 && entry->AmountBought >= active->Tiers.front().MaxCount)
            entry->ActivationCount = 0;
    }
    ClosePopup();
}

void OutOfSpinsOfferController::ClosePopup() {
    _whileOpen.reset();
    _orchestrator->CloseController(this);
}

void OutOfSpinsOfferController::OnClose() {
    // Covers a close that did not come through ClosePopup; after ClosePopup the optional is
    // already empty and this does nothing.
    _whileOpen.reset();
    if (ISlotMachine* slotMachine = _slotMachine.Get(); slotMachine && _closeAndCheckPopups)
        slotMachine->TryShowOutOfSpinsFlow(_fromOutOfSpins);
}

std::unique_ptr<IAutomationAction> OutOfSpinsOfferController::Automate(IAutomationStrategy& strategy) {
    return Window ? Window->GetAction(OfferAutomation::Choose(strategy, SpecialOfferData::OfferType::Simple)) : nullptr;
}
