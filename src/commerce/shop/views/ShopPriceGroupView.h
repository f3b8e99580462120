#pragma once

#include "economy/PlayerCurrencySmallView.h"

struct ShopPriceGroupViewData {
    std::string Price;
    /// The store has not answered yet.
    bool IsLoading = false;
    /// Empty for what is sold in the store.
    PlayerCurrency Currency;
    bool Disabled = false;
    bool operator==(const ShopPriceGroupViewData&) const = default;
};

/// The price on a buy button: the piece <PriceGroup>.
class ShopPriceGroupView : public UIView<ShopPriceGroupViewData> {
public:
    void SetState(const ViewData& state) override;

private:
    void Render() override;

    Child<Label> _price{"Price"};
    Child<SceneObject> _priceLoading{"Loading"};
    OptionalChild<PlayerCurrencySmallView> _currency;
};
