/*
 * Shows a price, or a loading sign in its place, and an optional currency badge that is disabled
 * when the price has no currency.
 */
#include "commerce/shop/views/ShopPriceGroupView.h"

#include "engine/ui/Label.h"

REGISTER_COMPONENT(ShopPriceGroupView);

void ShopPriceGroupView::SetState(const ViewData& state) {
    UIView::SetState(state);
    if (_currency)
        _currency->SetState({.Currency = state.Currency, .Disabled = state.Currency.IsEmpty()});
    // Render shows the loading sign on the same flag, so just one of the two is visible.
    _price->Object().SetActive(!state.IsLoading);
}

void ShopPriceGroupView::Render() {
    _price->SetText(State.Price);
    _priceLoading->SetActive(State.IsLoading);
}
