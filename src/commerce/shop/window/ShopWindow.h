#pragma once

#include "commerce/shop/views/RegularShopView.h"
#include "commerce/shop/window/ShopScrollView.h"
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
    // TODO(shop): the trade and badge pages: TradeShop, BadgeShop, RestockTimer, RestockBucksTimer, RestockNotif,
    // their scroll views in the window, and the tabs, which are hidden while there is only one page
    ShopScrollViewData TradeScroll;
    ShopScrollViewData BadgeScroll;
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
};
