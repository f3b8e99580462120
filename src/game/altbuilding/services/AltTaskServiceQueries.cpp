/*
 * Answers questions about tasks without changing any, by joining a chapter's saved tasks, the
 * table rows and the player's currency counts. The saved side starts at GetChapterTasks, whose
 * result is then filtered, counted or walked; the lists are copies, but the records in them are
 * the saved ones, so writing to a record changes the player's data. List order carries meaning:
 * the price walks spend tokens from the front, and the current and next tasks are found by
 * position. A chapter the player does not have appears as an empty list, which is why some answers
 * test for the chapter as well.
 */
#include "data/Library.h"
#include "economy/PlayerCurrencyService.h"
#include "game/altbuilding/AltBuildingSettings.h"
#include "game/altbuilding/config/AltDynamicConfigs.h"
#include "game/altbuilding/services/AltTaskService.h"

#include <algorithm>

namespace {

bool IsDoneTask(const std::shared_ptr<AltTaskData>& task) {
    return task->Status == TaskStatus::Done;
}

bool IsOfferedTask(const std::shared_ptr<AltTaskData>& task) {
    return task->Status == TaskStatus::Offered;
}

// Filters its own copy, so a list that a caller passes by name stays whole. The items that are
// kept stay in order, on which the price walks depend.
template <class List, class Predicate>
List KeptIf(List items, Predicate keep) {
    std::erase_if(items, std::not_fn(keep));
    return items;
}

AltTaskList TasksWithin(AltTaskList tasks, LocationAddress location) {
    return KeptIf(std::move(tasks), [&](const auto& task) { return task->Address.LocationAddress == location; });
}

int LengthOf(const auto& items) {
    return static_cast<int>(items.size());
}

} // namespace

AltTaskList AltTaskService::GetChapterTasks(int chapter) const {
    const auto saved = _chapterService->GetChapter(chapter);
    return saved ? saved->Tasks : AltTaskList();
}

AltTaskList AltTaskService::GetTasks(LocationAddress location) const {
    return TasksWithin(GetChapterTasks(location.Chapter), location);
}

// Every status but Done counts as left, so tasks that are not offered yet are in the list too.
AltTaskList AltTaskService::GetChapterTasksUnfinished(int chapter) const {
    return KeptIf(GetChapterTasks(chapter), std::not_fn(IsDoneTask));
}

AltTaskList AltTaskService::GetChapterTasksFinished(int chapter) const {
    return KeptIf(GetChapterTasks(chapter), IsDoneTask);
}

int AltTaskService::GetChapterTaskCount(int chapter) const {
    return LengthOf(GetChapterTasks(chapter));
}

int AltTaskService::GetNumChapterSubtasksUnfinished(int chapter) const {
    return LengthOf(GetChapterTasksUnfinished(chapter));
}

int AltTaskService::GetNumChapterTasksFinished(int chapter) const {
    return LengthOf(GetChapterTasksFinished(chapter));
}

int AltTaskService::GetNumChapterSubtasksAvailable(int chapter) const {
    return LengthOf(KeptIf(GetChapterTasks(chapter), IsOfferedTask));
}

bool AltTaskService::HaveUnseenSubTasks(int chapter) const {
    return std::ranges::any_of(GetChapterTasks(chapter),
                               [](const auto& task) { return IsOfferedTask(task) && !task->AnimOfferShown; });
}

// Without the unlock test, a chapter the player does not have would count as finished, because its
// task list is empty. An unlocked chapter with no tasks does count as finished.
bool AltTaskService::AreAllTasksFinished(int chapter) const {
    return _chapterService->IsChapterUnlocked(chapter) && GetChapterTasksUnfinished(chapter).empty();
}

// With `ignoreSelf` the given task may still be left, but no other; without it one unfinished task
// is enough for a no.
bool AltTaskService::AreAllTasksFinished(const TaskAddress& task, bool ignoreSelf) const {
    const int chapter = task.LocationAddress.Chapter;
    return _chapterService->IsChapterUnlocked(chapter) &&
           std::ranges::all_of(GetChapterTasksUnfinished(chapter),
                               [&](const auto& left) { return ignoreSelf && left->Address == task; });
}

bool AltTaskService::AnyActive(LocationAddress location) const {
    // A non-empty list proves that the chapter is saved, so the pointer in the second test is not
    // null. Swapping the two tests would dereference null for a chapter the player does not have.
    return !GetTasks(location).empty() &&
           _chapterService->GetChapter(location.Chapter)->Status == ChapterStatus::Available;
}

