/*
 * Runs a building task from offer to completion. EnsureTasks creates a chapter's task records or
 * offers those whose requirement is met, StartTask opens a task, and TryCompleteTask checks, pays,
 * rewards and marks it done. Static rows come from the library, progress lives in the shared
 * records of the player's chapter, and costs sent by dynamic config take precedence over the rows.
 * CurrentlySettingUp holds the task that is being decorated and is cleared on completion.
 */
#include "game/altbuilding/services/AltTaskService.h"

#include "data/GameStats.h"
#include "data/Library.h"
#include "data/profile/Upgrades.h"
#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "economy/telemetry/EventQueueEvents.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "game/altbuilding/AltBuildingSettings.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/config/AltDynamicConfigs.h"
#include "game/altbuilding/fame/FameService.h"
#include "net/attribution/SonderTelemetryService.h"
#include "net/telemetry/EventQueue.h"

#include <algorithm>

struct LoadCompletedSignal;

REGISTER_SERVICE(AltTaskService, ITaskSectionNews);

void AltTaskService::Initialize() {
    _signal->Subscribe<LoadCompletedSignal>(this, &AltTaskService::OnLoadCompleted);
}

void AltTaskService::OnLoadCompleted() {
    if (GetAllTasksForDebug().empty())
        _eventQueue->Enqueue("out-of-task-error", "Games started with 0 tasks");
    const auto config = _library->Get<DynamicConfig>();
    // Replaced as a whole on each load; without a dynamic config the list is emptied and the
    // library's costs apply.
    _taskDynamicConfigs = config ? config->Get(DynamicConfigKeys::AltTaskCosts) : std::vector<AltTaskCostConfig>();
}

// Returns the chapter's own record, not a copy, so a change to its Status is a change to the
// player's progress.
std::shared_ptr<AltTaskData> AltTaskService::GetTask(const TaskAddress& task) const {
    const auto chapter = _chapterService->GetChapter(task.LocationAddress.Chapter);
    return chapter ? AltTaskExtensionMethods::GetByKey(chapter->Tasks, task) : nullptr;
}

std::shared_ptr<AltTaskConfig> AltTaskService::GetTaskConfig(const TaskAddress& task) const {
    return _library->Get<AltTaskConfig, TaskAddress>(task);
}

std::shared_ptr<AltLocationConfig> AltTaskService::GetTaskConfig(LocationAddress location) const {
    return _library->Get<AltLocationConfig, LocationAddress>(location);
}

std::vector<std::shared_ptr<AltLocationConfig>> AltTaskService::GetTaskConfigForChapter(int chapter) const {
    auto rows = _library->GetAll<AltLocationConfig, LocationAddress>().ToList();
    std::erase_if(rows, [&](const auto& row) { return row->Address.Chapter != chapter; });
    return rows;
}

AltTaskConfigs AltTaskService::GetAllTasksForDebug() const {
    return _library->GetAll<AltTaskConfig, TaskAddress>().ToList();
}

AltTaskConfigs AltTaskService::GetChapterTaskConfigs(int chapter) const {
    AltTaskConfigs rows = GetAllTasksForDebug();
    std::erase_if(rows, [&](const auto& row) { return row->Address.LocationAddress.Chapter != chapter; });
    return rows;
}

// The pointer leads into _taskDynamicConfigs and is valid only until the next load replaces that
// list, so use it at once and don't store it.
const AltTaskCostConfig* AltTaskService::GetTaskDynamicConfig(int id) const {
    const auto found = std::ranges::find(_taskDynamicConfigs, id, &AltTaskCostConfig::ID);
    return found != _taskDynamicConfigs.end() ? &*found : nullptr;
}

std::optional<std::vector<PlayerCurrency>> AltTaskService::GetTaskCost(const TaskAddress& task) const {
    const auto row = GetTaskConfig(task);
    if (!row)
        return std::nullopt;
    const AltTaskCostConfig* fromServer = GetTaskDynamicConfig(row->ID);
    // A cost from the dynamic config replaces the row's whole list with its single entry.
    return fromServer ? std::vector{fromServer->Cost} : row->Cost;
}

