/*
 * Draws the surprise balloon popup from the state its controller sends. SetState hands each part
 * of that state to its child view and then decides which of the four reward groups show. The
 * animation view turns an animation type into an animator trigger, and the buy button shows either
 * a price or a loading sign. Presses go back to the controller as named events.
 */
#include "commerce/events/SurpriseBalloonWindow.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "ui/automation/AutomationActions.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(SurpriseBalloonAnimationView);
REGISTER_COMPONENT(SurpriseBallonPurchaseButtonView);
REGISTER_COMPONENT(SurpriseBalloonWindow);

namespace {
constexpr const char* BalloonPop = "BalloonPop";
}

void SurpriseBalloonAnimationView::Render() {
    switch (State->AnimType) {
    case BalloonAnimType::FreePop: _animatorFree->SetTrigger(BalloonPop); break;
    case BalloonAnimType::PurchasePop: _animatorPurchase->SetTrigger(BalloonPop); break;
    // With no pop asked for, clears the trigger on both animators, so one that was set but not yet
    // used cannot fire later.
    default:
        _animatorFree->ResetTrigger(BalloonPop);
        _animatorPurchase->ResetTrigger(BalloonPop);
        break;
    }
}

void SurpriseBallonPurchaseButtonView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventBuy);
}

void SurpriseBallonPurchaseButtonView::Render() {
    // Label and loading sign are switched from the same flag, so exactly one of them is active.
    _price->Object().SetActive(!State->IsLoading);
    _priceLoading->SetActive(State->IsLoading);
    _price->SetText(State->Price);
}

void SurpriseBalloonWindow::SetState(const ViewData& state) {
    _freeTimerView->SetState(state.FreeTimerData);
    _paidTimerView->SetState(state.PurchaseTimerData);
    _freeView->SetState(state.FreeViewData);
    _paidView->SetState(state.PaidViewData);
    _freeButton->SetState(state.FreeButton);
    _freeClaimButton->SetState(state.FreeClaimButton);
    _purchaseClaimButton->SetState(state.PurchaseClaimButton);
    _animationView->SetState(state.AnimationData);
    _purchaseButton->SetState(state.PurchaseButton);
    // All four groups get the same rewards; only their visibility differs.
    for (EventPanelCustomRewardGroup* group :
         {&*_freeRewards, &*_paidRewards, &*_freeClaimRewards, &*_purchaseClaimRewards})
        group->SetState(state.Rewards);
    // What a balloon holds shows beside its button until it is popped, then beside the button that collects it.
    _freeRewards->Object().SetActive(!state.FreeButton.Disabled);
    _freeClaimRewards->Object().SetActive(!state.FreeClaimButton.Disabled);
    // Hidden only when buying is disabled and claiming enabled, which is the state after a
    // purchase. While the price is unknown both buttons are disabled, and the rewards still show.
    _paidRewards->Object().SetActive(!state.PurchaseButton->Disabled || state.PurchaseClaimButton.Disabled);
    _purchaseClaimRewards->Object().SetActive(!state.PurchaseClaimButton.Disabled);
}

// Whatever the target, automation presses the close button, so it neither pops nor buys a balloon.
std::unique_ptr<IAutomationAction> SurpriseBalloonWindow::GetAction(std::string_view) {
    return std::make_unique<PressOnProp>(*_close);
}
