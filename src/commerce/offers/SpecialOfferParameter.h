#pragma once

#include "commerce/offers/SpecialOfferData.h"
#include "shell/records/IapSourceReason.h"

/// Opens the offer window on one family of offers.
struct SpecialOfferParameter {
    IapReason Reason;
    SpecialOfferData::DisplayType DisplayType = SpecialOfferData::DisplayType::PopAndShopAlt;
    /// The offer to show first.
    int Identifier = 0;

    static SpecialOfferParameter Default() { return {}; }
    static SpecialOfferParameter Offer(IapReason reason) {
        return {std::move(reason), SpecialOfferData::DisplayType::PopAndShop};
    }
    static SpecialOfferParameter AlternativeOffer(IapReason reason) { return {std::move(reason)}; }
};
