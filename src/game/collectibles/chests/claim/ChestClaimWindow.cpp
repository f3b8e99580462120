/*
 * Passes the parts of the controller's state to the views that draw them, and has the summary
 * cards release their images on close.
 */
#include "game/collectibles/chests/claim/ChestClaimWindow.h"

#include "ui/automation/AutomationActions.h"

REGISTER_COMPONENT(ChestClaimWindow);

void ChestClaimWindow::SetState(const ViewData& state) {
    _screenButton->SetState(state.ScreenButtonData);
    _chestCardReveal->SetState(state.ChestCardRevealData);
    _rewardsGroup->SetState(state.RewardsData);
    _chestRewards->SetState(state.ChestRewardsData);
    _chestRewardsChest->SetState(state.ChestData);
    // The animation comes last, so the views above have their new data before a trigger fires.
    _chestAnimation->SetState(state.ChestAnimationData);
}

void ChestClaimWindow::Close() {
    WiredWindow::Close();
    // The cards give their piece images back.
    for (const auto& card : _rewardsGroup->Elements())
        if (card)
            card->Unload(*this);
}

std::unique_ptr<IAutomationAction> ChestClaimWindow::GetAction(std::string_view target) {
    // The target is not read; automation presses the screen button.
    return std::make_unique<PressOnProp>(_screenButton->Object());
}
