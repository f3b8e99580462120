/*
 * Declares the window of the surprise balloon, its view data and its two special views. The
 * window's state mixes two kinds of parts: plain values, which reach the views through SetState,
 * and shared objects, which the controller can also change in place and announce through Dirtied.
 * That lets timers, price and animation change without sending the whole state again. The free and
 * the paid balloon have matching sets of children, and the state's flags choose between them.
 */
#pragma once

#include "engine/base/Enum.h"
#include "events/core/rewards/EventRewardRows.h"
#include "ui/views/ObjectUIView.h"
#include "ui/widgets/ButtonViews.h"
#include "ui/widgets/DisplayViews.h"
#include "ui/widgets/PlaceholderViews.h"
#include "ui/windows/WiredWindow.h"

class Animator;
class ButtonDelegate;
class Label;

// None is also an instruction: it resets the triggers of both balloons.
NAMED_ENUM(BalloonAnimType, None = 0, FreePop = 1, PurchasePop = 2);

struct SurpriseBalloonAnimationViewData : ObjectViewData {
    // The controller sets this first and then invokes Dirtied, so the view finds the new type when
    // it renders.
    BalloonAnimType AnimType = BalloonAnimType::None;
};

/// Pops the free balloon or the bought one.
class SurpriseBalloonAnimationView final : public ObjectUIView<SurpriseBalloonAnimationViewData> {
    void Render() override;

    Child<Animator> _animatorFree{"FreeBalloon"};
    Child<Animator> _animatorPurchase{"PaidBalloon"};
};

struct SurpriseBallonPurchaseButtonViewData : ObjectViewData {
    std::string Price;
    // While true, the price label is hidden, whatever text Price holds.
    bool IsLoading = false;
};

/// Sends "BUY_SURPRISE_BALLON" with its state.
class SurpriseBallonPurchaseButtonView final : public ObjectUIView<SurpriseBallonPurchaseButtonViewData> {
public:
    static constexpr const char* EventBuy = "BUY_SURPRISE_BALLON";

private:
    void DoSetUp(IUIWindow& window) override;
    void Render() override;

    Child<Label> _price{"Price"};
    Child<SceneObject> _priceLoading{"Loading"};
    Child<ButtonDelegate> _button;
};

// Copying this struct copies the pointers, so every copy shares the timers, the animation and the
// buy button with the controller's own state. The other members are copied by value, and a change
// to them needs another SetState.
struct SurpriseBalloonWindowViewData {
    std::shared_ptr<SimpleUiTimerViewData> FreeTimerData = std::make_shared<SimpleUiTimerViewData>();
    std::shared_ptr<SimpleUiTimerViewData> PurchaseTimerData = std::make_shared<SimpleUiTimerViewData>();
    EmptyViewViewData FreeViewData;
    EmptyViewViewData PaidViewData;
    // These three names must equal the event constants that the controller binds; otherwise a
    // press would find no handler.
    SimpleUiButtonViewData FreeButton{"FREE_SURPRISE_BALLON"};
    SimpleUiButtonViewData FreeClaimButton{"CLAIM_FREE_SURPRISE_BALLON"};
    SimpleUiButtonViewData PurchaseClaimButton{"CLAIM_PURCHASE_SURPRISE_BALLON"};
    std::shared_ptr<SurpriseBalloonAnimationViewData> AnimationData =
        std::make_shared<SurpriseBalloonAnimationViewData>();
    std::shared_ptr<SurpriseBallonPurchaseButtonViewData> PurchaseButton =
        std::make_shared<SurpriseBallonPurchaseButtonViewData>();
    // One list for both balloons: what the free one gives is also what the paid side displays.
    std::vector<EventPanelCustomRewardViewData> Rewards;
};

/// A balloon to pop for free, and then one to buy, each with what it holds.
class SurpriseBalloonWindow final : public WiredWindow<class SurpriseBalloonController, SurpriseBalloonWindowViewData> {
    void SetState(const ViewData& state) override;
    std::unique_ptr<IAutomationAction> GetAction(std::string_view target) override;

    Child<SimpleUiTimer> _freeTimerView{"FreeTimer"};
    Child<SimpleUiTimer> _paidTimerView{"PaidTimer"};
    Child<EmptyView> _freeView{"FreeFace"};
    Child<EmptyView> _paidView{"PaidFace"};
    Child<SimpleUiButton> _freeButton{"FreeBalloonButton"};
    Child<SurpriseBallonPurchaseButtonView> _purchaseButton{"Buy"};
    Child<SimpleUiButton> _freeClaimButton{"FreeClaim"};
    Child<SimpleUiButton> _purchaseClaimButton{"PaidClaim"};
    Child<EventPanelCustomRewardGroup> _freeRewards{"FreeRewards"};
    Child<EventPanelCustomRewardGroup> _paidRewards{"PaidRewards"};
    Child<EventPanelCustomRewardGroup> _freeClaimRewards{"FreeClaimRewards"};
    Child<EventPanelCustomRewardGroup> _purchaseClaimRewards{"PaidClaimRewards"};
    Child<SurpriseBalloonAnimationView> _animationView{"Balloons"};
    Child<SceneObject> _close{"Close"};
};
