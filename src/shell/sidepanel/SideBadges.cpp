/*
 * Holds the badges sorted by `Order`, so that refreshes and shifts run through them in that
 * sequence, while places get a sorting of their own. Callbacks that a feature left empty are
 * skipped.
 */
#include "shell/sidepanel/SideBadges.h"

#include "engine/di/Service.h"

#include <algorithm>
#include <utility>

REGISTER_SERVICE(SideBadges);

void SideBadges::Add(SideBadge badge) {
    // The upper bound puts equal orders in the sequence of adding: with 10 and 20 present, another
    // 10 lands between them.
    const auto after = std::ranges::upper_bound(_badges, badge.Order, {}, &SideBadge::Order);
    _badges.insert(after, std::move(badge));
}

std::vector<SideBadgePlace> SideBadges::Places() const {
    std::vector<SideBadgePlace> places;
    for (const SideBadge& badge : _badges)
        places.insert(places.end(), badge.Places.begin(), badge.Places.end());
    // Stable, so places equal in column and order keep their badges' refresh order.
    std::ranges::stable_sort(places, {},
                             [](const SideBadgePlace& place) { return std::pair(place.Column, place.Order); });
    return places;
}

void SideBadges::RefreshAll() {
    for (const SideBadge& badge : _badges)
        if (badge.Refresh)
            badge.Refresh();
}

void SideBadges::Reinitialize() {
    // Raised before the refresh and lowered after it, so the `Refresh` callbacks can read it while
    // they run.
    _reinitializing = true;
    RefreshAll();
    _reinitializing = false;
}

Vec2 SideBadges::RightColumnShift() const {
    Vec2 shift{};
    for (const SideBadge& badge : _badges)
        if (badge.RightColumnShift)
            shift = shift + badge.RightColumnShift();
    return shift;
}

void SideBadges::StepAside(bool aside) const {
    if (_stepAside)
        _stepAside(aside);
}
