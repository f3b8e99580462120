/*
 * Moves the player's saved chapters through their statuses, from None to Available, Completed and
 * Finished, and keeps the chapter being shown. The table rows say which chapters exist, in what
 * order and whether they are available, while AltTaskService supplies the task counts that decide
 * when one is complete. A full sync sets the current chapter, or opens the first for a new player,
 * and each task signal may complete the last opened one. Opening runs in a fixed order: add the
 * record, unlock it, create its tasks, then show it.
 */
#include "game/altbuilding/services/ChapterService.h"

#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/SyncSignals.h"
#include "data/configs/ConfigManifestService.h"
#include "data/currency/Currencies.h"
#include "economy/signals/IncrementAchievementSignal.h"
#include "economy/telemetry/EventQueueEvents.h"
#include "engine/di/SignalBus.h"
#include "engine/system/Random.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "net/telemetry/EventQueue.h"

#include <algorithm>
#include <ranges>

REGISTER_SERVICE(ChapterService, IChapterProgress);

void ChapterService::Initialize() {
    _signal->Subscribe<TaskCompletedSignal>(this, &ChapterService::SubtaskCompleted);
    _signal->Subscribe<FullSyncAppliedSignal>(this, &ChapterService::SetUpPlayerData);
}

// Runs on each full sync, so a sync also takes the player back to the latest chapter. Without a
// profile the attempt to open the first chapter fails and changes nothing.
void ChapterService::SetUpPlayerData() {
    const auto rows = GetAllChapterConfig();
    if (const auto latest = GetLatestUnlockedChapterId())
        ChangeChapterInternal(*latest);
    else if (!rows.empty())
        OpenChapter(rows.front()->ChapterId);
}

// 0 in the field means that no chapter has been set yet.
std::optional<int> ChapterService::GetCurrentChapter() const {
    return _currentChapter != 0 ? std::optional(_currentChapter) : std::nullopt;
}

ChapterService::ChapterChangeError ChapterService::ChangeChapter(int next) {
    using enum ChapterChangeError;
    if (GetCurrentChapter() == next)
        return AlreadyOnChapter;
    if (!IsChapterAvailable(next))
        return NotAvailable;
    if (!IsChapterUnlocked(next))
        return CanChapterBeUnlocked(next) && OpenChapter(next) ? SuccessUnlocked : CannotUnlock;
    ChangeChapterInternal(next);
    return Success;
}

void ChapterService::ChangeChapterInternal(int next) {
    // Set before the signal, so that a listener asking GetCurrentChapter gets the new one.
    _currentChapter = next;
    _signal->Fire(ChapterSetSignal{next});
}

// UnlockChapter needs the record to exist with status None, and the tasks must be there before
// ChapterSetSignal goes out. ChapterUnlockedSignal is fired before EnsureTasks, so its listeners
// cannot count on the tasks.
bool ChapterService::OpenChapter(int chapterId) {
    if (!CreateNextChapter(chapterId) || !UnlockChapter(chapterId))
        return false;
    _taskService->EnsureTasks(chapterId);
    ChangeChapterInternal(chapterId);
    return true;
}

bool ChapterService::CreateNextChapter(int chapterId) {
    const auto data = GetPlayerData();
    if (!data || !data->Chapters.Add(std::make_shared<Chapter>(Chapter{.ChapterId = chapterId})))
        return false;
    // The wallet is told only once the new record has been added; having no wallet does not make
    // the call fail.
    if (const auto wallet = _library->Get<Currencies>())
        wallet->ChapterCompleted();
    return true;
}

bool ChapterService::HasStatus(int chapterId, ChapterStatus status) const {
    const auto chapter = GetChapter(chapterId);
    return chapter && chapter->Status == status;
}

// The statuses change here alone in this service, and only from the exact status expected. A
// repeated or premature call returns false, so the callers do not fire their signals twice for one
// step.
bool ChapterService::Advance(int chapterId, ChapterStatus from, ChapterStatus to) {
    if (!HasStatus(chapterId, from))
        return false;
    GetChapter(chapterId)->Status = to;
    return true;
}

bool ChapterService::UnlockChapter(int chapterId, bool silent) {
    if (!Advance(chapterId, ChapterStatus::None, ChapterStatus::Available))
        return false;
    if (!silent)
        _signal->Fire(ChapterUnlockedSignal{chapterId});
    return true;
}

bool ChapterService::CompleteChapter(int chapterId, bool silent) {
    if (!Advance(chapterId, ChapterStatus::Available, ChapterStatus::Completed))
        return false;
    // Fired even when `silent` is set, which holds back just the chapter's own signal.
    _signal->Fire(IncrementAchievementSignal{AchievementType::Destination, 1});
    if (!silent)
        _signal->Fire(ChapterCompletedSignal{chapterId});
    return true;
}

bool ChapterService::TryFinishChapter(int chapterId, bool silent) {
    if (!Advance(chapterId, ChapterStatus::Completed, ChapterStatus::Finished))
        return false;
    if (!silent)
        _signal->Fire(ChapterFinishedSignal{chapterId});
    return true;
}

