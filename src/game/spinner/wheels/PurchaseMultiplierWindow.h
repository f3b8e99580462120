/*
 * Defines what the purchase multiplier window shows and which events it sends back. One Data
 * object carries the state of all the child views; the controller fills it and the window splits
 * it up again. In the other direction, button events and wheel reports reach the controller
 * through the component's callbacks, so the views need no knowledge of purchases or prizes.
 */
#pragma once

#include "engine/base/Owner.h"
#include "game/spinner/wheels/WheelViews.h"
#include "game/spinner/wheels/WheelVisualView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredWindow.h"

#include <functional>

class IEventDispatcher;
class Label;

struct PurchaseMultiplierAfterSpinViewData {
    bool Disabled = false;
    std::string LastAmount;
    std::string Multiply;
    std::string Result;

    // Defaulted, so a field added later takes part in the comparison without further work.
    bool operator==(const PurchaseMultiplierAfterSpinViewData&) const = default;
};

/// What the purchase gave, the multiplier won and what it gives now.
class PurchaseMultiplierAfterSpinView final : public UIView<PurchaseMultiplierAfterSpinViewData> {
    void Render() override;

    Child<Label> _lastAmount{"LastAmount"};
    Child<Label> _multiply{"Multiply"};
    Child<Label> _result{"Result"};
};

struct PurchaseMultiplierBeforeSpinViewData {
    bool Disabled = false;
    std::string Hint1;
    std::string Hint2;

    bool operator==(const PurchaseMultiplierBeforeSpinViewData&) const = default;
};

// The texts shown while the wheel waits for a spin: the offer, and the largest multiplier on the
// wheel.
class PurchaseMultiplierBeforeSpinView final : public UIView<PurchaseMultiplierBeforeSpinViewData> {
    void Render() override;

    Child<Label> _hint1{"Hint1"};
    Child<Label> _hint2{"Hint2"};
};

/// The window's state, and the glue from its buttons and the wheel's reports to the controller.
class PurchaseWheelViewComponent : public Owner {
public:
    // Each name is used twice, as the event of a button in Data and as the one Subscribe listens
    // for. Sharing the constant keeps the two ends in step.
    static constexpr const char* EventCollectPressed = "COLLECT TAP";
    static constexpr const char* EventSpinPressed = "SPIN TAP";
    static constexpr const char* EventBuyPressed = "BUY TAP";

    // The controller updates one instance in place and sets only Disabled on the buttons, so the
    // event names given here remain in force.
    struct Data {
        SimpleUiButtonViewData SpinButtonData{EventSpinPressed};
        SimpleUiButtonViewData CollectButtonData{EventCollectPressed};
        SimpleUiButtonViewData BuyButtonData{EventBuyPressed};
        SimpleUiTextViewData BuyPriceData;
        PurchaseMultiplierAfterSpinViewData AfterSpinData;
        PurchaseMultiplierBeforeSpinViewData BeforeSpinData;
        WheelVisualViewData DailyData;
        // One entry per multiplier, in the order of the settings, so that an entry's position
        // matches the result index.
        std::vector<WheelSectorViewData> SectorData;
        WheelConfettiViewData ConfettiData;
        CloseButtonViewData CloseButtonData;
    };

    // The owner assigns these. They are looked up when an event arrives, and an empty one is
    // skipped.
    std::function<void()> OnSpinPressed;
    std::function<void()> OnBuyPressed;
    std::function<void()> OnCollectPressed;
    std::function<void(const WheelSpinEventData&)> OnWheelStateUpdated;
    Data ViewData;

    void Subscribe(IEventDispatcher& dispatcher);
};

/// The purchase multiplier wheel: the pack just bought, the wheel of multipliers and the button that buys a spin.
class PurchaseMultiplierWindow final
    : public WiredWindow<class PurchaseMultiplierController, PurchaseWheelViewComponent::Data> {
    void SetState(const ViewData& state) override;

    Child<WheelVisualView> _wheelVisualView{"Wheel"};
    Child<WheelConfettiView> _confettiView{"Confetti"};
    Child<WheelSectorGroup> _sectorGroup{"Sectors"};
    Child<PurchaseMultiplierAfterSpinView> _afterSpinView{"AfterSpin"};
    Child<PurchaseMultiplierBeforeSpinView> _beforeSpinView{"BeforeSpin"};
    Child<SimpleUiButton> _collectButton{"Collect"};
    Child<SimpleUiButton> _buyButton{"Buy"};
    Child<SimpleUiText> _buyButtonPrice{"BuyPrice"};
    Child<CloseButtonView> _closeButtonView{"Close"};
};
