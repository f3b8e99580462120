#pragma once

#include "commerce/offers/OfferCounter.h"
#include "commerce/offers/SpecialOfferService.h"
#include "commerce/purchases/IAPTransactionDetails.h"
#include "commerce/shop/views/RegularShopView.h"
#include "commerce/shop/views/ShopItemView.h"

class EventQueue;
class ShopAdjustmentService;
class ShopMultiplierService;
class UiOrchestrator;

/// Turns the shop table, the offers and the store's prices into what the shop's windows show, and answers their buy
/// buttons. It keeps no state.
class ShopService {
public:
    /// An entry for each row of that type which the player is shown.
    ShopItems CreateViewData(ProductType type, MultiplierType multiplierType) const;
    /// Lets the server's offers replace a full page of gems or team tokens.
    void TryApplyAdjustments(const ShopItems& viewDatas, ProductType type) const;
    void PurchaseProduct(const ShopItemViewData& item, const IapSourceReason& sourceReason = {});

    /// Rebuilds the page of deals, and answers the active offers, shown or not.
    SpecialOfferService::Offers SetSpecialOfferShop(RegularShopViewData& regularShop) const;
    void BuyOffer(const SpecialOfferBuyViewData& pressed, const IapSourceReason& sourceReason = {});

private:
    std::shared_ptr<ShopSpecialOfferViewData> CreateCard(const SpecialOfferData& offer) const;
    void ReportPress(const ShopItemViewData& item);

    Inject<CommerceService> _commerce;
    Inject<EventQueue> _events;
    Inject<PlayerCurrencyService> _currency;
    Inject<ShopAdjustmentService> _adjustments;
    Inject<ShopMultiplierService> _multipliers;
    Inject<SpecialOfferService> _offers;
    Inject<SpecialOfferSettings> _offerSettings;
    Inject<UiOrchestrator> _orchestrator;
    OfferCounter _counter;
};
