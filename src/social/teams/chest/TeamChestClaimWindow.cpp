/*
 * Passes the controller's title and rewards to their views, and answers every automation target
 * with a press on the collect object.
 */
#include "social/teams/chest/TeamChestClaimWindow.h"

#include "ui/automation/AutomationActions.h"

REGISTER_COMPONENT(TeamChestClaimWindow);

void TeamChestClaimWindow::SetState(const ViewData& state) {
    _title->SetState(state.TitleData);
    _rewards->SetState(state.RewardData);
}

std::unique_ptr<IAutomationAction> TeamChestClaimWindow::GetAction(std::string_view target) {
    return std::make_unique<PressOnProp>(*_collect);
}
