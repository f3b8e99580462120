/*
 * Hands one state to the offer's content and, where the layout has one, its store view.
 */
#include "commerce/offers/views/SpecialOfferView.h"

REGISTER_COMPONENT(SpecialOfferView);

void SpecialOfferView::SetState(const ViewData& state) {
    UIView::SetState(state);
    _content.SetState(state);
    if (_storeView)
        _storeView->SetState(state.StoreViewData);
}