std::optional<int64_t> AltTaskService::GetTokenCost(const TaskAddress& task) const {
    const auto cost = GetTaskCost(task);
    // Empty means an unknown task; a known task that costs no build tokens gives 0.
    return cost ? std::optional(QuickCurrencyCollection{*cost}.GetCount(CurrencyType::BuildToken)) : std::nullopt;
}

std::optional<int> AltTaskService::GetNumTicketsForTask(const TaskAddress& task) const {
    const auto row = GetTaskConfig(task);
    if (!row)
        return std::nullopt;
    // Zero tickets in the dynamic config count as not set, and the settings decide instead.
    if (const AltTaskCostConfig* fromServer = GetTaskDynamicConfig(row->ID); fromServer && fromServer->Tickets != 0)
        return fromServer->Tickets;
    const std::vector<int>& tickets = _settings->TicketsForTask;
    // Chapters count from 1, and those past the end of the list use its last entry. With {5, 8,
    // 10}, chapter 2 gives index 1 and 8 tickets, chapter 7 gives index 2 and 10. An empty list
    // gives index -1 and no value.
    const int index = std::min(task.LocationAddress.Chapter, static_cast<int>(tickets.size())) - 1;
    return index >= 0 ? std::optional(tickets[index]) : std::nullopt;
}

void AltTaskService::EnsureTasks(int chapterId) {
    const auto data = _chapterService->GetPlayerData();
    // Player data without a single chapter is repaired first, so that the lookup below has a
    // chance to find one.
    if (data && data->Chapters.Count() == 0)
        HandleEmptyChapterData();
    const auto chapter = _chapterService->GetChapter(chapterId);
    if (!chapter)
        return;
    if (chapter->Tasks.empty())
        CreateTasks(*chapter);
    else
        OfferTasks(*chapter);
    _signal->Fire<TasksEnsuredSignal>();
}

void AltTaskService::CreateTasks(Chapter& chapter) {
    for (const auto& row : GetChapterTaskConfigs(chapter.ChapterId)) {
        // A task without a requirement can be done right away. The others start as None and wait
        // for OfferTasks to raise them.
        chapter.Tasks.push_back(
            std::make_shared<AltTaskData>(row->Address, GetDefaultOptionForUncompletingTasks(row->Type),
                                          row->HasRequirement() ? TaskStatus::None : TaskStatus::Offered));
        _signal->Fire(TaskOfferedSignal{row->Address});
    }
}

void AltTaskService::OfferTasks(const Chapter& chapter) {
    for (const auto& task : GetChapterTasksUnfinished(chapter.ChapterId)) {
        const auto row = GetTaskConfig(task->Address);
        // A task whose row is gone from the library keeps its status.
        if (row && (!row->HasRequirement() || IsSubTaskComplete(row->Requirement))) {
            task->Status = TaskStatus::Offered;
            _signal->Fire(TaskOfferedSignal{task->Address});
        }
    }
}

void AltTaskService::HandleEmptyChapterData() {
    Log::Error("ERROR! Something was wrong with AltPlayerData Chapter Data, Report this!");
    const auto rows = _chapterService->GetAllChapterConfig();
    // Each step runs only if the one before it succeeded, so a chapter that could not be created
    // is not unlocked.
    const bool created = !rows.empty() && _chapterService->CreateNextChapter(rows.front()->ChapterId) &&
                         _chapterService->UnlockChapter(rows.front()->ChapterId);
    if (created)
        Log::Info("Created fresh chapter");
    // Reported whether or not the repair worked; "created" tells which. The player data is known
    // to exist, because EnsureTasks checks it before calling.
    _eventQueue->Enqueue("alt-chapter-empty-error",
                         Json::Object({{"before", 0},
                                       {"after", _chapterService->GetPlayerData()->Chapters.Count()},
                                       {"chaptersConfig", static_cast<int>(rows.size())},
                                       {"tasksConfig", static_cast<int>(_taskDynamicConfigs.size())},
                                       {"created", created},
                                       {"validated", false}}));
}

