/*
 * Registers the offers' badges with the side panel, each with a column and an order, together with
 * the callbacks that bind and refresh them. The views and `_offers` are given the same slots,
 * which is how what `OfferBadges` writes reaches the screen. The callbacks capture `this`, so the
 * service has to outlive the registration.
 */
#include "commerce/offers/badges/OfferSideBadges.h"

REGISTER_SERVICE(OfferSideBadges);

void OfferSideBadges::Initialize() {
    // The callback holds its own copy of the badge, since the reference may be gone when the panel
    // calls it.
    const auto slot = [](SideColumn column, int order, std::string_view name, const auto& badge) {
        return SideBadgePlace{column, order, [name, badge](SideBadgeColumn& into) { into.Add(name, badge); }};
    };
    _badges->Add(
        {.Name = "offers",
         .Order = 110,
         .Places = {{SideColumn::LeftTop, 50,
                     [this](SideBadgeColumn& column) {
                         const auto views = column.AddEach<TieredSpecialOfferSpawnableView>(_slots.TieredOffers);
                         // `front` needs at least one view, so the list of slots must not be
                         // empty.
                         column.PressWith({"Tiered", "2"}, views.front());
                     }},
                    {SideColumn::LeftTop, 90,
                     [this](SideBadgeColumn& column) {
                         const auto views = column.AddEach<SpecialOfferSpawnableView>(_slots.Offers);
                         column.PressWith({"Simple", "1"}, views.front());
                     }},
                    slot(SideColumn::LeftTop, 100, "OutOfSpinsOfferBadge", _slots.OutOfSpinsOfferData),
                    {SideColumn::Right, 70,
                     [this](SideBadgeColumn& column) {
                         column.PressWith({"Newbie", "3"}, column.Add("NewbieOfferBadge", _slots.NewbieOfferData));
                     }}},
         .Refresh = [this] { _offers.Refresh(); },
         .Bind = [this](UIEventDispatcher& events) { _offers.Bind(_slots, events); }});
}
