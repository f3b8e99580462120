/*
 * Describes the out-of-spins window as nested view data and the views that show it. The controller
 * fills one `OutOfSpinsWindowViewData` and the window splits it: the regular half goes on to the
 * timer, reward and price views, the other half to the special offer view. The buy press travels
 * back as `EventBuySpinsButton` with the regular view data, whose target is what the controller
 * buys.
 */
#pragma once

#include "commerce/offers/popup/SpecialOfferWindow.h"
#include "commerce/purchases/PurchaseRewardView.h"
#include "commerce/shop/CommerceTarget.h"
#include "commerce/shop/views/ShopPriceGroupView.h"
#include "engine/system/TimeSpan.h"
#include "ui/windows/WiredWindow.h"

class ButtonDelegate;
// Only declared, since the controller's header includes this one.
class OutOfSpinsController;

struct OutOfSpinsWaitTimerViewData {
    /// Until the next refill.
    TimeSpan TimeLeft;
    int SpinsToGain = 0;
    bool operator==(const OutOfSpinsWaitTimerViewData&) const = default;
};

/// "Or wait 4:05 for 1 more".
class OutOfSpinsWaitTimer : public UIView<OutOfSpinsWaitTimerViewData> {
    void Render() override;

    Child<Label> _text{"Text"};
};

struct OutOfSpinsRegularViewData {
    // Set while a special offer takes the row's place, and when there is no row to sell.
    bool Disabled = false;
    /// What the buy button buys.
    CommerceTarget Target;
    OutOfSpinsWaitTimerViewData TimerData;
    PurchaseRewardViewData RewardData;
    ShopPriceGroupViewData PriceGroupViewState;
    bool operator==(const OutOfSpinsRegularViewData&) const = default;
};

/// One way to get spins now, or the wait for free ones.
class OutOfSpinsRegularView : public UIView<OutOfSpinsRegularViewData> {
public:
    static constexpr const char* EventBuySpinsButton = "BUY_SPINS";

    void SetState(const ViewData& state) override;

private:
    void DoSetUp(IUIWindow& window) override;
    // Empty because SetState has already handed the data to the child views.
    void Render() override {}

    Child<OutOfSpinsWaitTimer> _timerView{"Timer"};
    OptionalChild<OutOfSpinsWaitTimer> _multipliedTimerView{"MultipliedTimer"};
    Child<PurchaseRewardView> _rewardView;
    Child<ShopPriceGroupView> _priceGroupView;
    Child<ButtonDelegate> _buyButton{"Buy"};
};

// At most one half is enabled once the controller has filled it.
struct OutOfSpinsWindowViewData {
    OutOfSpinsRegularViewData RegularData;
    SpecialOfferMainViewData OfferData;
};

class OutOfSpinsWindow final : public WiredWindow<OutOfSpinsController, OutOfSpinsWindowViewData> {
public:
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

private:
    void SetState(const ViewData& state) override;

    Child<OutOfSpinsRegularView> _outOfSpinsRegularView;
    Child<SpecialOfferMainView> _specialOfferView;
};
