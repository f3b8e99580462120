/*
 * Writes the state's two amounts into labels and shows the multiplier piece only when active.
 */
#include "commerce/purchases/PurchaseRewardView.h"

#include "engine/ui/Label.h"

REGISTER_COMPONENT(PurchaseRewardView);

void PurchaseRewardView::Render() {
    _finalPrice->SetText(State.RewardText);
    _multiplication->SetText(State.BaseReward);
    _multiplier->SetActive(State.MultiplierActive);
}
