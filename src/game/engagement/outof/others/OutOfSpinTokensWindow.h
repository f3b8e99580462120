/*
 * Declares the spin token window, whose state is one special offer passed straight to the offer
 * view.
 */
#pragma once

#include "commerce/offers/views/SpecialOfferView.h"
#include "ui/windows/WiredWindow.h"

class OutOfSpinTokensController;

struct OutOfSpinTokensWindowViewData {
    SpecialOfferViewData OfferData;
};

class OutOfSpinTokensWindow final : public WiredWindow<OutOfSpinTokensController, OutOfSpinTokensWindowViewData> {
    void SetState(const ViewData& state) override { _specialOfferView->SetState(state.OfferData); }

    Child<SpecialOfferView> _specialOfferView;
};
