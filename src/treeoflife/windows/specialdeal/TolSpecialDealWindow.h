/*
 * Declares the special deal window: the view data, the small views for a reward and the timer, and
 * the controller and window that exchange them. The timer data is held by shared pointer so the
 * controller can change it in place every update, while the other parts are plain values sent as a
 * whole on opening.
 */
#pragma once

#include "commerce/shop/CommerceTarget.h"
#include "engine/render/Sprite.h"
#include "shell/records/IapSourceReason.h"
#include "ui/views/ObjectUIView.h"
#include "ui/views/UIGroupView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/windows/WiredController.h"
#include "ui/windows/WiredWindow.h"

#include <functional>
#include <memory>
#include <vector>

class CommerceService;
class Image;
class Label;
class Library;
class SignalBus;
class TolService;
class TolSpecialDealService;
class UiOrchestrator;
struct PurchaseExecutedSignal;

struct TolSpecialDealItemViewData {
    SpritePtr Icon;
    int Amount = 0;
    // Stands last so that rows can be built from icon and amount alone and are then enabled.
    bool Disabled = false;

    bool operator==(const TolSpecialDealItemViewData&) const = default;
};

class TolSpecialDealItemView final : public UIView<TolSpecialDealItemViewData> {
    void Render() override;
    Child<Image> _icon{"Icon"};
    Child<Label> _amount{"Amount"};
};

// Adds nothing to its base; it gives the group a concrete type that can be registered and used as
// a child.
class TolSpecialDealItemGroup final : public UIGroupView<TolSpecialDealItemViewData> {};

struct TolSpecialDealTimerViewData : ObjectViewData {
    std::string TimeLeft;
};

class TolSpecialDealTimerView final : public ObjectUIView<TolSpecialDealTimerViewData> {
    void Render() override;
    Child<Label> _time{"Time"};
};

struct TolSpecialDealWindowViewData {
    // The event name must match the one the controller binds in OnWindowBound, or the click
    // reaches no handler.
    SimpleUiButtonViewData BuyButtonData{"BUY_DEAL"};
    SimpleUiTextViewData PriceData;
    SimpleUiTextViewData TitleData;
    SimpleUiTextViewData SubtitleData;
    // Created with the state, so the controller dereferences it without a null check; keep it set.
    std::shared_ptr<TolSpecialDealTimerViewData> TimerData = std::make_shared<TolSpecialDealTimerViewData>();
    // At most one of the two lists is filled, depending on whether there are exactly three
    // rewards.
    std::vector<TolSpecialDealItemViewData> RewardThreeLayoutDatas;
    std::vector<TolSpecialDealItemViewData> RewardFourLayoutDatas;
};

/// The tree's special deal, a bundle of its goods, or its special offer, a store product; with the price and the
/// time left. Nothing in the game opens it.
class TolSpecialDealController final : public WiredController<TolSpecialDealWindowViewData> {
public:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::TolSpecialDeal; }
    void Open(const std::any& parameters) override;
    void OnUpdate() override;
    const TolSpecialDealWindowViewData& Shown() const { return _state; }
    IapReason Reason = IapReason::Auto();

private:
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void OnBuyClicked();

    Inject<Library> _data;
    Inject<UiOrchestrator> _orchestrator;
    Inject<TolService> _tolService;
    Inject<TolSpecialDealService> _tolSpecialDealService;
    Inject<SignalBus> _signalBus;
    Inject<CommerceService> _commerceService;
    // Raised by the purchase signal, consumed by the next OnUpdate.
    bool _updateAfterPurchase = false;
    bool _specialOffer = false;
    // Set on every opening for the mode in use, and read again when the buy button is clicked.
    CommerceTarget _commerceTarget = CommerceTarget::None();
    TolSpecialDealWindowViewData _state;
};

class TolSpecialDealWindow final : public WiredWindow<TolSpecialDealController, TolSpecialDealWindowViewData> {
    void SetState(const ViewData& state) override;

    Child<SimpleUiText> _title{"Ribbon"};
    Child<SimpleUiText> _subtitle{"Subtitle"};
    Child<SimpleUiText> _price{"Buy/Text"};
    Child<SimpleUiButton> _buy{"Buy"};
    Child<TolSpecialDealTimerView> _timer{"Timer"};
    Child<TolSpecialDealItemGroup> _three{"ThreeItems"};
    Child<TolSpecialDealItemGroup> _four{"FourItems"};
};
