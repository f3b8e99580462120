/*
 * Passes each part of the view data to its widget, and offers the complete button to automation.
 */
#include "game/altbuilding/chapters/ChapterCompletedWindow.h"

#include "engine/ui/Label.h"
#include "game/altbuilding/chapters/ChapterCompletedController.h"
#include "ui/automation/AutomationActions.h"

REGISTER_COMPONENT(ChapterCompletedWindow);

void ChapterCompletedWindow::SetState(const ViewData& state) {
    _complete->SetState(state.CompleteButton);
    _fame->SetState(state.FameRewardData);
    _main->SetState(state.MainViewData);
    _background->SetState(state.BackgroundViewData);
    _clear->SetState(state.ClearViewData);
    _rewards->SetState(state.Rewards);
    _title1->SetText(state.TitleText1);
    _title2->SetText(state.TitleText2);
}

// The target is ignored: whatever automation asks for, it gets a press on the complete button,
// which is what leads out of this window.
std::unique_ptr<IAutomationAction> ChapterCompletedWindow::GetAction(std::string_view target) {
    return std::make_unique<PressOnProp>(_complete->Object());
}
