#pragma once

#include "data/configs/DynamicConfig.h"
#include "game/altbuilding/config/AltDynamicConfigs.h"
#include "game/altbuilding/services/AltTaskCompletion.h"
#include "game/altbuilding/services/ChapterService.h"
#include "shell/footer/FooterSources.h"

class CurrencyTweens;
class FameService;
class PlayerCurrencyService;
class SonderTelemetryService;
struct AltBuildingSettings;

/// Offers, prices, pays for and completes the tasks, and answers the screens' questions about them.
/// Without a profile, a chapter or a row, every answer is empty and nothing changes.
class AltTaskService final : public Owner, public IInitializable, public ITaskSectionNews {
public:
    struct BuildAllData {
        AltTaskList Tasks;
        int64_t TotalPrice = 0;
    };

    struct PlayerProgress {
        int LatestChapter = 1;
        int LastCompletedOrder = 0;
    };

    /// The task whose decoration is being chosen or applied.
    std::optional<TaskAddress> CurrentlySettingUp;

    void Initialize() override;

    std::shared_ptr<AltTaskData> GetTask(const TaskAddress& task) const;
    std::shared_ptr<AltTaskConfig> GetTaskConfig(const TaskAddress& task) const;
    std::shared_ptr<AltLocationConfig> GetTaskConfig(LocationAddress location) const;
    std::vector<std::shared_ptr<AltLocationConfig>> GetTaskConfigForChapter(int chapter) const;
    /// The chapter's task rows, in table order.
    AltTaskConfigs GetChapterTaskConfigs(int chapter) const;
    /// The server's price, or else the row's. Nothing for a task without a row.
    std::optional<std::vector<PlayerCurrency>> GetTaskCost(const TaskAddress& task) const;
    /// The build tokens in that price.
    std::optional<int64_t> GetTokenCost(const TaskAddress& task) const;
    std::optional<int> GetNumTicketsForTask(const TaskAddress& task) const;

    /// Creates the chapter's tasks, or offers those whose requirement is now done.
    void EnsureTasks(int chapterId);
    bool AddTask(const TaskAddress& task);
    /// Completes the task, unless it has options: then whoever takes the choice calls `TryCompleteTask`.
    void StartTask(TaskAddress task);
    AltTaskCompletion CanCompleteTask(const TaskAddress& task) const;
    AltTaskCompletion TryCompleteTask(TaskAddress task);
    // Its steps, for completing many tasks at once. They check nothing.
    bool TryPayForSubtask(const TaskAddress& task);
    bool TryGiveSubtaskReward(const TaskAddress& task);
    void CompleteTask(TaskAddress task, bool silent = false);

    void SetPlayAnim(const TaskAddress& task);
    bool IsTaskInProgress(const TaskAddress& task) const { return CurrentlySettingUp == task; }
    void DebugCurrentlySettingUp(const TaskAddress& task) { CurrentlySettingUp = task; }

    // The saved tasks, in their order.
    AltTaskList GetChapterTasks(int chapter) const;
    AltTaskList GetTasks(LocationAddress location) const;
    AltTaskList GetChapterTasksUnfinished(int chapter) const;
    AltTaskList GetChapterTasksFinished(int chapter) const;
    int GetChapterTaskCount(int chapter) const;
    int GetNumChapterSubtasksUnfinished(int chapter) const;
    int GetNumChapterTasksFinished(int chapter) const;
    int GetNumChapterSubtasksAvailable(int chapter) const;
    bool HaveUnseenSubTasks(int chapter) const;
    bool AreAllTasksFinished(int chapter) const;
    bool AreAllTasksFinished(const TaskAddress& task, bool ignoreSelf) const;
    bool AnyActive(LocationAddress location) const;
    bool IsSubTaskComplete(const TaskAddress& task) const;
    bool IsSubTaskBroken(const TaskAddress& task) const;
    /// The location of the first task that is left, or else of the last.
    std::optional<int> GetCurrentTaskId(int chapter) const;
    /// The last task that is done, or else the first.
    std::optional<TaskAddress> GetLatestTaskForChapter(int chapter) const;

