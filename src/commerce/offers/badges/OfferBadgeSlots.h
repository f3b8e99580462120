/*
 * Defines the slots through which offers reach the side panel, and the views that spawn a badge
 * for them. The slots hold shared view data, and each spawnable view derives the path of its
 * layout from the badge data that it is given.
 */
#pragma once

#include "commerce/offers/badges/OfferBadgeViews.h"
#include "commerce/offers/newbie/NewbieOfferBadgeView.h"
#include "ui/views/SharedViewData.h"
#include "ui/views/SpawnableView.h"

/// The side panel's slots for offers.
struct OfferBadgeSlots {
    template <class TViewData>
    using Slot = SharedViewData<ViewDataWrapper<TViewData>>;

    // The array sizes cap how many simple and tiered offers these slots can hold at once: five and
    // two.
    std::array<Slot<SpecialOfferButtonData>, 5> Offers;
    std::array<Slot<SpecialOfferTierBadgeViewData>, 2> TieredOffers;
    Slot<NewbieOfferBadgeViewData> NewbieOfferData;
    Slot<OutOfOfferBadgeViewData> OutOfSpinsOfferData;
};

/// These two keep the layout of the first offer that they show.
class SpecialOfferSpawnableView final : public BaseSpawnableRefreshableView<SpecialOfferButtonData> {
public:
    using BaseSpawnableRefreshableView::BaseSpawnableRefreshableView;

private:
    Template GetResource(const SpecialOfferButtonData& badge) override {
        // The number is added to the end of the path, so layout 3 is
        // "Blueprints/SpecialOfferBadges/SpecialOfferBadge3".
        return LoadTemplate(SpecialOfferButton::LayoutPath + std::to_string(badge.BlueprintId));
    }
};

class TieredSpecialOfferSpawnableView final : public BaseSpawnableRefreshableView<SpecialOfferTierBadgeViewData> {
public:
    using BaseSpawnableRefreshableView::BaseSpawnableRefreshableView;

private:
    Template GetResource(const SpecialOfferTierBadgeViewData& badge) override {
        // Here the theme gives the last part of the path as text, not as a number.
        return LoadTemplate("Blueprints/TieredSpecialOfferBadges/" + badge.Theme.BadgeBlueprint);
    }
};
