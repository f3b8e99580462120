#pragma once

#include "economy/PlayerCurrencySmallView.h"
#include "engine/render/Sprite.h"
#include "ui/views/RefreshUIView.h"
#include "ui/views/SharedViewData.h"
#include "ui/views/UIGroupView.h"
#include "ui/widgets/PlaceholderViews.h"

class Button;
class Image;

/// A row of the trade shop, with what is left of its stock.
struct TradeCurrency {
    int ID = 0;
    PlayerCurrency Purchase;
    PlayerCurrency Cost;
    int Available = 0;
};

enum class TradeShopType { Regular, Bucks };

struct TradeCurrencyItemViewData : ObjectViewData {
    SpritePtr Icon;
    std::string Stock;
    bool Affordable = false;
    PlayerCurrencySmallViewData Price;
    ::TradeCurrency TradeCurrency;
    TradeShopType Type = TradeShopType::Regular;
};

/// Sends "TRADE_CURRENCY_ITEM".
class TradeCurrencyItemView : public ObjectUIView<TradeCurrencyItemViewData> {
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Image> _icon{"Icon"};
    Child<Label> _amount{"Amount"};
    Child<Label> _stock{"Stock"};
    Child<PlayerCurrencySmallView> _playerCurrencySmall;
    Child<Button> _buyButton{"Buy"};
    Child<SceneObject> _inStockBg{"InStock"};
    Child<SceneObject> _outOfStockBg{"OutOfStock"};
};

class TradeCurrencyGroup : public UIGroupView<std::shared_ptr<TradeCurrencyItemViewData>> {};

struct CurrencyShopViewData : ObjectViewData {
    std::vector<std::shared_ptr<TradeCurrencyItemViewData>> CurrencyShopData;
    std::string Subtitle;
};

class CurrencyShopView : public ObjectUIView<CurrencyShopViewData> {
    void Render() override;

    Child<TradeCurrencyGroup> _currencyShop;
    Child<Label> _subtitle{"Subtitle"};
};

struct BucksShopViewData : ObjectViewData {
    std::vector<std::shared_ptr<TradeCurrencyItemViewData>> CurrencyShopData;
    std::string DestinationShop;
    std::string BucksAmount;
};

class BucksShopView : public ObjectUIView<BucksShopViewData> {
    void Render() override;

    Child<TradeCurrencyGroup> _currencyShop;
    Child<Label> _destinationShop{"Destination"};
    Child<Label> _bucksAmount{"BucksAmount"};
};

struct TradeShopViewData : ObjectViewData {
    SharedViewData<CurrencyShopViewData> CurrencyShop;
    SharedViewData<BucksShopViewData> BucksShop;
    /// The notice on a page without items.
    EmptyViewViewData EmptyItemView;
    std::string Subtitle;
};

class TradeShopView : public RefreshUIView<TradeShopViewData> {
    void Render() override;

    Child<CurrencyShopView> _currencyShop;
    Child<BucksShopView> _bucksShop;
    Child<EmptyView> _emptyItemView{"NoItems"};
    Child<Label> _villageLevelSubtitle{"VillageLevel"};
};

enum class AvatarPurchaseState { Locked, NotOwned, Owned, Selected };

struct TradeAvatarItemViewData : ObjectViewData {
    // TODO(shop): the TradeBadge that is sold
    SpritePtr Icon;
    PlayerCurrencySmallViewData Price;
    AvatarPurchaseState PurchaseState = AvatarPurchaseState::Locked;
};

/// Sends "TRADE_AVATAR_ITEM". New data is rendered at once.
class TradeAvatarItemView : public ObjectUIView<TradeAvatarItemViewData> {
public:
    void SetState(const std::shared_ptr<ViewData>& state) override;

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Image> _regularIcon{"Regular/Icon"};
    Child<Image> _lockedIcon{"Locked/Icon"};
    Child<PlayerCurrencySmallView> _playerCurrencySmall;
    Child<Button> _buyButton{"Buy"};
    Child<SceneObject> _owned{"Owned"};
    Child<SceneObject> _notOwned{"NotOwned"};
    Child<SceneObject> _selected{"Selected"};
    Child<SceneObject> _regular{"Regular"};
    Child<SceneObject> _locked{"Locked"};
};

class TradeAvatarGroup : public UIGroupView<std::shared_ptr<TradeAvatarItemViewData>> {};

// TODO(shop): TradeBadgeView, which hands AvatarShop to an AvatarShopView and shows its Subtitle
