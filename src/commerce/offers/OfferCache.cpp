/*
 * Maps cached offers to the profile. Expired is not written, so an entry that has ended is
 * reported once more after a load.
 */
#include "commerce/offers/OfferCache.h"

#include "data/profile/ProfileParts.h"
#include "engine/json/JsonFields.h"

void OfferCacheData::Map(JsonMapper& m) {
    MAP_FIELDS(m, ProductId, ValidUntil);
    m("Amount", AmountBought);
    m("Type", OfferType);
    MAP_FIELDS(m, Identifier, TierIndex, Newbie, ActivationCount, ShowDuration);
}

void OfferCache::Map(JsonMapper& m) {
    m("Offers", OfferCacheDatas);
}

REGISTER_PROFILE_PART(270, ProfileParts::Record<OfferCache>("TieredOffer"));
