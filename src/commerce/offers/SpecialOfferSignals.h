#pragma once

#include "commerce/offers/SpecialOfferData.h"

/// A small sync has replaced the list of offers.
struct SpecialOffersUpdatedSignal {};

/// The upload of a save-and-sync is stored, and the full load that brings new offers is about to start.
struct SpecialOffersRefreshFromServer {};

/// An offer's time has run out, or the server has withdrawn it.
struct OfferExpiredSignal {};

/// The player has pressed an offer's badge.
struct SpecialOfferClickedSignal {
    SpecialOfferData::DisplayType DisplayType = SpecialOfferData::DisplayType::PopAndShop;
};