bool AltTaskService::IsSubTaskComplete(const TaskAddress& task) const {
    const auto saved = GetTask(task);
    return saved && IsDoneTask(saved);
}

bool AltTaskService::IsSubTaskBroken(const TaskAddress& task) const {
    const auto saved = GetTask(task);
    return saved && saved->Damaged;
}

std::optional<int> AltTaskService::GetCurrentTaskId(int chapter) const {
    if (!_chapterService->IsChapterUnlocked(chapter))
        return std::nullopt;
    // This start value is the answer for an unlocked chapter without tasks. The location is set
    // before the status is tested, so when all tasks are done the last location remains.
    int location = 1;
    for (const auto& task : GetChapterTasks(chapter)) {
        location = task->Address.LocationAddress.Location;
        if (!IsDoneTask(task))
            break;
    }
    return location;
}

std::optional<TaskAddress> AltTaskService::GetLatestTaskForChapter(int chapter) const {
    std::optional<TaskAddress> latest;
    // The first task is taken whatever its status, then each done task replaces it. Done, Done,
    // Offered gives the second task; Offered, None gives the first.
    for (const auto& task : GetChapterTasks(chapter))
        if (!latest || IsDoneTask(task))
            latest = task->Address;
    return latest;
}

AltTaskConfigs AltTaskService::GetChapterNonCleaningTaskConfigs(int chapter) const {
    return KeptIf(GetChapterTaskConfigs(chapter), [](const auto& row) { return row->Type != TaskType::Clean; });
}

int AltTaskService::GetNumConfigSubtasksInChapter(int chapter) const {
    return LengthOf(GetChapterTaskConfigs(chapter));
}

int AltTaskService::GetNumConfigSubtasksInTask(LocationAddress location) const {
    return LengthOf(_chapterService->GetTaskConfigs(location));
}

int AltTaskService::GetNumSubtasksFinishedForTask(LocationAddress location) const {
    // An empty optional compares as less than any number, so without an unlocked chapter this is
    // false. In a past chapter each saved task counts as finished, even if its status is not Done
    // or its row is gone.
    const bool isPast = _chapterService->GetLatestUnlockedChapterId() > location.Chapter;
    return LengthOf(KeptIf(GetTasks(location), [&](const auto& task) {
        return isPast || (IsDoneTask(task) && GetTaskConfig(task->Address));
    }));
}

std::optional<TaskAddress> AltTaskService::GetFirstSubtask(int chapter) const {
    const AltTaskConfigs rows = GetChapterTaskConfigs(chapter);
    return rows.empty() ? std::nullopt : std::optional(rows.front()->Address);
}

std::optional<TaskAddress> AltTaskService::GetNextSubtask(const TaskAddress& task) const {
    const AltTaskConfigs rows = GetChapterTaskConfigs(task.LocationAddress.Chapter);
    const auto row = std::ranges::find(rows, task, &AltTaskConfig::Address);
    // The distance to the end is 0 when the task has no row and 1 when it is the last row, so this
    // one test covers both cases before `row[1]` is read.
    return rows.end() - row > 1 ? std::optional(row[1]->Address) : std::nullopt;
}

bool AltTaskService::DoesTaskHaveDecorButton(const TaskAddress& task) const {
    const auto row = GetTaskConfig(task);
    // Both ends of the option range are included, so 1 to 1 is a single option with nothing to
    // choose, while 1 to 2 gives a button.
    return row && (row->Type == TaskType::Clean || row->DecorSetup.OptionEnd > row->DecorSetup.OptionStart);
}

// Just a requirement that is saved and not done holds a task back. A task without a row, without a
// requirement, or whose requirement is not among the saved tasks passes.
bool AltTaskService::IsTaskRequirementMet(const TaskAddress& task) const {
    const auto row = GetTaskConfig(task);
    const auto required = row && row->HasRequirement() ? GetTask(row->Requirement) : nullptr;
    return !required || IsDoneTask(required);
}

// The name is given whether or not the required task is done; ask IsTaskRequirementMet for that.
std::optional<std::string> AltTaskService::TryGetRequirementTaskName(const TaskAddress& task) const {
    const auto row = GetTaskConfig(task);
    const auto required =
        row && row->HasRequirement() && GetTask(row->Requirement) ? GetTaskConfig(row->Requirement) : nullptr;
    return required ? std::optional(required->Name) : std::nullopt;
}