    // The rows.
    bool ChapterHasTasks(int chapter) const { return GetNumConfigSubtasksInChapter(chapter) > 0; }
    AltTaskConfigs GetChapterNonCleaningTaskConfigs(int chapter) const;
    int GetNumConfigSubtasksInChapter(int chapter) const;
    int GetNumConfigSubtasksInTask(LocationAddress location) const;
    int GetNumSubtasksFinishedForTask(LocationAddress location) const;
    std::optional<TaskAddress> GetFirstSubtask(int chapter) const;
    std::optional<TaskAddress> GetNextSubtask(const TaskAddress& task) const;
    bool DoesTaskHaveDecorButton(const TaskAddress& task) const;

    bool IsTaskRequirementMet(const TaskAddress& task) const;
    /// A text key.
    std::optional<std::string> TryGetRequirementTaskName(const TaskAddress& task) const;
    bool AreAllTasksWithSameOrderCompleted(const TaskAddress& task, bool ignoreSelf) const;

    /// How many of the offered tasks the tokens pay for, taken in order.
    int HaveAffordableTasks(int chapter) const;
    /// How many of the location's tasks lie among those of the chapter, done or not, that the tokens pay for.
    int HaveAffordableTasks(int chapter, int location) const;
    /// The tokens pay for every task that is left up to this one.
    bool IsTaskPurchasable(const TaskAddress& task) const;
    bool IsTaskAvailable(const TaskAddress& task) const;
    std::shared_ptr<AltTaskData> GetFirstAffordableTask() const;
    bool CanAffordNextTaskOrGroup() const;
    float GetMultipleTaskCostMultiplier() const;
    /// The number on the tasks button.
    int GetTaskNotificationCount(int chapter) const;
    std::optional<News> LatestChapterNews() const override;
    bool HasTaskWork() const override;
    /// The next tasks that fit a budget. Those of a chapter that the player does not have yet are new, unsaved records.
    BuildAllData GetBuildAllData(int chapterId, int64_t budgetTokens, int maxTasks) const;
    /// The first task for which no token is left.
    std::shared_ptr<AltTaskConfig> TryGetNextTaskConfig() const;
    /// The task that the last of the player's tokens will pay for, even in a later chapter.
    std::shared_ptr<AltTaskConfig> TryGetCurrentTaskConfig() const;

    /// Brings the saved tasks in line with a changed table.
    void ValidateAllTasks(int latestChapterId);
    PlayerProgress GetPlayerChapterProgress(const Chapter& chapter) const;
    void ValidateChapterTasks(PlayerProgress progress, Chapter& chapter) const;
    void ResortChapterTasks(Chapter& chapter) const;

    AltTaskConfigs GetAllTasksForDebug() const;
    static int GetDefaultOptionForUncompletingTasks(TaskType type) { return type == TaskType::Clean ? 1 : 0; }
    void DebugEnsureTasks();
    void DebugUncompleteTask(TaskAddress task, int uncompletedOption, bool silent);

private:
    void OnLoadCompleted();
    const AltTaskCostConfig* GetTaskDynamicConfig(int id) const;
    void HandleEmptyChapterData();
    void CreateTasks(Chapter& chapter);
    void OfferTasks(const Chapter& chapter);
    void GiveTicketsForTask(const TaskAddress& task);
    void CheckVillageLevel();
    void IncreaseCompletedSubtasks(bool up);

    int64_t Tokens() const;
    bool CanAfford(const TaskAddress& task) const;
    /// The leading tasks that `tokens` pay for.
    AltTaskList AffordablePrefix(const AltTaskList& tasks, int64_t tokens) const;
    /// 0 for a task without a row.
    int OrderOf(const AltTaskData& task) const;

    Inject<PlayerCurrencyService> _currency;
    Inject<Library> _library;
    Inject<SignalBus> _signal;
    Inject<ChapterService> _chapterService;
    Inject<FameService> _fameService;
    Inject<AltBuildingSettings> _settings;
    Inject<EventQueue> _eventQueue;
    Inject<SonderTelemetryService> _attribution;
    Inject<CurrencyTweens> _currencyTweens;

    std::vector<AltTaskCostConfig> _taskDynamicConfigs;
};
