#pragma once

#include "game/altbuilding/services/AltTaskService.h"
#include "game/altbuilding/tasks/TasksWindow.h"
#include "ui/windows/WiredController.h"

class AlertController;
class AltBuildingController;
class AltControllerLogic;
class AltRewardService;
class AltTutorial;
class IEventQueries;
class GamePopups;
class SpecialOfferService;
class StoryService;
class UiOrchestrator;
struct ApplicationPausingSignal;

/// Lists a chapter's offered tasks, and takes the player's tokens for one of them, or for many.
/// A press only shows the price as gone: a task is paid when it completes.
class TasksController final : public WiredController<TasksWindowViewData> {
public:
    /// Takes the chapter's id.
    void Open(const std::any& parameters) override;
    /// None while the window is not bound.
    AdButtonView* GetAdView();
    /// False while a finished task's row is leaving.
    bool IsScreenValid() const { return !_taskAnimationInProgress; }

private:
    struct CoinTrail {
        int Coins;
        float Gap;
        float Flight;
    };

    UiBlueprintType BlueprintType() const override { return UiBlueprintType::Tasks; }
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override { SetTaskAnimation(false); }
    bool CanAutomate(IAutomationStrategy& strategy) override { return IsOpen(); }
    std::unique_ptr<IAutomationAction> Automate(IAutomationStrategy& strategy) override;

    void CheckOnOpen();
    void Redraw();
    void AddSubtask(const AltTaskData& task, bool animateDisappear, bool animateOffer);
    void UpdateTaskRewardBonusBar();
    void UpdateCompleteAllOffer();
    void SetTaskAnimation(bool animating);
    void OnTaskAnimationDone();
    void OnPause(const ApplicationPausingSignal& signal);
    void ClosePopup();

    bool IsBusy() const { return _taskAnimationInProgress || _coinAnimationInProgress; }
    Async<> OnSubTaskPressed(SubTaskItemViewData row);
    void OnCannotComplete(const TaskAddress& task, const AltTaskCompletion& completion);
    /// Flies the coins and raises the bar. Should the bar never report back, it ends all the same.
    Async<> ShowPayment(CoinTrail trail, Vec2 destination, int tasks);
    void DoTask(const TaskAddress& task);

    AltTaskService::BuildAllData PlanCompleteAll() const;
    Async<> OnCompletedAllTasks(PriceButtonWithTextViewData button);
    void MassFinishTasks(const AltTaskList& tasks);
    void FinishSilently(const AltTaskConfig& config);

    Inject<AltTaskService> _taskService;
    Inject<class AdController> _adController;
    Inject<ChapterService> _chapterService;
    Inject<AltRewardService> _rewardService;
    Inject<StoryService> _storyService;
    Inject<AltBuildingController> _building;
    Inject<AltControllerLogic> _logic;
    Inject<PlayerCurrencyService> _currency;
    Inject<AltBuildingSettings> _settings;
    Inject<ConfigManifestService> _manifest;
    Inject<AlertController> _alerts;
    Inject<GamePopups> _popups;
    Inject<AltTutorial> _tutorial;
    Inject<IEventQueries> _eventQueries;
    Inject<SpecialOfferService> _offers;
    Inject<UiOrchestrator> _orchestrator;
    Inject<class TournamentService> _tournaments;
    Inject<class RealtimeTournamentService> _realtimeTournaments;

    int _selectedChapterId = -1;
    /// From a press until its tasks are handed on.
    bool _coinAnimationInProgress = false;
    bool _progressBarAnimInProgress = false;
    bool _taskAnimationInProgress = false;
    TasksWindowViewData _state;
};
