#pragma once

#include "commerce/offers/SpecialOfferData.h"
#include "data/SyncSignals.h"

/// An offer's time has run out, or the server has withdrawn it.
struct OfferExpiredSignal {};

/// The player has pressed an offer's badge.
struct SpecialOfferClickedSignal {
    SpecialOfferData::DisplayType DisplayType = SpecialOfferData::DisplayType::PopAndShop;
};