bool AltTaskService::AreAllTasksWithSameOrderCompleted(const TaskAddress& task, bool ignoreSelf) const {
    const int chapter = task.LocationAddress.Chapter;
    const auto row = GetTaskConfig(task);
    // Without saved tasks nothing would be left and the group would look complete, hence the count
    // test. Tasks left without a row have no order to compare and do not block.
    return row && GetChapterTaskCount(chapter) > 0 &&
           std::ranges::none_of(GetChapterTasksUnfinished(chapter), [&](const auto& left) {
               const auto other = GetTaskConfig(left->Address);
               return other && other->Order == row->Order && !(ignoreSelf && left->Address == task);
           });
}

int64_t AltTaskService::Tokens() const {
    return _currency->GetCount(CurrencyType::BuildToken);
}

// Weighs the whole price, while AffordablePrefix and IsTaskPurchasable add up the build tokens
// alone. A task without a row has no price and cannot be afforded.
bool AltTaskService::CanAfford(const TaskAddress& task) const {
    const auto cost = GetTaskCost(task);
    return cost && _currency->Missing({*cost}).empty();
}

int AltTaskService::OrderOf(const AltTaskData& task) const {
    const auto row = GetTaskConfig(task.Address);
    return row ? row->Order : 0;
}

// Spends the tokens from the front and stops at the first task that is too dear, even if a later
// one is cheaper. With 10 tokens and prices 4, 5, 1 and 1 it takes three tasks, as 6, 1 and 0 are
// left. With prices 4, 7 and 1 it takes one.
AltTaskList AltTaskService::AffordablePrefix(const AltTaskList& tasks, int64_t tokens) const {
    AltTaskList affordable;
    for (const auto& task : tasks) {
        const auto cost = GetTokenCost(task->Address);
        // An empty price never compares as greater, so a task without a row is passed over here
        // and does not end the walk.
        if (cost > tokens)
            break;
        if (cost) {
            tokens -= *cost;
            affordable.push_back(task);
        }
    }
    return affordable;
}

int AltTaskService::HaveAffordableTasks(int chapter) const {
    return LengthOf(AffordablePrefix(KeptIf(GetChapterTasks(chapter), IsOfferedTask), Tokens()));
}

int AltTaskService::HaveAffordableTasks(int chapter, int location) const {
    // The location filter must come after the walk, because tasks at other locations use up tokens
    // too.
    return LengthOf(TasksWithin(AffordablePrefix(GetChapterTasks(chapter), Tokens()), {chapter, location}));
}

bool AltTaskService::IsTaskPurchasable(const TaskAddress& task) const {
    const AltTaskList tasks = GetChapterTasks(task.LocationAddress.Chapter);
    int64_t price = 0;
    // Done tasks cost nothing here. With 7 tokens, a done task of 4 and two tasks left at 3 and 4,
    // the second of them needs 7 and is purchasable. An address that is not in the list is held to
    // the price of everything left.
    for (const auto& each : tasks) {
        if (!IsDoneTask(each))
            price += GetTokenCost(each->Address).value_or(0);
        if (each->Address == task)
            break;
    }
    return !tasks.empty() && Tokens() >= price;
}

bool AltTaskService::IsTaskAvailable(const TaskAddress& task) const {
    const auto saved = GetTask(task);
    // A done task stays available while its decoration can be changed, but the unfinished tasks
    // before it must still be affordable.
    return saved && (IsOfferedTask(saved) || (IsDoneTask(saved) && DoesTaskHaveDecorButton(task))) &&
           IsTaskPurchasable(task);
}

std::shared_ptr<AltTaskData> AltTaskService::GetFirstAffordableTask() const {
    // Each offer is held against the full wallet, so one that is too dear is skipped and does not
    // hide a later, cheaper one. Chapter 0 stands for none, as in
    // ChapterService::GetCurrentChapter.
    for (const auto& task : GetChapterTasks(_chapterService->GetLastUnlockedChapter().value_or(0)))
        if (IsOfferedTask(task) && CanAfford(task->Address))
            return task;
    return nullptr;
}

bool AltTaskService::CanAffordNextTaskOrGroup() const {
    bool seenOffer = false;
    std::optional<int> nextGroup;
    for (const auto& task : GetChapterTasksUnfinished(_chapterService->GetLastUnlockedChapter().value_or(0))) {
        seenOffer |= IsOfferedTask(task);
        // Until an offered task turns up, the first task left names the group, and the tasks
        // sharing its order count as next. With orders 3, 3 and 4 left and none offered, the two
        // of order 3 are tried. Once an offer has been seen, offered tasks alone count.
        if (!seenOffer && !nextGroup)
            nextGroup = OrderOf(*task);
        const bool isNext = IsOfferedTask(task) || (!seenOffer && nextGroup == OrderOf(*task));
        if (isNext && CanAfford(task->Address))
            return true;
    }
    return false;
}

