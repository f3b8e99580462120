#pragma once

#include "engine/di/Service.h"
#include "events/core/IStoryQueue.h"
#include "game/altbuilding/story/StoryData.h"

#include <memory>

class AltTaskService;
class ChapterService;
class Library;
class ModelSceneService;
class SignalBus;
class UiOrchestrator;

/// Decides which story plays next, and opens the story window, which finds it in the profile's `LastDialog`.
class StoryService final : public IStoryQueue {
public:
    /// The story window's parameter, when there is something to do after the story.
    using Callback = std::function<void()>;

    bool StoryInProgress() const override;
    std::shared_ptr<DialogEntry> GetDialog(const DialogAddress& address) const;
    std::shared_ptr<DialogEntry> GetCustomDialog(const std::string& key) const;
    std::shared_ptr<SceneEntry> GetScene(const std::string& key) const;

    bool SetLastDialog(const TaskAddress& task, TriggerType trigger);
    void IncrementLastDialog();
    void ClearLastDialog();

    bool TryShowStory(const TaskAddress& task, TriggerType trigger, Callback callback = {});
    /// For custom dialogs and scenes.
    bool TryShowStory(const std::string& key, DialogType type);

    /// With `shouldDequeue` the next story is shown, and `callback` runs after the task's own; if the task has none,
    /// after the one shown instead, or at once.
    void TryQueueStory(const TaskAddress& task, TriggerType trigger, bool shouldDequeue, Callback callback = {});
    void TryQueueGroupCompletion(const TaskAddress& task, bool ignoreSelf);
    /// Counts `task` as done.
    void TryQueueChapterEnding(const TaskAddress& task);
    bool HasStoryQueued() const override { return !_queue.empty(); }
    /// Shows the next story: in the order of a chapter's life, and of two alike the later.
    bool TryDequeueStory();
    void DequeueStory() { TryDequeueStory(); }
    /// Only makes it the `LastDialog`, for the window that is open.
    bool TryDequeueNext();

    void StoryEndedSignal(const std::string& key, DialogType type);
    void StoryEndedSignal(const DialogAddress& address, DialogType type);
    void PlayMainCharacterTalkingAnim(const std::string& animation);

private:
    struct StoryQueue {
        TaskAddress Address;
        TriggerType Type = TriggerType::Pre;
        int Priority = 0;
        Callback AfterStoryDoneCallback;
    };

    bool Record(LastDialog dialog);
    bool ShowNext(Callback after);
    bool Dequeue(const std::function<bool(const StoryQueue&)>& use);

    Inject<Library> _library;
    Inject<SignalBus> _signal;
    Inject<ChapterService> _chapterService;
    Inject<AltTaskService> _taskService;
    Inject<ModelSceneService> _modelSceneService;
    Inject<UiOrchestrator> _orchestrator;

    std::vector<StoryQueue> _queue;
};
