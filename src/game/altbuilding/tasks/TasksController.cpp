/*
 * Runs the window that lists a chapter's tasks and takes payment for them, singly or in bulk.
 * Redraw turns the task list into rows, a reward bar and a bulk offer, all held in one state that
 * goes to the window. A single purchase plays its coins, closes the window and starts the task by
 * way of the story service; a bulk purchase finishes a planned list of tasks silently and then
 * closes. Flags track the coins, the bar and a disappearing row, and the window refuses to close
 * while coins are in flight.
 */
#include "game/altbuilding/tasks/TasksController.h"

#include "commerce/actions/GameAction.h"
#include "commerce/offers/SpecialOfferService.h"
#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/tournament/TournamentService.h"
#include "core/extensions/NumberExtensions.h"
#include "data/configs/ConfigManifestService.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "economy/CurrencySignals.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "events/core/EventState.h"
#include "game/altbuilding/AltBuildingSettings.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/screen/AltBuildingController.h"
#include "game/altbuilding/services/AltControllerLogic.h"
#include "game/altbuilding/services/AltRewardService.h"
#include "game/altbuilding/story/StoryService.h"
#include "game/engagement/ads/buttons/AdController.h"
#include "game/popups/GamePopups.h"
#include "game/tutorial/AltTutorial.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertController.h"
#include "shell/events/IEventQueries.h"
#include "ui/localization/Localization.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

class OutOfCoinsController;

REGISTER_SERVICE(TasksController);
// Neither the back button nor a tap outside closes this window, which leaves closing to
// ClosePopup, where it can be refused.
REGISTER_WINDOW_KIND(Tasks, {.PopupRank = 2, .BackCloses = false, .TapOutsideCloses = false, .HighlightsHeader = true});

namespace {

constexpr int MaxOfferedRows = 4;
constexpr int RowsInShortWindow = 2;
constexpr float PaymentTimeout = 8;

} // namespace

void TasksController::Open(const std::any& parameters) {
    // Without a chapter number the window keeps the chapter it showed last.
    if (const int* chapter = std::any_cast<int>(&parameters))
        _selectedChapterId = *chapter;
    WiredController::Open(parameters);
}

AdButtonView* TasksController::GetAdView() {
    // Null as long as no window is bound, so callers must check.
    return Window ? &WindowAs<TasksWindow>().AdView() : nullptr;
}

void TasksController::OnWindowBound() {
    On("CLOSE", &TasksController::ClosePopup);
    On<std::string>(AdController::EventButtonPressed,
                    [this](const std::string& type) { _adController->AdClicked(type); });
    On(SubTaskItemView::EventPressed, &TasksController::OnSubTaskPressed);
    On(SubTaskItemView::EventAnimationDone, &TasksController::OnTaskAnimationDone);
    On(PriceButtonWithText::ClickEvent, &TasksController::OnCompletedAllTasks);
    _signal->Subscribe<ApplicationPausingSignal>(this, &TasksController::OnPause);
    // The bar calls this when its animation ends, and ShowPayment waits for it.
    _state.RewardProgressBarViewData->Callback = [this] { _progressBarAnimInProgress = false; };
}

void TasksController::OnOpen() {
    _signal->Fire<TasksControllerOpenedSignal>();
    // Comes before Redraw, so that the rows already include tasks that this call makes available.
    CheckOnOpen();
    Redraw();
}

std::unique_ptr<IAutomationAction> TasksController::Automate(IAutomationStrategy& strategy) {
    return WindowAs<TasksWindow>().GetActionFor(_taskService->GetFirstAffordableTask().get());
}

void TasksController::CheckOnOpen() {
    _tutorial->TryHandleOpenTasksTutorials();
    _chapterService->EnsureTasksAndTryCompleteChapter(_selectedChapterId);
}

void TasksController::Redraw() {
    SetTaskAnimation(false);
    const AltTaskList tasks = _taskService->GetChapterTasks(_selectedChapterId);
    _state.SubTasks.clear();
    for (const auto& task : tasks) {
        // The flag is taken down before the check for an empty list, so every done task loses it
        // even though only one row disappears. With three such tasks, the first one that yields a
        // row is shown and the others never replay.
        if (task->Status == TaskStatus::Done && std::exchange(task->AnimDisappearShown, false) &&
            _state.SubTasks.empty())
            AddSubtask(*task, true, false);
    }
    for (int offered = 0; const auto& task : tasks) {
        // Tasks past the fourth are not added and keep their offer flag unset, so they still get
        // their entrance when a place becomes free.
        if (task->Status == TaskStatus::Offered && offered++ < MaxOfferedRows)
            AddSubtask(*task, false, !std::exchange(task->AnimOfferShown, true));
    }
    // Needs the finished row list, because it reports an empty one in an unfinished chapter.
    UpdateTaskRewardBonusBar();
    UpdateCompleteAllOffer();
    // Takes back the flag that ShowPayment raised, so a redraw does not ask for the coins again.
    _state.TasksAnimationViewData->AnimateCoins = false;
    _state.ShowNoTasksText = _state.SubTasks.empty();
    // A disappearing row counts here: one of those and two offered make three, so the window
    // starts tall and shrinks once the row is gone.
    _state.Tall = _state.SubTasks.size() > RowsInShortWindow;
    // Read after UpdateCompleteAllOffer, which decides whether the offer takes up space.
    _state.BonusHeight = !_state.CompleteAllData.Disabled;
    SetState(_state);
}

