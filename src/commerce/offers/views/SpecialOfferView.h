#pragma once

#include "commerce/offers/views/OfferContent.h"
#include "ui/assetviews/KilnStoreView.h"

struct SpecialOfferViewData : OfferContent {
    bool Disabled = false;
    /// The number of a layout in Blueprints/SpecialOffers.
    int BlueprintId = 0;
    KilnStoreViewData StoreViewData;
};

/// An offer as a page of its own.
class SpecialOfferView : public UIView<SpecialOfferViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    void Render() override {}

    OfferContentViews _content;
    OptionalChild<KilnStoreView> _storeView;
};
