/*
 * Shows a returning player's reward either as a list or as a pair, and lets automation collect it.
 */
#include "economy/returning/ReturningRewardWindow.h"

#include "core/extensions/NumberExtensions.h"
#include "economy/returning/ReturningRewardController.h"
#include "engine/ui/Label.h"
#include "ui/automation/AutomationActions.h"

REGISTER_COMPONENT(ReturningRewardWindow);
REGISTER_COMPONENT(ReturningRewardItem);

// The chosen view gets the data; the other is just switched off and keeps its old state.
void ReturningRewardWindow::SetState(const ViewData& state) {
    (state.ListMode ? _list : _pair)->SetState(state.ItemData);
    (state.ListMode ? _pair : _list)->SetActive(false);
}

// The target is ignored: any name yields a press on the collect control.
std::unique_ptr<IAutomationAction> ReturningRewardWindow::GetAction(std::string_view target) {
    return std::make_unique<PressOnProp>(*_collect);
}

void ReturningRewardItem::Render() {
    _amount->SetText("+" + NumberExtensions::PrettyString(State.Amount));
}
