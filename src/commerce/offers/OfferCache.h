#pragma once

#include "commerce/offers/SpecialOfferData.h"

#include <memory>

/// The saved state of one tier of one offer.
struct OfferCacheData : OfferDeadline {
    std::string ProductId;
    int AmountBought = 0;
    SpecialOfferData::OfferType OfferType = SpecialOfferData::OfferType::None;
    int Identifier = 0;
    int TierIndex = 0;
    bool Newbie = false;
    /// How many more times an "out of" offer can come up.
    int ActivationCount = 0;
    // Not saved.
    bool Remove = false;
    bool Expired = false;

    bool HasActivations() const { return ActivationCount > 0 || IsActive(); }
    void Map(JsonMapper& m);
};

/// What the profile remembers of offers of every kind.
struct OfferCache {
    std::vector<std::shared_ptr<OfferCacheData>> OfferCacheDatas;

    void Map(JsonMapper& m);
};
