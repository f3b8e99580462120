/*
 * Passes a row's state on to its reward and price views, and gives the button a callback that
 * supplies the row's state for the "BUY" event.
 */
#include "game/engagement/outof/OutOfItemView.h"

#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(OutOfItemView);
REGISTER_COMPONENT(OutOfItemViewGroup);

void OutOfItemView::DoSetUp(IUIWindow&) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventBuy, [this] { return StateForEvents(); });
}

void OutOfItemView::SetState(const ViewData& state) {
    UIView::SetState(state);
    _rewardView->SetState(state.RewardData);
    _priceView->SetState(state.PriceData);
}
