/*
 * Sells team tokens in a popup with two forms, a server's offer or a shop pack, and picks the form
 * in OnOpen. The offer is held in _openedOffer until the popup closes, so BuyOffer orders the one
 * that was shown. While the popup is open it listens for purchases through _whileOpen, and a
 * successful one closes it.
 */
#include "game/engagement/outof/bingo/BingoOutOfTokensController.h"

#include "commerce/purchases/PurchaseSignals.h"
#include "commerce/shop/ShopService.h"
#include "engine/di/Service.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(BingoOutOfTokensController);
REGISTER_COMPONENT(BingoOutOfTokensWindow);
REGISTER_WINDOW_KIND(BingoOutOfTokens, {.SubPopup = true});

void BingoOutOfTokensWindow::SetState(const ViewData& state) {
    _emptyView->SetState(state.RegularView);
    _shopItem->SetState(state.ShopItemViewData);
    _specialOfferView->SetState(state.OfferData);
}

void BingoOutOfTokensController::OnWindowBound() {
    On("CLOSE", &BingoOutOfTokensController::ClosePopup);
    On(ShopItemView::EventButtonPressed, &BingoOutOfTokensController::BuyShopItem);
    On(SpecialOfferBuyView::EventBuy, &BingoOutOfTokensController::BuyOffer);
}

void BingoOutOfTokensController::OnOpen() {
    // Each opening puts a new Owner in place of any earlier one, so subscriptions do not pile up
    // over several openings.
    _signal->Subscribe<PurchaseExecutedSignal>(&_whileOpen.emplace(), [this](const PurchaseExecutedSignal& result) {
        if (result.IsSuccess())
            ClosePopup();
    });
    _openedOffer = _specialOfferService->GetOutOfChipsOffer();
    // The form depends only on whether there is an offer. If that offer cannot be built, for
    // instance without a store price, the popup closes and does not turn to the shop pack.
    if (!(_openedOffer ? SetAsSpecialOfferView() : SetAsRegularView()))
        return ClosePopup();
    SetState(_state);
}

bool BingoOutOfTokensController::SetAsRegularView() {
    // _state is kept from one opening to the next, so each form must also switch the other one
    // off.
    _state.OfferData.Disabled = true;
    _state.RegularView = EmptyViewViewData(false);
    const ShopItems packs = _shop->CreateViewData(ProductType::TeamToken, MultiplierType::None);
    if (packs.empty())
        return false;
    // The second pack is preferred; the first is used only when it is the sole one.
    _state.ShopItemViewData = packs.size() > 1 ? packs[1] : packs[0];
    return true;
}

bool BingoOutOfTokensController::SetAsSpecialOfferView() {
    auto view = _offerView.Build(*_openedOffer, {.OutOfTitleKey = "BingoOOTTitle", .ThemeVisuals = false});
    if (!view)
        return false;
    // The state is touched only after the offer has been built, so a failure leaves it as it was.
    _state.RegularView = EmptyViewViewData(true);
    _state.OfferData = std::move(*view);
    _state.OfferData.Disabled = false;
    return true;
}

void BingoOutOfTokensController::BuyShopItem(const std::shared_ptr<ShopItemViewData>& item) {
    if (_mutex->IsLocked() || !item)
        return;
    _shop->PurchaseProduct(*item);
}

void BingoOutOfTokensController::BuyOffer() {
    if (_openedOffer)
        _offerView.Buy(*_openedOffer, "special-offer-from-coins", CurrencyOperationContext::SpecialOffer());
}

void BingoOutOfTokensController::ClosePopup() {
    _whileOpen.reset();
    _orchestrator->CloseController(this);
}

void BingoOutOfTokensController::OnClose() {
    // Repeated here for a close that does not come through ClosePopup; resetting an empty optional
    // does nothing.
    _whileOpen.reset();
    _openedOffer = nullptr;
}