bool AltTaskService::AddTask(const TaskAddress& task) {
    const auto chapter = _chapterService->GetChapter(task.LocationAddress.Chapter);
    // An existing record is left alone, so adding a task twice does not reset its progress.
    if (!chapter || GetTask(task))
        return false;
    chapter->Tasks.push_back(std::make_shared<AltTaskData>(task, 0, TaskStatus::Offered));
    _signal->Fire(TaskOfferedSignal{task});
    return true;
}

// Takes the address by value, since CurrentlySettingUp is reset along the way and a reference into
// it would not survive that.
void AltTaskService::StartTask(TaskAddress task) {
    const auto row = GetTaskConfig(task);
    if (!row)
        return;
    // With a choice to make, the task stays open as CurrentlySettingUp and this method does not
    // complete it.
    if (row->DecorSetup.OffersChoice()) {
        CurrentlySettingUp = task;
        _signal->Fire(TaskStartedSignal{task, row});
        return;
    }
    _signal->Fire(TaskStartedSignal{task, row});
    CurrentlySettingUp = task;
    // Without a choice, the first option is applied and completion is tried at once.
    _chapterService->ChangeDecoration(task, row->DecorSetup.OptionStart);
    TryCompleteTask(task);
    // CompleteTask has cleared this already if it ran; the line matters when completion was
    // refused, for instance for lack of currency.
    CurrentlySettingUp.reset();
}

// Only reads, so it can be asked at any time. The checks go from chapter to record to status to
// cost, and the first that fails names the error; the cost and the missing funds are filled in
// only by the last.
AltTaskCompletion AltTaskService::CanCompleteTask(const TaskAddress& task) const {
    using enum AltTaskCompletion::Error;
    if (!_chapterService->IsChapterUnlocked(task.LocationAddress.Chapter))
        return {Other};
    const auto saved = GetTask(task);
    if (!saved)
        return {NoSuchTask};
    if (saved->Status != TaskStatus::Offered)
        return {saved->Status == TaskStatus::Done ? AlreadyCompleted : NotOffered};
    const auto cost = GetTaskCost(task);
    if (!cost)
        return {Other};
    if (auto missing = _currency->Missing({*cost}); !missing.empty())
        return {NotEnoughCurrency, *cost, std::move(missing)};
    return {Success};
}

AltTaskCompletion AltTaskService::TryCompleteTask(TaskAddress task) {
    const AltTaskCompletion verdict = CanCompleteTask(task);
    if (verdict) {
        // The order matters: listeners hear of the completion while the task is still open,
        // payment comes before reward, and the chapter is checked last, when this task already
        // counts as done.
        _signal->Fire(TaskCompletingSignal{task});
        TryPayForSubtask(task);
        TryGiveSubtaskReward(task);
        CompleteTask(task);
        _chapterService->EnsureTasksAndTryCompleteChapter(task.LocationAddress.Chapter);
    }
    return verdict;
}

bool AltTaskService::TryPayForSubtask(const TaskAddress& task) {
    const auto cost = GetTaskCost(task);
    if (!cost || !_chapterService->GetPlayerData())
        return false;
    // GetTokenCost reads the same cost that was found above, so it has a value here.
    _currency->TryWithdraw({CurrencyOperationContext::BuySubtask(), PlayerCurrency::BuildToken(*GetTokenCost(task))});
    // Drops a price that was shown as spent in advance, so the counter follows the real balance
    // again.
    _currencyTweens->ResetValues(CurrencyType::BuildToken);

    const auto [chapter, location] = task.LocationAddress;
    const EventQueueEvents::AltTaskCompletion event{chapter, location, task.Task.Value(), *cost};
    _eventQueue->Enqueue("alt-task-completed", EventQueueEvents::Text(event));
    _attribution->Log("tasks_completed");
    return true;
}

