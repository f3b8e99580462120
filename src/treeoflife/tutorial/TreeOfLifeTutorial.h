#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/json/Json.h"
#include "game/tutorial/scripted/Task.h"

#include <memory>
#include <vector>

class Library;
class Resources;
class SignalBus;
class Subtask;
class TaskService;
class TolService;
class TolTutorial;
class UiOrchestrator;
struct GameSettingsSettings;

/// Plays the script "TolTutorial" each time the tree of life opens, until it has been played through. Its popups
/// draw through the main runner's request, which the tutorial window shows.
class TreeOfLifeTutorial final : public Owner, public ITask {
public:
    bool Active = true;

    /// Finishes at once for a player who played it through; otherwise aligns the saved state and plays.
    void Start();
    /// Moves the saved step on for a player whose tree got ahead of the script.
    void CheckTolTutorialData();
    void JsonLoaded(const Json& json);
    void HandleStateUpdate();

    void OnDone(Task& task) override;
    void OnCollect(Task&) override {}

    Subtask* GetCurrentSubtask() const;
    std::vector<int> BlockedSections() const;
    int CurrentTaskId() const { return _currentTaskId; }

private:
    void StartTask(int taskId);
    void Finished();

    Inject<UiOrchestrator> _orchestrator;
    Inject<TaskService> _taskService;
    Inject<Library> _data;
    Inject<TolTutorial> _tolTutorial;
    Inject<SignalBus> _signals;
    Inject<GameSettingsSettings> _settings;
    Inject<TolService> _tolService;
    Inject<Resources> _resources;

    Json _tasks;
    std::shared_ptr<Task> _currentTask;
    int _currentTaskId = 0;
    bool _auto = false;
    bool _subscribed = false;
};
