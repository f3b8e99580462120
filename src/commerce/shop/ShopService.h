#pragma once

#include "commerce/offers/OfferCounter.h"
#include "commerce/offers/SpecialOfferService.h"
#include "commerce/purchases/IAPTransactionDetails.h"
#include "commerce/shop/views/RegularShopView.h"
#include "commerce/shop/views/ShopItemView.h"
#include "commerce/shop/views/TradeViews.h"
#include "ui/widgets/DisplayViews.h"

class AlertController;
class AvatarBadgeService;
class ConnectionService;
class CurrencyAdjustmentService;
class EventQueue;
class IChapterProgress;
class IEventQueries;
class Library;
class SignalBus;
class SpriteSheetResourceLoader;
class TradeShopService;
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

    // The trade and badge tabs.

    void UpdateRestockTimer(SimpleUiTimerViewData& restockTimer);
    void CreateTradeCurrencyShop(TradeShopViewData& tradeShop) const;
    void CreateBucksShop(TradeShopViewData& tradeShop) const;
    void CreateTradeAvatarShop(TradeBadgeViewData& tradeShop) const;
    /// Buys one of a row; false when nothing was bought. The stock is counted as it is now, not as the page showed it.
    bool OnBuyTradeCurrency(const TradeCurrencyItemViewData& obj);
    void OnBuyAvatar(const TradeAvatarItemViewData& obj, TradeBadgeViewData& tradeShop);
    void SelectBadge(int id, TradeBadgeViewData& tradeShop);

private:
    /// The rows of one kind of trade into the page's list; false when there are none.
    bool FillTradePage(TradeShopViewData& tradeShop, TradeShopType type,
                       std::vector<std::shared_ptr<TradeCurrencyItemViewData>>& items) const;
    std::string ShopLevelText() const;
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
    Inject<TradeShopService> _tradeShop;
    Inject<Library> _library;
    Inject<IChapterProgress> _chapters;
    Inject<IEventQueries> _eventQueries;
    Inject<CurrencyAdjustmentService> _currencyAdjustment;
    Inject<SpriteSheetResourceLoader> _sprites;
    Inject<AlertController> _alerts;
    Inject<AvatarBadgeService> _badges;
    Inject<SignalBus> _signal;
    Inject<ConnectionService> _connection;
    Inject<class ITreeOfLife> _tol;
    OfferCounter _counter;
};