void TasksController::AddSubtask(const AltTaskData& task, bool animateDisappear, bool animateOffer) {
    const auto config = _taskService->GetTaskConfig(task.Address);
    if (!config)
        return Log::Error("No config for subtask {} !", task.Address.ToString());
    const std::optional<int64_t> price = _taskService->GetTokenCost(task.Address);
    // A task without a price gets no row, and nothing is logged.
    if (!price)
        return;
    // Raised only when the row is sure to be added, since it is the row's finished event that
    // lowers it again.
    if (animateDisappear)
        SetTaskAnimation(true);
    _state.SubTasks.push_back({.Title = Localize(config->Name),
                               .Description = config->Description,
                               .Price = NumberExtensions::PrettyString(*price),
                               .SubtaskAddress = config->Address,
                               .IconData = config->Icon,
                               .AnimateDisappear = animateDisappear,
                               .AnimateOffer = animateOffer,
                               .ShowIcoCleaningJob = config->Type == TaskType::Clean,
                               .TaskStatus = task.Status});
}

void TasksController::UpdateTaskRewardBonusBar() {
    const int total = _taskService->GetChapterTaskCount(_selectedChapterId);
    const int finished = _taskService->GetNumChapterTasksFinished(_selectedChapterId);
    _state.RewardProgressBarViewData->Fill(*_rewardService, _selectedChapterId, finished, total);
    // An unfinished chapter with no rows leaves the player nothing to do, so it is reported.
    if (finished != total && _state.SubTasks.empty())
        _events->Enqueue("out-of-task-error", "Offered 0 tasks and chapter not completed");
}

void TasksController::UpdateCompleteAllOffer() {
    const int tickets = _manifest->InGroup("board_game") ? _settings->MinNumTicketsForCompleteAllBoardGameGroup
                                                         : _settings->MinNumTicketsForCompleteAll;
    const AltTaskService::BuildAllData plan = PlanCompleteAll();
    CompleteAllTasksViewData& offer = _state.CompleteAllData;
    // The offer needs both enough tickets and enough tasks in the plan. If the minimum is 3 tasks,
    // a plan for 2 disables it.
    offer.Disabled = offer.ButtonDataA.Disabled = _currency->GetCount(CurrencyType::Tickets) < tickets ||
                                                  std::ssize(plan.Tasks) < _settings->MinNumTasksForCompleteAll;
    offer.ButtonDataA.Cost = plan.TotalPrice;
    offer.ButtonDataA.ButtonText = Localize("FinishXTasks", plan.Tasks.size());
}

void TasksController::SetTaskAnimation(bool animating) {
    // The signal goes out only on a change, so repeated calls with the same value are silent.
    if (std::exchange(_taskAnimationInProgress, animating) != animating)
        _signal->Fire(TaskControllerAnimationStateChangedSignal{animating});
}

void TasksController::OnTaskAnimationDone() {
    SetTaskAnimation(false);
    // With the row gone, the chapter may be complete or new tasks may be due, so this runs before
    // the bar is filled again.
    CheckOnOpen();
    UpdateTaskRewardBonusBar();
    // Counts by status, which leaves out the done row that is still in the list.
    const auto offered = std::ranges::count(_state.SubTasks, TaskStatus::Offered, &SubTaskItemViewData::TaskStatus);
    if (offered > RowsInShortWindow)
        return;
    WindowAs<TasksWindow>().AnimateShrink(_state.BonusHeight);
    // The row that disappeared was the only one, so the text for an empty list takes its place.
    if (offered == 0) {
        _state.ShowNoTasksText = true;
        _state.SubTasks.clear();
        SetState(_state);
    }
}

/// A payment is not given up here: it goes on where it stood.
void TasksController::OnPause(const ApplicationPausingSignal& signal) {
    // An absence counts as brief only when its length is known and under two seconds; exactly two
    // seconds does not.
    const bool wasBrief = signal.SinceLastPause && *signal.SinceLastPause < TimeSpan::FromSeconds(2);
    // After a longer absence the row's finished event may not come, and the flag must not stay up
    // waiting for it.
    if (IsOpen() && !signal.Pausing && !wasBrief)
        _taskAnimationInProgress = false;
}

