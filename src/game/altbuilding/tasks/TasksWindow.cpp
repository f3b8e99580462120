/*
 * Passes the pieces of one view state to the child views that draw them, and picks the object that
 * automation presses. The shrink drives the resizer alone, outside the state, so the next full
 * state sets the size anew.
 */
#include "game/altbuilding/tasks/TasksWindow.h"

#include "game/altbuilding/tasks/TasksController.h"
#include "game/engagement/ads/buttons/AdButtonViews.h"
#include "ui/automation/AutomationActions.h"

REGISTER_COMPONENT(TasksWindow);

void TasksWindow::SetState(const ViewData& state) {
    _progress->SetState(state.RewardProgressBarViewData);
    _subTasks->SetState(state.SubTasks);
    _resizer->SetState(std::make_shared<SimpleUiResizerViewData>(state.Tall, state.BonusHeight));
    _trail->SetState(state.TasksAnimationViewData);
    _noTasksText->SetActive(state.ShowNoTasksText);
    _damagedText->SetActive(state.ShowDamagedText);
    _completeAll->SetState(state.CompleteAllData);
}

void TasksWindow::AnimateShrink(bool bonusHeightOn) {
    _resizer->SetState(std::make_shared<SimpleUiResizerViewData>(SimpleUiResizerViewData{
        .BonusHeight = bonusHeightOn, .Animate = true, .AnimationDelay = 0.21f, .AnimationLength = 0.21f}));
}

std::unique_ptr<IAutomationAction> TasksWindow::GetActionFor(const AltTaskData* task) {
    if (!task)
        return std::make_unique<PressOnProp>(*_close);
    for (const Ref<UIViewBase>& view : _subTasks->Elements()) {
        // Rows are matched by task address, not by position, so their order does not matter.
        if (const auto& row = static_cast<SubTaskItemView&>(*view); row.State.SubtaskAddress == task->Address)
            return std::make_unique<PressOnProp>(row.PayButton());
    }
    // A task without a row on show leads to an idle step, not to a press on something else.
    return std::make_unique<IdleAction>();
}
