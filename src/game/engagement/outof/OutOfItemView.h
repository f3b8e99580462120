#pragma once

#include "commerce/purchases/PurchaseRewardView.h"
#include "commerce/shop/CommerceTarget.h"
#include "economy/PlayerCurrencySmallView.h"
#include "ui/views/UIGroupView.h"

class ButtonDelegate;

/// One row of an "out of" popup: what it pays, and its price.
struct OutOfItemViewData {
    /// Comes back with the row's "BUY".
    CommerceTarget Target;
    PurchaseRewardViewData RewardData;
    PlayerCurrencySmallViewData PriceData;
    bool operator==(const OutOfItemViewData&) const = default;
};

class OutOfItemView : public UIView<OutOfItemViewData> {
public:
    static constexpr const char* EventBuy = "BUY";

    void SetState(const ViewData& state) override;

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override {}

    Child<PurchaseRewardView> _rewardView;
    Child<PlayerCurrencySmallView> _priceView;
    Child<ButtonDelegate> _button{"Buy"};
};

class OutOfItemViewGroup : public UIGroupView<OutOfItemViewData> {};
