/*
 * Declares the data and views of the shop's small widgets. Three of them take their data by value,
 * comparable field by field, while the coupon panel's data derives from ObjectViewData and is read
 * through a pointer. The texts of the coupon panel arrive finished, whereas levels, multipliers
 * and amounts arrive as numbers that the views format themselves.
 */
#pragma once

#include "data/kinds/TlEventType.h"
#include "engine/system/DateTime.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/PlaceholderViews.h"

class Label;

struct ShopLevelViewData {
    int Level = 0;
    bool operator==(const ShopLevelViewData&) const = default;
};

class ShopLevelView : public UIView<ShopLevelViewData> {
    void Render() override;

    Child<Label> _shopLevel;
};

struct ShopMultiplierViewData {
    double Multiplier = 0;
    /// When it ends.
    DateTime Offset;
    bool operator==(const ShopMultiplierViewData&) const = default;
};

/// The side panel's badge for the multiplier of the wheel of fortune. It sends "TIMER PRESSED".
class ShopMultiplierView : public UIView<ShopMultiplierViewData> {
public:
    static constexpr const char* EventTimerPressed = "TIMER PRESSED";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;
    void Update() override;

    Child<Label> _timer{"Timer"};
    Child<Label> _multiplier{"Multiplier"};
};

struct ShopCouponPanelViewData : ObjectViewData {
    std::string Title;
    std::string Description;
    // Finished text: this panel does not count down by itself, so whoever fills it must also renew
    // it.
    std::string TimeLeft;
    std::string CouponAmounts;
    std::string PurchaseAmounts;
    // With the default None neither event picture is shown.
    TlEventType EventType = TlEventType::None;
};

class ShopCouponPanelView : public ObjectUIView<ShopCouponPanelViewData> {
    void Render() override;

    Child<Label> _title{"Title"};
    Child<Label> _description{"Description"};
    Child<Label> _timeLeft{"TimeLeft"};
    Child<Label> _couponsLeft{"CouponsLeft"};
    Child<Label> _purchasesLeft{"PurchasesLeft"};
    Child<SceneObject> _couponEventArt{"CouponArt"};
    Child<SceneObject> _purchaseEventArt{"PurchaseArt"};
};

struct BucksBadgeViewData {
    SimpleUiButtonViewData ButtonData;
    int64_t BucksAmount = 0;
    // The defaulted operator compares this by pointer, so two equal tutorials in separate objects
    // count as different.
    std::shared_ptr<ObjectViewData> Tutorial;
    bool operator==(const BucksBadgeViewData&) const = default;
};

class BucksBadgeView : public UIView<BucksBadgeViewData> {
    void Render() override;

    Child<SimpleUiButton> _button;
    Child<Label> _amount{"Amount"};
    Child<EmptyObjectView> _tutorial{"Tutorial"};
};