void ChapterService::EnsureTasksAndTryCompleteChapter(int chapterId) {
    using namespace EventQueueEvents;
    // The tasks have to be in place before they are counted. CompleteChapter succeeds once per
    // chapter, so the event is queued once; completing through SubtaskCompleted does not queue it.
    _taskService->EnsureTasks(chapterId);
    if (CanCompleteChapter(chapterId) && CompleteChapter(chapterId))
        _eventQueue->Enqueue("alt-chapter-completed",
                             Text(AltChapterCompletion{chapterId, GetChapterRewards(chapterId)}));
}

// Looks at the last opened chapter only, so finishing a task in an earlier one does not complete
// that one here.
void ChapterService::SubtaskCompleted() {
    if (const auto last = GetLastUnlockedChapter(); last && CanCompleteChapter(*last))
        CompleteChapter(*last);
}

bool ChapterService::IsChapterAvailable(int chapterId) const {
    const auto row = GetChapterConfig(chapterId);
    return row && row->Available;
}

// Unlocked means that a record exists, whatever its status, so this is not the same as being
// Available.
bool ChapterService::IsChapterUnlocked(int chapterId) const {
    return GetChapter(chapterId) != nullptr;
}

bool ChapterService::CanChapterBeUnlocked(int chapterId) const {
    if (IsChapterUnlocked(chapterId) || !IsChapterAvailable(chapterId))
        return false;
    const auto rows = GetAllChapterConfig();
    const auto row = std::ranges::find(rows, chapterId, &AltChapterConfig::ChapterId);
    // The first chapter has no predecessor, and stepping back from the start of the list would be
    // invalid. That chapter is opened by SetUpPlayerData instead.
    if (row == rows.begin())
        return false;
    // The predecessor is the row before it, not the number before it: with rows 1, 2 and 5,
    // chapter 5 waits for 2.
    const int previous = (*std::prev(row))->ChapterId;
    return IsChapterUnlocked(previous) && CanChapterBeCompleted(previous);
}

std::optional<int> ChapterService::GetChapterToUnlock() const {
    // 0 stands for no chapter, so a player without one gets nothing to unlock unless the table has
    // a row 0.
    const std::optional<int> next = GetNextChapterId(GetLatestUnlockedChapterId().value_or(0));
    return next && CanChapterBeUnlocked(*next) && IsChapterAvailable(*next) ? next : std::nullopt;
}

// At least as many done tasks as rows are needed: with 8 rows, 7 fall short while 8 or 9 pass,
// since saved tasks may outnumber the rows. A chapter without rows passes even when it is not
// saved, so callers test its status or record as well.
bool ChapterService::CanChapterBeCompleted(int chapterId) const {
    return _taskService->GetNumChapterTasksFinished(chapterId) >=
           _taskService->GetNumConfigSubtasksInChapter(chapterId);
}

// The status test keeps a chapter that is already completed from passing again.
bool ChapterService::CanCompleteChapter(int chapterId) const {
    return HasStatus(chapterId, ChapterStatus::Available) && CanChapterBeCompleted(chapterId);
}

bool ChapterService::CanFinishChapter(int chapterId) const {
    return HasStatus(chapterId, ChapterStatus::Completed);
}

bool ChapterService::CanFinishAnyChapter() const {
    const auto last = GetLastUnlockedChapter();
    return last && CanFinishChapter(*last);
}

std::shared_ptr<AltPlayerData> ChapterService::GetPlayerData() const {
    const auto profile = _library->Get<ProfileData>();
    return profile ? profile->AltBuildingData : nullptr;
}

std::shared_ptr<Chapter> ChapterService::GetChapter(int chapterId) const {
    const auto data = GetPlayerData();
    return data ? data->Chapters.GetByKey(chapterId) : nullptr;
}

std::optional<int> ChapterService::GetLatestUnlockedChapterId() const {
    return GetLatestUnlockedChapterIdForOthers(GetPlayerData().get());
}

std::optional<int> ChapterService::GetLatestUnlockedChapterIdForOthers(const AltPlayerData* data) const {
    std::optional<int> latest;
    // An empty optional is less than any number, so the first match is taken and then higher ids
    // replace it. A saved chapter without a row is not counted; without data the answer is empty.
    for (const auto& row : GetAllChapterConfig())
        if (data && data->Chapters.Exists(row->ChapterId) && latest < row->ChapterId)
            latest = row->ChapterId;
    return latest;
}

std::optional<int> ChapterService::GetLastUnlockedChapter() const {
    const auto data = GetPlayerData();
    return data ? GetLastUnlockedChapter(*data) : std::nullopt;
}

// Goes by the position in the saved list and skips status None, whereas
// GetLatestUnlockedChapterIdForOthers takes the highest id that has a row, whatever its status.
std::optional<int> ChapterService::GetLastUnlockedChapter(const AltPlayerData& data) {
    for (const auto& chapter : data.Chapters.GetInnerList() | std::views::reverse)
        if (chapter->Status != ChapterStatus::None)
            return chapter->ChapterId;
    return std::nullopt;
}