void TasksController::ClosePopup() {
    // Closing is ignored while a payment plays, because the task is started or finished only after
    // it. The purchase routines call Dismiss themselves at that point.
    if (!_coinAnimationInProgress)
        Dismiss();
}

// The row is taken by value, since it is still needed after the coins have played and a reference
// might not last that long.
Async<> TasksController::OnSubTaskPressed(SubTaskItemViewData row) {
    if (IsBusy())
        co_return;
    // Checked at the press, as funds or the task's status may have changed since the row was
    // drawn.
    if (const AltTaskCompletion completion = _taskService->CanCompleteTask(row.SubtaskAddress); !completion)
        co_return OnCannotComplete(row.SubtaskAddress, completion);
    _logic->FakePayForSubtask(row.SubtaskAddress);
    _taskService->SetPlayAnim(row.SubtaskAddress);
    co_await ShowPayment({.Coins = 3, .Gap = 0.07f, .Flight = 0.26f}, row.Position, 1);
    DoTask(row.SubtaskAddress);
}

void TasksController::OnCannotComplete(const TaskAddress& task, const AltTaskCompletion& completion) {
    // Only a lack of funds is shown to the player; other reasons are just logged.
    if (completion.State != AltTaskCompletion::Error::NotEnoughCurrency)
        return Log::Error("TasksController::CanCompleteSubtask:Something is wrong with subtask {} err={}",
                          task.ToString(), ToString(completion.State));
    // An available offer replaces the alert, so the player sees one or the other.
    if (_offers->CheckIfHaveOutOfPopupOffer().second)
        return _orchestrator->Open<OutOfCoinsController>(GameAction::Spinner::Coin());
    // Only the first missing currency is named, and an empty list falls back to None.
    const CurrencyType missing = completion.MissingFunds.empty() ? CurrencyType::None : completion.MissingFunds[0].Type;
    _alerts->ShowAlert(Localize("NotEnoughCurrencyToComplete", ToString(missing)), AlertType::Error);
}

Async<> TasksController::ShowPayment(CoinTrail trail, Vec2 destination, int tasks) {
    // Both flags go up before the animations start, so that the bar's callback cannot come first
    // and be overwritten.
    _coinAnimationInProgress = _progressBarAnimInProgress = true;
    TrailingAnimationViewData& coins = *_state.TasksAnimationViewData;
    coins.AnimateCoins = true;
    coins.DestinationPosition = destination;
    coins.NumCoins = trail.Coins;
    coins.DelayBetweenCoins = trail.Gap;
    coins.DurationForSingleCoin = trail.Flight;
    // Invoked once all the fields are set, so the view never reads a half-filled trail.
    coins.Dirtied.Invoke();
    // The tasks are not finished yet, so the bar starts at the current count and runs ahead by
    // those being paid for.
    _state.RewardProgressBarViewData->Raise(_taskService->GetNumChapterTasksFinished(_selectedChapterId), tasks,
                                            _taskService->GetChapterTaskCount(_selectedChapterId));

    // Counts from the start of the payment, not from the end of the coins. Without it, a bar that
    // never reports back would hold the window open for good.
    const Tween timeout = Tween(this).AppendInterval(PaymentTimeout);
    co_await Delay(coins.Duration());
    // Whichever lasts longer decides: the bar alone takes 0.75 + 1 = 1.75 seconds before any
    // punch, so short coin trails still wait for it.
    co_await WaitUntil([this, timeout] { return !_progressBarAnimInProgress || !timeout.IsActive(); });
    timeout.Kill();
    _coinAnimationInProgress = _progressBarAnimInProgress = false;
}

void TasksController::DoTask(const TaskAddress& task) {
    _tutorial->TryHandleDoTaskTutorials();
    Dismiss();
    // The task starts through the callback handed to the story service. The lambda copies the
    // address, because the reference may be gone by the time it runs.
    _storyService->TryQueueStory(task, TriggerType::Pre, true, [this, task] { _taskService->StartTask(task); });
}

/// A chapter's last task is always left for the player.
AltTaskService::BuildAllData TasksController::PlanCompleteAll() const {
    const int unfinished = _taskService->GetNumChapterSubtasksUnfinished(_selectedChapterId);
    // With 5 tasks unfinished and a limit of 10 the plan may take 4; with a single one left the
    // result is 0 and the plan stays empty.
    const int maxTasks = std::min(_settings->MaxNumTasksForCompleteAll, unfinished - 1);
    if (maxTasks <= 0)
        return {};
    return _taskService->GetBuildAllData(_selectedChapterId, _currency->GetCount(CurrencyType::BuildToken), maxTasks);
}

