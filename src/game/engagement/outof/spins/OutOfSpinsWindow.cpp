/*
 * Passes the controller's state down to the regular row and the special offer, and sends the buy
 * button's press back up as an event with the row's state. Both halves receive their state each
 * time, including the one that is disabled.
 */
#include "game/engagement/outof/spins/OutOfSpinsWindow.h"

#include "commerce/offers/OfferAutomation.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"
#include "game/engagement/outof/spins/OutOfSpinsController.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(OutOfSpinsWaitTimer);
REGISTER_COMPONENT(OutOfSpinsRegularView);
REGISTER_COMPONENT(OutOfSpinsWindow);

void OutOfSpinsWaitTimer::Render() {
    // The seconds always take two digits: "4:05".
    _text->SetText(Localize("OrWaitForSpins", State.TimeLeft.Minutes(), Format("{:02}", State.TimeLeft.Seconds()),
                            State.SpinsToGain));
}

void OutOfSpinsRegularView::DoSetUp(IUIWindow&) {
    // The state is fetched by a callback at the press, not copied at set-up, when there is no
    // target yet.
    UIViewExtensions::TrySubscribe(_buyButton.Get(), EventBuySpinsButton, [this] { return StateForEvents(); });
}

void OutOfSpinsRegularView::SetState(const ViewData& state) {
    UIView::SetState(state);
    _timerView->SetState(state.TimerData);
    // This timer is optional in the layout and shows the same wait as the first.
    if (_multipliedTimerView)
        _multipliedTimerView->SetState(state.TimerData);
    _rewardView->SetState(state.RewardData);
    _priceGroupView->SetState(state.PriceGroupViewState);
}

void OutOfSpinsWindow::SetState(const ViewData& state) {
    _outOfSpinsRegularView->SetState(state.RegularData);
    _specialOfferView->SetState(state.OfferData);
}

std::unique_ptr<IAutomationAction> OutOfSpinsWindow::GetAction(std::string_view target) {
    return OfferAutomation::GetAction(Object(), target);
}
