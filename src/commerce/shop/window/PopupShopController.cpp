/*
 * Runs the deals popup: it opens on the special offers, keeps the page current through DealsPage
 * and passes purchases to ShopService together with the reason given when the popup was opened.
 */
#include "commerce/shop/window/PopupShopController.h"

#include "commerce/shop/ShopService.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(PopupShopController);
REGISTER_WINDOW_KIND(PopupShop, {.HighPriority = true, .SubPopup = true, .Dimmed = false});

void PopupShopController::Open(const std::any& parameters) {
    // The pointer form of the cast gives null for an empty or different parameter instead of
    // throwing, and a default reason then replaces that of an earlier opening.
    const auto* source = std::any_cast<IapSourceReason>(&parameters);
    _sourceReason = source ? *source : IapSourceReason{};
    WiredController::Open(parameters);
}

void PopupShopController::OnWindowBound() {
    On<std::shared_ptr<ShopItemViewData>>(ShopItemView::EventButtonPressed,
                                          [this](const auto& item) { _shop->PurchaseProduct(*item, _sourceReason); });
    On<SpecialOfferBuyViewData>(SpecialOfferBuyView::EventBuy,
                                [this](const auto& pressed) { _shop->BuyOffer(pressed, _sourceReason); });
    On(ShopScrollView::EventShopScrollStop, &PopupShopController::StopShopScroll);
    On("CLOSE", &PopupShopController::Dismiss);
    _deals.Listen();
}

void PopupShopController::OnOpen() {
    FocusOnStart(ShopFocusType::autoFocus);
    _deals.Invalidate();
    // Builds the page now, since the flag just raised takes effect only in an update.
    OnUpdate();
}

void PopupShopController::FocusOnStart(ShopFocusType type) {
    _state.ScrollData = {ShopGroupItem::SpecialOffer, type};
    SetState(_state);
}