float AltTaskService::GetMultipleTaskCostMultiplier() const {
    const auto config = _library->Get<DynamicConfig>();
    // The setting is a percentage on top: 20 gives 1.2. Without a config the multiplier is 1.
    return config ? static_cast<float>(config->Get(DynamicConfigKeys::MultipleTaskCost)) / 100 + 1 : 1;
}

int AltTaskService::GetTaskNotificationCount(int chapter) const {
    const AltTaskList left = GetChapterTasksUnfinished(chapter);
    const int affordable = LengthOf(AffordablePrefix(left, Tokens()));
    // Too few tickets or too few affordable tasks for completing many at once leave the plain
    // count of affordable offers. The first walk also takes tasks that are not offered yet, so the
    // two numbers can differ.
    if (_currency->GetCount(CurrencyType::Tickets) < _settings->MinNumTicketsForCompleteAll ||
        affordable < _settings->MinNumTasksForCompleteAll)
        return HaveAffordableTasks(chapter);
    // One task fewer than are left is the ceiling: with 4 left, all affordable, and a maximum of
    // 5, the answer is 3. The outer maximum keeps it from going below 0.
    return std::max(0, std::min({affordable, _settings->MaxNumTasksForCompleteAll, LengthOf(left) - 1}));
}

AltTaskService::BuildAllData AltTaskService::GetBuildAllData(int chapterId, int64_t budgetTokens, int maxTasks) const {
    BuildAllData plan;
    if (!_chapterService->IsChapterAvailable(chapterId))
        return plan;
    // Walks the rows and not the saved tasks, since the chapter may not be saved yet. With a
    // budget of 10 and prices 4, 5 and 3 the plan holds two tasks for 9, because the third would
    // make 12.
    for (const auto& row : GetChapterTaskConfigs(chapterId)) {
        const auto saved = GetTask(row->Address);
        if (saved && IsDoneTask(saved))
            continue;
        // The address comes from a row, so there is a price to dereference.
        const int64_t price = *GetTokenCost(row->Address);
        if (plan.TotalPrice + price > budgetTokens)
            break;
        plan.TotalPrice += price;
        plan.Tasks.push_back(saved ? saved : std::make_shared<AltTaskData>(row->Address));
        if (LengthOf(plan.Tasks) == maxTasks)
            break;
    }
    return plan;
}

std::shared_ptr<AltTaskConfig> AltTaskService::TryGetNextTaskConfig() const {
    int64_t tokens = Tokens();
    for (const auto& task : GetChapterTasksUnfinished(_chapterService->GetLatestUnlockedChapterId().value_or(0))) {
        // The tokens are tested before this task's price is taken off. With 5 tokens and prices 3,
        // 2 and 4 they run 5, 2, 0, so the third task is returned; null means that tokens remain
        // past the last one.
        const auto cost = GetTokenCost(task->Address);
        if (cost && tokens < 1)
            return GetTaskConfig(task->Address);
        tokens -= cost.value_or(0);
    }
    return nullptr;
}

std::shared_ptr<AltTaskConfig> AltTaskService::TryGetCurrentTaskConfig() const {
    constexpr int LastChapterLookedAt = 25;
    int chapter = _chapterService->GetLatestUnlockedChapterId().value_or(0);
    AltTaskConfigs rows;
    for (const auto& task : GetChapterTasksUnfinished(chapter))
        if (const auto row = GetTaskConfig(task->Address))
            rows.push_back(row);

    // Whole chapters are passed at one token a task.
    int64_t tokens = Tokens();
    // With 12 tokens, 5 tasks left here and 10 rows in the next chapter, 7 tokens reach that
    // chapter and the loop ends. Cleaning tasks count in the present chapter but not in later
    // ones.
    while (tokens > LengthOf(rows)) {
        tokens -= LengthOf(rows);
        rows = GetChapterNonCleaningTaskConfigs(++chapter);
        // Chapters without rows take no tokens, so this limit is what ends the loop when the table
        // runs out. It is tested after the rows are fetched, so the last chapter reached is still
        // searched below.
        if (chapter >= LastChapterLookedAt)
            break;
    }
    // Here the real prices apply: 7 tokens at 3 a task run 4, 1, -2, so the third row is returned.
    // Null means that there are no rows or that tokens outlast them.
    for (const auto& row : rows)
        if ((tokens -= *GetTokenCost(row->Address)) <= 0)
            return row;
    return nullptr;
}
