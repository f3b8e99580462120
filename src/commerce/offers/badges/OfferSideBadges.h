#pragma once

#include "commerce/offers/badges/OfferBadges.h"
#include "engine/di/Roles.h"
#include "shell/sidepanel/SideBadges.h"

/// The offers' badges beside the main screen: the tiered and the special offers, the out-of offers and the
/// newbie offer.
class OfferSideBadges final : public Owner, public IInitializable {
public:
    void Initialize() override;

    const OfferBadgeSlots& Slots() const { return _slots; }

private:
    Inject<SideBadges> _badges;

    OfferBadgeSlots _slots;
    OfferBadges _offers;
};
