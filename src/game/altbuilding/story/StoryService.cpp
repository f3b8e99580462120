/*
 * Keeps the queue of task stories and decides which plays next. To show one, it records the story
 * in the profile's `LastDialog` and then opens the window, which reads it from there. `Dequeue` is
 * the one place that takes entries out: `ShowNext` uses it to open a window, and `TryDequeueNext`
 * to feed the window that is already open.
 */
#include "game/altbuilding/story/StoryService.h"

#include "data/Library.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/model/ModelSceneService.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

class StoryController;

REGISTER_SERVICE(StoryService, IStoryQueue);

namespace {

/// The lowest plays first.
int StoryPriority(TriggerType trigger) {
    switch (trigger) {
    case TriggerType::Pre: return 1;
    case TriggerType::Post: return 2;
    case TriggerType::GroupComplete: return 3;
    case TriggerType::ChapterEnd: return 4;
    // Triggers not named above get 0 and so play before all the others.
    default: return 0;
    }
}

StoryService::Callback OneAfterTheOther(StoryService::Callback first, StoryService::Callback second) {
    // If both are empty the result is empty too, which `ShowNext` relies on to see that nothing is
    // to follow.
    if (!first || !second)
        return first ? first : second;
    return [first, second] { first(), second(); };
}

} // namespace

bool StoryService::StoryInProgress() const {
    return _orchestrator->IsControllerOpen(UiBlueprintType::Story);
}

std::shared_ptr<DialogEntry> StoryService::GetDialog(const DialogAddress& address) const {
    return _library->Get<DialogEntry, DialogAddress>(address);
}

std::shared_ptr<DialogEntry> StoryService::GetCustomDialog(const std::string& key) const {
    return _library->Get<DialogEntry, std::string>(key);
}

std::shared_ptr<SceneEntry> StoryService::GetScene(const std::string& key) const {
    return _library->Get<SceneEntry, std::string>(key);
}

// Replaces the whole record, so fields the caller leaves out, such as the step index, go back to
// their defaults. False means there is no player data to write to.
bool StoryService::Record(LastDialog dialog) {
    const auto data = _chapterService->GetPlayerData();
    if (data)
        data->LastDialog = std::move(dialog);
    return data != nullptr;
}

bool StoryService::SetLastDialog(const TaskAddress& task, TriggerType trigger) {
    // The dialog is looked up first, so a task without one leaves the current `LastDialog` as it
    // was.
    return GetDialog({task, trigger}) && Record({.Address = {task, trigger}});
}

void StoryService::IncrementLastDialog() {
    if (const auto data = _chapterService->GetPlayerData())
        ++data->LastDialog.Index;
}

void StoryService::ClearLastDialog() {
    Record({});
}

bool StoryService::TryShowStory(const TaskAddress& task, TriggerType trigger, Callback callback) {
    if (!SetLastDialog(task, trigger))
        return false;
    // An empty callback is passed as an empty `any`, so that the window finds none and goes on
    // with the queue by itself.
    _orchestrator->Open<StoryController>(callback ? std::any(std::move(callback)) : std::any());
    return true;
}

bool StoryService::TryShowStory(const std::string& key, DialogType type) {
    // A task's dialog has no key to go by, so `DialogType::Task` is refused here.
    const bool exists =
        (type == DialogType::Scene && GetScene(key)) || (type == DialogType::Custom && GetCustomDialog(key));
    if (!exists || !Record({.Type = type, .Key = key}))
        return false;
    _orchestrator->Open<StoryController>();
    return true;
}

void StoryService::TryQueueStory(const TaskAddress& task, TriggerType trigger, bool shouldDequeue, Callback callback) {
    const bool hasStory = GetDialog({task, trigger}) != nullptr;
    if (hasStory) {
        _queue.push_back({task, trigger, StoryPriority(trigger), callback});
        _signal->Fire<StoryQueueChanged>();
    }
    // A queued story carries the callback itself, so it is not passed on a second time, or it
    // could run twice. If nothing could be shown, the callback runs here instead.
    if (shouldDequeue && !ShowNext(hasStory ? Callback() : callback) && callback)
        callback();
}

void StoryService::TryQueueGroupCompletion(const TaskAddress& task, bool ignoreSelf) {
    if (_taskService->AreAllTasksWithSameOrderCompleted(task, ignoreSelf))
        TryQueueStory({{task.LocationAddress.Chapter, _taskService->GetTaskConfig(task)->Order}},
                      TriggerType::GroupComplete, false);
}

void StoryService::TryQueueChapterEnding(const TaskAddress& task) {
    if (_taskService->AreAllTasksFinished(task, true))
        TryQueueStory({{task.LocationAddress.Chapter, 0}}, TriggerType::ChapterEnd, false);
}

bool StoryService::TryDequeueStory() {
    return ShowNext({});
}

bool StoryService::ShowNext(Callback after) {
    return Dequeue([&](const StoryQueue& story) {
        Callback callback = OneAfterTheOther(story.AfterStoryDoneCallback, after);
        // Left to itself, the window would chain the next story, and know nothing of that one's callback.
        if (!callback && std::ranges::any_of(_queue, [](const auto& next) { return !!next.AfterStoryDoneCallback; }))
            callback = [this] { DequeueStory(); };
        return TryShowStory(story.Address, story.Type, std::move(callback));
    });
}

bool StoryService::TryDequeueNext() {
    return Dequeue([this](const StoryQueue& story) { return SetLastDialog(story.Address, story.Type); });
}

bool StoryService::Dequeue(const std::function<bool(const StoryQueue&)>& use) {
    if (_queue.empty())
        return false;
    // Sorted from high to low because entries are taken from the back. Post, Pre A and Pre B have
    // priorities 2, 1 and 1 and stay in that order, so B plays first, then A, then Post.
    std::ranges::stable_sort(_queue, std::greater(), &StoryQueue::Priority);
    bool used = false;
    while (!used && !_queue.empty()) {
        // Moved out and removed before use, since `use` may look at the queue or change it. An
        // entry that `use` refuses is dropped, and the next is tried.
        const StoryQueue story = std::move(_queue.back());
        _queue.pop_back();
        used = use(story);
    }
    // Sent even if no entry was used, because the refused ones have left the queue.
    _signal->Fire<StoryQueueChanged>();
    return used;
}

void StoryService::StoryEndedSignal(const std::string& key, DialogType type) {
    // The leading `::` picks the signal type; without it the name would mean this method.
    _signal->Fire(::StoryEndedSignal{.Type = type, .Key = key});
}

void StoryService::StoryEndedSignal(const DialogAddress& address, DialogType type) {
    _signal->Fire(::StoryEndedSignal{.Type = type, .Address = address});
}

void StoryService::PlayMainCharacterTalkingAnim(const std::string& animation) {
    Log::Error("Play Story Main Character animation: {}", animation);
    _modelSceneService->PlayAnimation(animation);
}
