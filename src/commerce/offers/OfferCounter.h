#pragma once

#include "commerce/offers/views/OfferContent.h"
#include "engine/di/Service.h"
#include "shell/records/IapSourceReason.h"

class AlertController;
class CommerceService;
class InAppPurchaseService;
class Library;
class SpecialOfferService;
struct SpecialOfferSettings;

/// How windows price, describe and sell an offer. A member of whatever does so.
class OfferCounter {
public:
    /// Nothing for a product that the store does not know.
    std::optional<ShopPriceGroupViewData> GetPrice(std::string_view productId) const;
    /// The price that is struck through: 4.99 at twice the price was "9.99 USD".
    std::optional<std::string> GetOldPrice(const SpecialOfferData& offer) const;

    /// Nothing for an offer that is sold out. Layouts from number 1 on have less room for the amounts.
    std::optional<OfferContent> Describe(const SpecialOfferData& offer, SpecialOfferCurrencySubTarget subTarget,
                                         int blueprintId) const;
    static OfferContent::Items CreateItemGroupData(const OfferTierData& tier, SpecialOfferCurrencySubTarget subTarget,
                                                   int blueprintId);
    static SpecialOfferBonusViewData BonusView(const std::vector<PlayerCurrency>& items);

    /// Orders the goods of the offer whose button was pressed, and starts the store's purchase.
    void Buy(const SpecialOfferBuyViewData& pressed, const IapSourceReason& source = {});

private:
    Inject<AlertController> _alerts;
    Inject<CommerceService> _commerce;
    Inject<InAppPurchaseService> _inApps;
    Inject<Library> _library;
    Inject<SpecialOfferService> _offers;
    Inject<SpecialOfferSettings> _settings;
};