// The result tells whether a deposit from the row's Reward list was attempted. Tickets are given
// either way and don't affect it.
bool AltTaskService::TryGiveSubtaskReward(const TaskAddress& task) {
    const auto row = GetTaskConfig(task);
    if (!row)
        return false;
    bool attempted = false;
    for (const PlayerCurrency& reward : row->Reward) {
        // Fame is left out while its badge is not active; other rewards are unaffected.
        if (reward.Type != CurrencyType::Fame || _fameService->IsFameBadgeActive()) {
            _currency->TryDeposit(reward, CurrencyOperationContext::SubtaskCompleted());
            attempted = true;
        }
    }
    GiveTicketsForTask(task);
    return attempted;
}

void AltTaskService::GiveTicketsForTask(const TaskAddress& task) {
    if (const auto tickets = GetNumTicketsForTask(task)) {
        _currency->TryDeposit(CurrencyType::Tickets, *tickets, CurrencyOperationContext::SubtaskCompleted());
        // Tickets determine the village level, so it is checked right after they change.
        CheckVillageLevel();
    }
}

void AltTaskService::CheckVillageLevel() {
    constexpr int TicketsPerLevel = 25;
    constexpr int StartingUnitLevel = 2;
    const auto upgrades = _library->Get<Upgrades>();
    if (!upgrades)
        return;
    // Integer division: 60 tickets make level 2, and level 3 needs 75.
    const int level = static_cast<int>(_currency->GetCount(CurrencyType::Tickets)) / TicketsPerLevel;
    // The level only rises. Spending tickets does not lower it.
    if (upgrades->VillageLevel < level) {
        upgrades->VillageLevel = level;
        _signal->Fire<VillageLevelIncreasedSignal>();
        _eventQueue->Enqueue("village-completed");
    }
    // Runs on each check, not just on a new level, and lifts units that are still at 0.
    for (UnitState& unit : upgrades->Units)
        if (unit.Level == 0)
            unit.Level = StartingUnitLevel;
}

void AltTaskService::CompleteTask(TaskAddress task, bool silent) {
    const auto saved = GetTask(task);
    // A second call for the same task ends here, which keeps the statistics and the achievement
    // from counting it twice.
    if (!saved || saved->Status == TaskStatus::Done)
        return;
    saved->Status = TaskStatus::Done;
    IncreaseCompletedSubtasks(true);
    // A silent completion still counts in the statistics and the achievement; only
    // TaskCompletedSignal is withheld, and with it whatever listens to that signal.
    if (!silent)
        _signal->Fire(TaskCompletedSignal{task});
    CurrentlySettingUp.reset();
}

// Counting down corrects the statistic alone; the achievement's progress is not taken back.
void AltTaskService::IncreaseCompletedSubtasks(bool up) {
    if (const auto stats = _library->Get<GameStats>())
        stats->AltBuildingTasksCompleted += up ? 1 : -1;
    if (up)
        _signal->Fire(IncrementAchievementSignal{AchievementType::Build, 1});
}

void AltTaskService::SetPlayAnim(const TaskAddress& task) {
    if (const auto saved = GetTask(task))
        saved->AnimDisappearShown = true;
}

std::optional<ITaskSectionNews::News> AltTaskService::LatestChapterNews() const {
    const std::optional<int> chapter = _chapterService->GetLatestUnlockedChapterId();
    if (!chapter)
        return std::nullopt;
    return News{.Unseen = HaveUnseenSubTasks(*chapter), .Count = GetTaskNotificationCount(*chapter)};
}

bool AltTaskService::HasTaskWork() const {
    const std::optional<int> chapter = _chapterService->GetLastUnlockedChapter();
    // There is work if a task can be paid for, or if all tasks of the chapter are finished, as
    // with 12 of 12, even when nothing is affordable.
    return chapter &&
           (GetFirstAffordableTask() || GetNumChapterTasksFinished(*chapter) >= GetChapterTaskCount(*chapter));
}
