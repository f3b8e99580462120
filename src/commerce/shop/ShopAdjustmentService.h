#pragma once

#include "commerce/offers/SpecialOfferData.h"
#include "commerce/shop/CommerceTarget.h"
#include "engine/di/Service.h"

class CommerceService;
class InAppPurchaseService;
class Library;

/// What stands in for one row of the shop.
struct ShopAdjustments {
    ::CommerceTarget CommerceTarget;
    PlayerCurrency Currency;
    std::string Price;
};

/// Lets the server's offers replace the shop's gem and team-token rows: all rows of a page, or none.
class ShopAdjustmentService {
public:
    /// Six, by rising amount; empty when the server offers fewer.
    std::vector<ShopAdjustments> GetGemShopAdjustments() const;
    /// Three, likewise.
    std::vector<ShopAdjustments> GetTeamTokenShopAdjustments() const;
    /// The goods of the replacement that stands for `target`.
    std::optional<PlayerCurrency> GetPurchaseItemsByType(CurrencyType type, const CommerceTarget& target) const;

private:
    std::vector<ShopAdjustments> Collect(SpecialOfferData::DisplayType display, CurrencyType type, int rows) const;

    Inject<Library> _library;
    Inject<InAppPurchaseService> _inApps;
    Inject<CommerceService> _commerce;
};
