/*
 * Declares a shop row, its multiplier panels and the groups that hold rows. Row data is held by
 * shared pointer and carries the price and multiplier data as nested values, so one SetState on
 * the row supplies everything beneath it. The same data is what a press on the row's button sends,
 * under EventButtonPressed, to the controller that listens.
 */
#pragma once

#include "commerce/shop/CommerceTarget.h"
#include "commerce/shop/views/ShopPriceGroupView.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"

class Button;

struct SmallMultiplierPanelViewData {
    std::string Multiplier;
    // Zero is shown as the loading text, unless the panel uses extended wording.
    int64_t MultipliedAmount = 0;
    // Unlike the set of four panels below, a single panel's data starts out disabled until
    // something clears this.
    bool Disabled = true;
    bool operator==(const SmallMultiplierPanelViewData&) const = default;
};

/// With `extended="true"` the amount is put into the text `amount-key`, whose plural ends in "s".
class SmallMultiplierPanelView : public UIView<SmallMultiplierPanelViewData> {
    void Configure(const Markup& markup) override;
    void Render() override;

    Child<Label> _multiplier{"Multiplier"};
    Child<Label> _multipliedAmount{"Amount"};
    std::string _localizeAmount;
    bool _localizeExtended = false;
};

struct ShopItemMultiplierViewData {
    SmallMultiplierPanelViewData NormalMultiplierData, CouponMultiplierData, PurchaseMultiplierData, GemMultiplierData;
    bool Disabled = false;
    bool operator==(const ShopItemMultiplierViewData&) const = default;
};

class ShopItemMultiplierView : public UIView<ShopItemMultiplierViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    // Nothing is left to draw here: SetState has already handed each panel its part.
    void Render() override {}

    Child<SmallMultiplierPanelView> _normalMultiplierPanelView{"Normal"};
    Child<SmallMultiplierPanelView> _couponMultiplierPanelView{"Coupon"};
    Child<SmallMultiplierPanelView> _purchaseMultiplierPanelView{"Purchase"};
    Child<SmallMultiplierPanelView> _gemMultiplierPanelView{"Gem"};
};

struct ShopItemViewData : ObjectViewData {
    /// The first of the row's goods.
    PlayerCurrency Currency;
    // Not drawn by the view; it travels with the row's data when the button is pressed.
    CommerceTarget ProductId;
    // While this is empty the row shows the loading text instead.
    std::string Title;
    ShopPriceGroupViewData Price;
    ShopItemMultiplierViewData MultiplierData;
};

using ShopItems = std::vector<std::shared_ptr<ShopItemViewData>>;

/// A row of the shop table. Its amount is put into the text `amount-key`, or with `extended="true"` names its currency.
class ShopItemView : public ObjectUIView<ShopItemViewData> {
public:
    static constexpr const char* EventButtonPressed = "SHOP_ITEM";

    void SetState(const std::shared_ptr<ViewData>& state) override;

private:
    void Configure(const Markup& markup) override;
    void DoSetUp(IUIWindow& window) override;
    void Render() override;
    std::string AmountText() const;

    Child<Label> _amount{"Amount"};
    Child<Label> _title{"Title"};
    Child<Button> _buyButton{"Buy"};
    Child<ShopPriceGroupView> _priceGroupView;
    OptionalChild<ShopItemMultiplierView> _multiplierView;
    std::string _localizeAmount;
    bool _localizeExtended = false;
};

// Two distinct types over the same row data, so that each can be registered as a component of its
// own.
class ShopItemRow : public UIGroupView<std::shared_ptr<ShopItemViewData>> {};
class ShopItemViewGroup : public UIGroupView<std::shared_ptr<ShopItemViewData>> {};
