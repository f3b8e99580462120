#pragma once

#include "commerce/offers/SpecialOfferData.h"

/// The order that is being paid. A buy button writes it before it asks for the purchase, and the outcome clears it.
struct LastSpecialOfferPurchaseData {
    int Identifier = -1;
    std::string ProductId;
    /// -1 for a simple offer.
    int TieredIndex = -1;
    /// The offer's identifier, as text.
    std::string ProductDbId;
    std::string AdditionalInfo;
    SpecialOfferData::OfferType OfferType = SpecialOfferData::OfferType::None;
    std::vector<PlayerCurrency> OrderedItems;

    static LastSpecialOfferPurchaseData Initial() { return {.Identifier = 0}; }

    /// `productId` is a short id.
    bool IsFor(std::string_view productId) const;
    void ClearData() { *this = {}; }
    void Map(JsonMapper& m);
};
