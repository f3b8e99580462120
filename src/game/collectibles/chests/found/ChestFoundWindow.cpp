/*
 * Hands the found chest's state to its title, pictures and button, and lets automation press that
 * button.
 */
#include "game/collectibles/chests/found/ChestFoundWindow.h"

#include "ui/automation/AutomationActions.h"

REGISTER_COMPONENT(ChestFoundWindow);

void ChestFoundWindow::SetState(const ViewData& state) {
    _title->SetState(state.TitleData);
    _chestTopImage->SetState(state.ChestTopImageData);
    _chestBotImage->SetState(state.ChestBotImageData);
    _chestOpenImage->SetState(state.ChestOpenImageData);
    _claimButton->SetState(state.ClaimButtonData);
}

std::unique_ptr<IAutomationAction> ChestFoundWindow::GetAction(std::string_view target) {
    // The target is not read, since the claim button is what automation presses here.
    return std::make_unique<PressOnProp>(_claimButton->Object());
}
