/*
 * Brings saved tasks back in step with the table and holds the debug methods that force task
 * states. ValidateAllTasks reads the player's progress once, then for each saved chapter drops
 * tasks without a row, adds tasks for new rows, and last sorts the list and settles statuses and
 * options. The progress has to be read first, as added tasks would alter what that walk finds. All
 * changes go straight into the player's saved records.
 */
#include "economy/PlayerCurrencyService.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/services/AltTaskService.h"

#include <algorithm>

namespace {

// Status and option change together. For a cleaning task option 0 goes with done, while
// GetDefaultOptionForUncompletingTasks gives 1 to one that is not; other types get their first
// option.
void MarkAsDone(AltTaskData& task, const AltTaskConfig& row) {
    task.Status = TaskStatus::Done;
    task.Option = row.Type == TaskType::Clean ? 0 : row.DecorSetup.OptionStart;
}

/// For a row that has come into the table behind all the player's tasks, or with `inserted` among them.
AltTaskData TaskForNewRow(const AltTaskConfig& row, AltTaskService::PlayerProgress progress, bool inserted) {
    AltTaskData task{row.Address, AltTaskService::GetDefaultOptionForUncompletingTasks(row.Type)};
    // With progress at chapter 3, order 4, a row put among the tasks of chapter 3 becomes done at
    // order 2 and offered at order 5. A row added at the end is offered just for order 1. In a
    // past chapter both kinds become done, except an inserted row of type None, which is only
    // logged.
    const bool inPastChapter = row.Address.LocationAddress.Chapter < progress.LatestChapter;
    if (inserted && row.Type == TaskType::None)
        Log::Error("Unknown type [{}, add it to switch statement", ToString(row.Type));
    else if (inPastChapter || (inserted && row.Order < progress.LastCompletedOrder))
        MarkAsDone(task, row);
    else if (row.Order == (inserted ? progress.LastCompletedOrder + 1 : 1))
        task.Status = TaskStatus::Offered;
    return task;
}

} // namespace

void AltTaskService::ValidateAllTasks(int latestChapterId) {
    const auto data = _chapterService->GetPlayerData();
    if (!data)
        return;
    const auto latest = data->Chapters.GetByKey(latestChapterId);
    // If the player does not have that chapter, progress is chapter 1 with order 0, so an inserted
    // row of order 1 is offered.
    const PlayerProgress progress = latest ? GetPlayerChapterProgress(*latest) : PlayerProgress();
    for (const auto& chapter : data->Chapters) {
        ValidateChapterTasks(progress, *chapter);
        ResortChapterTasks(*chapter);
    }
}

AltTaskService::PlayerProgress AltTaskService::GetPlayerChapterProgress(const Chapter& chapter) const {
    int order = 0;
    for (const auto& task : chapter.Tasks) {
        const auto row = GetTaskConfig(task->Address);
        if (!row)
            continue;
        // The first offer ends the walk, with the order before it as the completed one: orders 1,
        // 2 and an offered 3 give 2. The maximum keeps an offer of a lower order from pulling the
        // result back.
        if (task->Status == TaskStatus::Offered)
            return {chapter.ChapterId, std::max(order, row->Order - 1)};
        // Without any offer the last task counts as completed itself, so orders 1, 2 and 3 give 3.
        order = task == chapter.Tasks.back() ? row->Order : row->Order - 1;
    }
    return {chapter.ChapterId, order};
}

void AltTaskService::ValidateChapterTasks(PlayerProgress progress, Chapter& chapter) const {
    AltTaskList& tasks = chapter.Tasks;
    // Must run before the loop, which reads each task's row below without a null test.
    std::erase_if(tasks, [this](const auto& task) { return !GetTaskConfig(task->Address); });
    for (const auto& row : GetChapterTaskConfigs(chapter.ChapterId)) {
        if (AltTaskExtensionMethods::GetByKey(tasks, row->Address))
            continue;
        // Finds the place by ID: among 1, 2 and 4, row 3 goes before 4 and counts as inserted,
        // while row 5 goes to the end and does not.
        const auto later =
            std::ranges::find_if(tasks, [&](const auto& task) { return GetTaskConfig(task->Address)->ID > row->ID; });
        tasks.insert(later, std::make_shared<AltTaskData>(TaskForNewRow(*row, progress, later != tasks.end())));
    }
}

void AltTaskService::ResortChapterTasks(Chapter& chapter) const {
    // Tasks without a row sort as 0, to the front, and equal keys keep their order.
    std::ranges::stable_sort(chapter.Tasks, {}, [this](const auto& task) {
        const auto row = GetTaskConfig(task->Address);
        return row ? row->ID : 0;
    });
    int highestDone = -1;
    for (const auto& task : chapter.Tasks)
        if (task->Status == TaskStatus::Done)
            highestDone = std::max(highestDone, OrderOf(*task));

    for (const auto& task : chapter.Tasks) {
        const auto row = GetTaskConfig(task->Address);
        if (!row)
            continue;
        // With orders 1 offered, 2 not offered and 3 done, the second becomes done and the first
        // stays an offer.
        if (task->Status == TaskStatus::None && row->Order < highestDone)
            MarkAsDone(*task, *row);
        const AltDecorSetup& setup = row->DecorSetup;
        // A choice the row no longer has falls back to the first: option 4 in a range of 1 to 3
        // becomes 1.
        if (task->Status == TaskStatus::Done && (task->Option < setup.OptionStart || task->Option > setup.OptionEnd))
            task->Option = setup.OptionStart;
    }
}

void AltTaskService::DebugEnsureTasks() {
    for (const auto& row : _chapterService->GetAllChapterConfig()) {
        const auto chapter = _chapterService->GetChapter(row->ChapterId);
        // Ends at the first chapter the player does not have; later rows are not looked at.
        if (!chapter)
            break;
        const AltTaskList& tasks = chapter->Tasks;
        bool beforeDoneTask = false;
        // Walking from the back shows whether a done task follows. None, Done, None turns the
        // first into an offer and leaves the last alone.
        for (auto task = tasks.rbegin(); task != tasks.rend(); ++task) {
            beforeDoneTask |= (*task)->Status == TaskStatus::Done;
            if (beforeDoneTask && (*task)->Status == TaskStatus::None)
                (*task)->Status = TaskStatus::Offered;
        }
        if (beforeDoneTask || GetNumChapterSubtasksAvailable(row->ChapterId) > 0)
            continue;
        // With nothing done or offered, the leading tasks that share the first task's order are
        // offered together.
        for (auto task = tasks.begin(); task != tasks.end() && OrderOf(**task) == OrderOf(*tasks.front()); ++task)
            (*task)->Status = TaskStatus::Offered;
    }
}

void AltTaskService::DebugUncompleteTask(TaskAddress task, int uncompletedOption, bool silent) {
    const auto saved = GetTask(task);
    if (!saved)
        return;
    // Has to come before the record is reset below, because that wipes the Done status that
    // decides whether tickets are taken back.
    if (const auto tickets = GetNumTicketsForTask(task); tickets && saved->Status == TaskStatus::Done) {
        _currency->TryWithdraw({CurrencyOperationContext::SubtaskCompleted(), PlayerCurrency::Tickets(*tickets)});
        CheckVillageLevel();
    }
    *saved = {.Address = task, .Option = uncompletedOption, .AnimOfferShown = saved->AnimOfferShown};
    IncreaseCompletedSubtasks(false);
    // This is the signal for completing, too; ChapterService answers it by checking whether its
    // last chapter is complete.
    if (!silent)
        _signal->Fire(TaskCompletedSignal{task});
}
