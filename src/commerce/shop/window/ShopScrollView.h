#pragma once

#include "commerce/shop/window/ShopGroupItem.h"
#include "engine/scene/Child.h"
#include "ui/views/UIView.h"

class ScrollView;

struct ShopScrollViewData {
    ShopGroupItem FocusOn = ShopGroupItem::None;
    ShopFocusType Type = ShopFocusType::noFocus;
    /// How much further than the group to go.
    float OverFocus = 0;
};

/// Scrolls a page of the shop to one of its groups, or to its top if it has no such group. The player cannot drag
/// it meanwhile. On arrival it sends "ASHOP_SCROLL_STOP".
class FocusingScrollView : public UIView<ShopScrollViewData> {
public:
    using FocusType = ShopFocusType;
    static constexpr const char* EventShopScrollStop = "ASHOP_SCROLL_STOP";

protected:
    /// Null for a group that is not on this page.
    virtual SceneObject* AnchorOf(ShopGroupItem group) const = 0;

private:
    void Render() override;
    void Update() override;
    bool IsFocusing() const { return State.FocusOn != ShopGroupItem::None && State.Type != FocusType::noFocus; }
    float Target() const;
    void ScrollTowards(float target);

    Child<ScrollView> _scrollScript;
};

class ShopScrollView final : public FocusingScrollView {
    SceneObject* AnchorOf(ShopGroupItem group) const override {
        return group == ShopGroupItem::SpecialOffer ? _specialOffer.Get() : nullptr;
    }

    Child<SceneObject> _specialOffer{"OffersHeading"};
};

class TradeShopScrollView final : public FocusingScrollView {
    SceneObject* AnchorOf(ShopGroupItem group) const override {
        return group == ShopGroupItem::BucksShop    ? _bucks.Get()
               : group == ShopGroupItem::TradeItems ? _items.Get()
                                                    : nullptr;
    }

    Child<SceneObject> _bucks{"Bucks"};
    Child<SceneObject> _items{"Items"};
};

class TradeBadgeScrollView final : public FocusingScrollView {
    SceneObject* AnchorOf(ShopGroupItem group) const override {
        return group == ShopGroupItem::Badges ? _badges.Get() : nullptr;
    }

    Child<SceneObject> _badges{"Badges"};
};