Async<> TasksController::OnCompletedAllTasks(PriceButtonWithTextViewData button) {
    if (IsBusy())
        co_return;
    // Planned afresh at the press and then kept across the wait, so the tasks finished are the
    // ones whose price was taken. Only button type 0 has a plan.
    const AltTaskService::BuildAllData plan = button.Type == 0 ? PlanCompleteAll() : AltTaskService::BuildAllData();
    const int count = static_cast<int>(plan.Tasks.size());
    // The event reads the first task, which an empty plan does not have.
    if (count > 0) {
        _events->Enqueue("alt-tasks-build-all", Json::Object({{"type", "tasks"},
                                                              {"from_task", plan.Tasks.front()->Address.ToString()},
                                                              {"from_chapter", _selectedChapterId},
                                                              {"num_tasks", count},
                                                              {"cost", plan.TotalPrice}}));
        _building->SwitchTab(0, false);
    }
    _logic->FakePayForSubtask(plan.TotalPrice);
    // The bar moves by the whole plan at once, while the number of coins stays at six.
    co_await ShowPayment({.Coins = 6, .Gap = 0.15f, .Flight = 0.9f}, button.Position, count);
    MassFinishTasks(plan.Tasks);
    Dismiss();
}

void TasksController::MassFinishTasks(const AltTaskList& tasks) {
    // Fame changes are held back during the loop, so that listeners get one signal at the end
    // instead of one for each task.
    _signal->Fire(IgnoreFameAmountChangedSignal{true});
    int runningChapter = -1;
    for (const auto& task : tasks) {
        const int chapter = task->Address.LocationAddress.Chapter;
        if (chapter != runningChapter) {
            // Once the list moves on to another chapter, the one before it must be completed and
            // finished before the next is created and unlocked.
            if (_chapterService->CompleteChapter(runningChapter, true) &&
                _chapterService->TryFinishChapter(runningChapter, true)) {
                _chapterService->CreateNextChapter(chapter);
                _chapterService->UnlockChapter(chapter, true);
            }
            // The chapter's tasks must exist before the first of them is completed below.
            _taskService->EnsureTasks(chapter);
        }
        if (const auto config = _taskService->GetTaskConfig(task->Address)) {
            // A task without a config is skipped, and does not make its chapter the running one.
            FinishSilently(*config);
            runningChapter = chapter;
        }
    }
    // Offers what these tasks have made possible, or the room would ask for "previous tasks" that are done.
    _taskService->EnsureTasks(runningChapter);
    // Comes after the loop, where each task has gone through its real payment, so the provisional
    // deduction is no longer needed.
    _logic->CancelFakeBuildTokens();
    _popups->TryShowUnclaimedTaskBonusRewards();
    // Silent tasks move no event on one by one: the travel events take one gain for each chapter's tasks.
    std::vector<int> gains;
    for (size_t index = 0; index < tasks.size(); ++index) {
        // Only neighbours are compared: chapters 3, 3, 4 give gains of 2 and 1, but 3, 4, 3 would
        // give three gains of 1. The list must therefore be grouped by chapter.
        const bool sameChapter = index > 0 && tasks[index]->Address.LocationAddress.Chapter ==
                                                  tasks[index - 1]->Address.LocationAddress.Chapter;
        if (sameChapter)
            ++gains.back();
        else
            gains.push_back(1);
    }
    std::vector<std::shared_ptr<EventState>> travel;
    // The query also fills the list, and is skipped when there is no gain to pass on.
    if (!gains.empty() && _eventQueries->GetActiveTravelEvents(travel)) {
        for (const auto& state : travel)
            _eventQueries->SegmentedProgressEvent(state->Type, gains);
    }
    // Lifted before the combined fame signal below, which would otherwise fall under the hold as
    // well.
    _signal->Fire(IgnoreFameAmountChangedSignal{false});
    _signal->Fire(FameAmountChangedSignal{.LevelChanged = false});
    _signal->Fire<MassFinishTasksSignal>();
}

void TasksController::FinishSilently(const AltTaskConfig& config) {
    const TaskAddress& task = config.Address;
    // Completed first, so that the tournaments, the decoration and the reward all deal with a task
    // that is already done.
    _taskService->CompleteTask(task, true);
    _taskService->SetPlayAnim(task);
    // Both kinds of tournament are told about each task, so a plan of 4 counts as 4 in either.
    _tournaments->SubtaskCompleted();
    _realtimeTournaments->SubtaskCompleted();
    // Names the task only while its decoration changes, and is reset straight after so that later
    // changes are not put down to it.
    _taskService->CurrentlySettingUp = task;
    _chapterService->ChangeDecoration(task, config.DecorSetup.OptionStart, false, false, true);
    _taskService->CurrentlySettingUp.reset();
    // The real charge is made task by task, whereas the press showed the plan's total in one step.
    _taskService->TryPayForSubtask(task);
    _taskService->TryGiveSubtaskReward(task);
}