std::optional<int> ChapterService::GetNextChapterId(int chapterId) const {
    const auto rows = GetAllChapterConfig();
    const auto row = std::ranges::find(rows, chapterId, &AltChapterConfig::ChapterId);
    // The distance is 0 for an unknown chapter and 1 for the last, and neither has a next row to
    // read.
    return rows.end() - row > 1 ? std::optional(row[1]->ChapterId) : std::nullopt;
}

// Rows without tasks are passed over: with chapters 1 to 5 and tasks for 1 to 3 the answer is 3.
// It is never below 1.
int ChapterService::GetMaxChapterId() const {
    int highest = 1;
    for (const auto& row : GetAllChapterConfig())
        if (row->ChapterId > highest && _taskService->ChapterHasTasks(row->ChapterId))
            highest = row->ChapterId;
    return highest;
}

int ChapterService::GetAvailableChapterCount() const {
    return static_cast<int>(std::ranges::count(GetAllChapterConfig(), true, &AltChapterConfig::Available));
}

int ChapterService::GetDoneTaskCount(const AltTaskList& tasks) {
    return static_cast<int>(std::ranges::count(tasks, TaskStatus::Done, &AltTaskData::Status));
}

std::vector<PlayerCurrency> ChapterService::GetChapterRewards(int chapterId) const {
    const auto row = GetChapterConfig(chapterId);
    if (!row)
        return {};
    // The row is shared by every reader of the table, so only the copy is changed.
    std::vector<PlayerCurrency> rewards = row->Reward;
    // Just the type changes and the amount stays, so 50 Energy becomes 50 Rolls for players in the
    // group.
    for (PlayerCurrency& reward : rewards)
        if (reward.Type == CurrencyType::Energy && _configManifestService->InGroup("board_game"))
            reward.Type = CurrencyType::Rolls;
    return rewards;
}

// The order of this list matters to SetUpPlayerData, which opens its first chapter, and to the
// methods that look up the previous or next one.
std::vector<std::shared_ptr<AltChapterConfig>> ChapterService::GetAllChapterConfig() const {
    return _library->GetAll<AltChapterConfig, int>().ToList();
}

std::shared_ptr<AltChapterConfig> ChapterService::GetChapterConfig(int chapterId) const {
    return _library->Get<AltChapterConfig, int>(chapterId);
}

AltTaskConfigs ChapterService::GetTaskConfigs(LocationAddress location) const {
    AltTaskConfigs rows = _taskService->GetChapterTaskConfigs(location.Chapter);
    std::erase_if(rows, [&](const auto& row) { return row->Address.LocationAddress != location; });
    return rows;
}

AltTaskConfigs ChapterService::GetChapterAllSubtaskConfigs(int chapter, TaskType type) const {
    AltTaskConfigs rows = _taskService->GetChapterTaskConfigs(chapter);
    std::erase_if(rows, [&](const auto& row) { return row->Type != type; });
    return rows;
}

int ChapterService::GetRandomTaskIdForChapter(int chapter, TaskType type) const {
    std::vector<int> locations;
    // Each location is listed once, so one with three rows has no more entries to draw than one
    // with a single row.
    for (const auto& row : GetChapterAllSubtaskConfigs(chapter, type))
        if (const int location = row->Address.LocationAddress.Location; !std::ranges::count(locations, location))
            locations.push_back(location);
    // Falls back to location 1 when the chapter has no row of this type, which also keeps an empty
    // list from being indexed.
    return locations.empty() ? 1 : locations[_random->Next(static_cast<int>(locations.size()))];
}

std::vector<std::shared_ptr<ChapterCharacterConfig>> ChapterService::GetCharacterConfigForChapter(int chapter) const {
    auto rows = _library->GetAll<ChapterCharacterConfig, ChapterCharacterAddress>().ToList();
    std::erase_if(rows, [&](const auto& row) { return row->ChapterCharacterAddress.Chapter != chapter; });
    return rows;
}

std::shared_ptr<ChapterCharacterConfig> ChapterService::GetCharacterConfigForChapter(int chapter,
                                                                                     int characterId) const {
    return _library->Get<ChapterCharacterConfig, ChapterCharacterAddress>({chapter, characterId});
}

// Does nothing for a chapter the player does not have, so the chapter must be created before its
// character is chosen.
void ChapterService::SetChapterCharacter(ChapterCharacterAddress address) {
    if (const auto chapter = GetChapter(address.Chapter))
        chapter->CharacterId = address.Character;
}

// A stored 0 means that no character has been chosen, and it is reported as empty, just like a
// missing chapter.
std::optional<int> ChapterService::GetChapterCharacter(int chapter) const {
    const auto saved = GetChapter(chapter);
    return saved && saved->CharacterId != 0 ? std::optional(saved->CharacterId) : std::nullopt;
}
