#pragma once

#include "core/collections/StringHash.h"

#include <vector>

struct TieredOffersTheme {
    /// A layout in Blueprints/TieredSpecialOfferBadges.
    std::string BadgeBlueprint = "TieredBadge";
    std::string BadgeColor;
    /// The minutes for which the badge outlasts a finished offer.
    int BadgeTimeOut = 10;
    int PopupBlueprint = 1;
    /// The key of a text with places for the two colours.
    std::string Title;
    std::string Title1Color = "#FFFFFF";
    std::string Title2Color = "#FFD84D";
    /// The tickets' backgrounds, taken in turn.
    std::vector<std::string> TicketVisuals;

    std::string LocalizedTitle() const;
    bool operator==(const TieredOffersTheme&) const = default;
};

struct TieredOffersSettings {
    TieredOffersTheme Theme1{.BadgeColor = "#9D7BEA",
                             .Title = "TieredOfferTitle1",
                             .TicketVisuals = {"shop/ticket_blue", "shop/ticket_pink", "shop/ticket_gold"}};
    TieredOffersTheme Theme2{.BadgeColor = "#FF8FB8",
                             .PopupBlueprint = 2,
                             .Title = "TieredOfferTitle2",
                             .TicketVisuals = {"shop/ticket_pink", "shop/ticket_gold"}};

    const TieredOffersTheme& GetSettings(const StringHash& theme) const {
        return theme.Value() == "TieredTheme2" ? Theme2 : Theme1;
    }
};
