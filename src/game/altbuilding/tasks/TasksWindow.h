#pragma once

#include "game/altbuilding/tasks/ChapterProgressViews.h"
#include "game/altbuilding/tasks/CompleteAllTasks.h"
#include "game/altbuilding/tasks/TaskViews.h"
#include "game/altbuilding/tasks/TrailingAnimationView.h"
#include "ui/layout/SizingViews.h"
#include "ui/windows/WiredWindow.h"

struct TasksWindowViewData {
    std::shared_ptr<ChapterPopoutProgressViewData> RewardProgressBarViewData =
        std::make_shared<ChapterPopoutProgressViewData>();
    std::vector<SubTaskItemViewData> SubTasks;
    /// More than two rows.
    bool Tall = false;
    /// Room for the offer to complete all.
    bool BonusHeight = false;
    std::shared_ptr<TrailingAnimationViewData> TasksAnimationViewData = std::make_shared<TrailingAnimationViewData>();
    bool ShowNoTasksText = false;
    bool ShowDamagedText = false;
    CompleteAllTasksViewData CompleteAllData{.ButtonDataB{.Type = 1, .Disabled = true}, .Disabled = true};
};

class AdButtonView;

class TasksWindow final : public WiredWindow<class TasksController, TasksWindowViewData> {
public:
    void AnimateShrink(bool bonusHeightOn);
    /// Presses the task's row; without a task, the close button.
    std::unique_ptr<IAutomationAction> GetActionFor(const AltTaskData* task);
    /// The button of a video, whose state the ad controller gives it.
    AdButtonView& AdView() const { return *_adView; }

private:
    void SetState(const ViewData& state) override;

    Child<ChapterPopoutProgressView> _progress;
    Child<SubTasksView> _subTasks;
    Child<SimpleUiResizer> _resizer;
    Child<TrailingAnimationView> _trail;
    Child<SceneObject> _noTasksText{"NoTasks"};
    Child<SceneObject> _damagedText{"Damaged"};
    Child<CompleteAllTasks> _completeAll;
    Child<SceneObject> _close{"Close"};
    Child<AdButtonView> _adView{"AdButton"};
};
