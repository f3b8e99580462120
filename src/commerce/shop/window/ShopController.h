#pragma once

#include "commerce/shop/window/DealsPage.h"
#include "commerce/shop/window/ShopWindow.h"
#include "events/info/IEventShop.h"
#include "ui/windows/ISectionScreens.h"
#include "ui/windows/WiredController.h"

class AssetBundlePreloadService;
class ShopMultiplierService;
class TradeShopService;
class UiOrchestrator;
struct FocusOnCommerceTarget;

/// The shop's section of the main screen.
class ShopController final : public WiredController<ShopViewData>,
                             public IInitializable,
                             public ISectionVisitor,
                             public IEventShop {
public:
    /// A request for a product goes to the shop, with every popup closed.
    void Initialize() override;
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Shop; }
    void OnUpdate() override;

    // A request rebuilds the page, and reaches the views in the window's next frame.
    void FocusOn(ShopGroupItem item, ShopFocusType type, ShopTabType tabType, float overFocus);
    void FocusOnShop(ShopGroupItem item, ShopFocusType type);
    void FocusOnBadges(ShopGroupItem item, ShopFocusType type);
    void FocusOnGemPacks() override {
        FocusOn(ShopGroupItem::HardCurrency, ShopFocusType::autoFocus, ShopTabType::Deals, 0);
    }
    void FocusOnSpecialOffers() override {
        FocusOn(ShopGroupItem::SpecialOffer, ShopFocusType::autoFocus, ShopTabType::Deals, 0);
    }
    /// The first group that has rows.
    void FocusOnFirst(ShopFocusType type);
    void OnFocusOnCommerceTarget(const FocusOnCommerceTarget& request);
    /// The shop turns to its first group whenever the player moves between sections; to its offers when to it.
    void BeforeGoingTo(int index) override;

private:
    void OnWindowBound() override;
    void BuyOffer(const SpecialOfferBuyViewData& pressed);
    bool ReadyForNextBuy();
    void OnTabSwitched(const ShopTabButtonViewData& tab);
    void StopShopScroll();
    void RequestTab(ShopTabType tab);
    void SetViewDatas();
    /// The trade and badge pages are built as their tab shows, after each trade and at a restock.
    void BuildTradePages();
    void BuyTradeCurrency(const std::shared_ptr<TradeCurrencyItemViewData>& item);
    void BuyAvatar(const std::shared_ptr<TradeAvatarItemViewData>& item);

    Inject<AssetBundlePreloadService> _preload;
    Inject<CommerceService> _commerce;
    Inject<Library> _library;
    Inject<ShopMultiplierService> _multipliers;
    Inject<ShopService> _shop;
    Inject<TradeShopService> _tradeShop;
    Inject<UiOrchestrator> _ui;

    DealsPage _deals;
    ShopViewData _state;
    ShopTabType _selectedTabType = ShopTabType::Deals;
    int _currentViewDatasVillageLevel = -1;
    double _currentViewDatasMultiplier = -1;
    bool _needsRebuild = true;
    int64_t _lastBuyFrame = 0;
};
