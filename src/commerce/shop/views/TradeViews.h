/*
 * Declares the trade and badge pages as trees of view data with a matching tree of views. The
 * pages are shared data, so ShopController can have them filled in place and then announce the
 * change through Dirtied. The data of a currency row or badge is both what its view draws and what
 * its press event carries, so it keeps the underlying trade record next to the prepared texts and
 * sprites.
 */
#pragma once

#include "economy/PlayerCurrencySmallView.h"
#include "engine/render/Sprite.h"
#include "social/friends/badges/AvatarBadgeService.h"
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
    // A row counts as buyable only from 1 upwards.
    int Available = 0;
};

// Tells the two shops' rows apart, since both use the same row view and event.
enum class TradeShopType { Regular, Bucks };

struct TradeCurrencyItemViewData : ObjectViewData {
    SpritePtr Icon;
    // Finished text; the number that decides the background is TradeCurrency.Available.
    std::string Stock;
    // Starts false, so a row for which this was not set is drawn as out of stock.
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

// Holds the rows of both CurrencyShopView and BucksShopView.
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
    // A page of its own that can be disabled while the regular one shows; ShopController disables
    // it when its window is bound.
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

// A badge is in exactly one of these states. Locked is the default in the view data, so a badge
// whose state was not set shows its lock.
NAMED_ENUM(AvatarPurchaseState, Locked = 0, NotOwned = 1, Owned = 2, Selected = 3);

/// A badge as the badge shop sells it.
struct TradeBadge {
    int ID = 0;
    // Names the badge that is sold, by type and ID; the ID above belongs to the shop's entry.
    AvatarBadge Purchase;
    PlayerCurrency Cost;

    void Map(JsonMapper& m);
};

struct TradeAvatarItemViewData : ObjectViewData {
    ::TradeBadge TradeBadge;
    SpritePtr Icon;
    PlayerCurrencySmallViewData Price;
    AvatarPurchaseState PurchaseState = AvatarPurchaseState::Locked;
};

/// Sends "TRADE_AVATAR_ITEM". New data is rendered at once.
class TradeAvatarItemView : public ObjectUIView<TradeAvatarItemViewData> {
public:
    // Drawing happens inside this call, so icon, price and state must be filled in before the data
    // is passed.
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

struct AvatarTierViewData : ObjectViewData {
    // Regular and premium badges are kept in separate lists because each has a group of its own in
    // the layout.
    std::vector<std::shared_ptr<TradeAvatarItemViewData>> Regular;
    std::vector<std::shared_ptr<TradeAvatarItemViewData>> Premium;
    std::string Tier;
    // Shows the tier's lock only; whether a single badge is locked comes from its own
    // PurchaseState.
    bool Locked = false;
    bool VIP = false;
    bool Special = false;
};

/// One tier of badges: its name, its regular and premium badges, and a lock while it is closed.
class AvatarTierView : public ObjectUIView<AvatarTierViewData> {
    void Render() override;

    Child<Label> _tier{"Tier"};
    Child<TradeAvatarGroup> _regular{"RegularBadges"};
    Child<TradeAvatarGroup> _premium{"PremiumBadges"};
    Child<SceneObject> _locked{"TierLocked"};
    Child<SceneObject> _vip{"Vip"};
};

class AvatarTierGroup : public UIGroupView<std::shared_ptr<AvatarTierViewData>> {};

struct AvatarShopViewData : ObjectViewData {
    std::vector<std::shared_ptr<AvatarTierViewData>> TiersData;
    std::string Subtitle;
};

class AvatarShopView : public ObjectUIView<AvatarShopViewData> {
    void Render() override;

    Child<AvatarTierGroup> _tiers{"Tiers"};
};

struct TradeBadgeViewData : ObjectViewData {
    SharedViewData<AvatarShopViewData> AvatarShop;
    std::string Subtitle;
};

/// The badge tab: the tiers of badges, under the shop's level.
class TradeBadgeView : public ObjectUIView<TradeBadgeViewData> {
    void Render() override;

    Child<AvatarShopView> _avatarShop;
    Child<Label> _subtitle{"BadgeLevel"};
};
