/*
 * Declares the popup shop and the full shop, with the data they draw. The full shop's data extends
 * the popup's, so both fill their deals page from the same two fields. The full shop adds the
 * tabs, the trade and badge pages and the restock countdown. Larger pages are held through shared
 * data, while tab and scroll states are plain values copied with the window's state.
 */
#pragma once

#include "commerce/shop/views/RegularShopView.h"
#include "commerce/shop/views/TradeViews.h"
#include "commerce/shop/window/ShopScrollView.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/IIsFocused.h"
#include "ui/windows/WiredWindow.h"

class PopupShopController;
class ShopController;

struct PopupShopViewData {
    ShopScrollViewData ScrollData;
    SharedViewData<RegularShopViewData> RegularShop;
};

/// The page of deals, over whatever the player is doing.
class PopupShopWindow final : public WiredWindow<PopupShopController, PopupShopViewData> {
    void SetState(const ViewData& state) override;

    Child<RegularShopView> _regularShop;
    Child<ShopScrollView> _scroll;
};

struct ShopTabButtonViewData {
    ShopTabType Type = ShopTabType::Deals;
    bool Selected = false;
    bool Disabled = false;
    // Compares all three fields, so two states are equal only if type, selection and disabling all
    // match.
    bool operator==(const ShopTabButtonViewData&) const = default;
};

/// Its part "On" is the look of a tab that can be switched on.
class ShopTabButton : public UIView<ShopTabButtonViewData> {
public:
    static constexpr const char* EventButtonPressed = "SWITCH SHOP TAB";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<SceneObject> _onButton{"On"};
    Child<SceneObject> _offButton{"Off"};
};

struct ShopViewData : PopupShopViewData {
    SharedViewData<TradeShopViewData> TradeShop;
    SharedViewData<TradeBadgeViewData> BadgeShop;
    // Created together with the data, so the countdown can be written through the pointer from the
    // start.
    std::shared_ptr<SimpleUiTimerViewData> RestockTimer = std::make_shared<SimpleUiTimerViewData>();
    ShopScrollViewData TradeScroll;
    ShopScrollViewData BadgeScroll;
    // Only the type is given for the three tabs, so none is selected until the code that fills
    // this data marks one.
    ShopTabButtonViewData TabButtonShopData{ShopTabType::Deals};
    ShopTabButtonViewData TabButtonTradeData{ShopTabType::Shop};
    ShopTabButtonViewData TabButtonBadgeData{ShopTabType::Badges};
};

/// The first section of the main screen.
class ShopWindow final : public WiredWindow<ShopController, ShopViewData>, public IIsFocused {
    void SetState(const ViewData& state) override;

    Child<RegularShopView> _regularShop;
    Child<ShopScrollView> _scroll;
    Child<ShopTabButton> _dealsTab{"DealsTab"};
    Child<ShopTabButton> _tradeTab{"TradeTab"};
    Child<ShopTabButton> _badgesTab{"BadgesTab"};
    Child<SceneObject> _dealsPage{"Deals"};
    Child<TradeShopView> _tradeShop{"TradePage"};
    Child<TradeBadgeView> _badgeShop{"BadgePage"};
    Child<SimpleUiTimer> _restockTimer{"RestockTimer"};
};
