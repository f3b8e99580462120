#pragma once

#include "engine/di/Inject.h"
#include "engine/json/Json.h"
#include "game/tutorial/scripted/Task.h"
#include "game/tutorial/scripted/TutorialEventType.h"

#include <memory>
#include <string>
#include <vector>

class Subtask;
class TaskService;
class UiOrchestrator;

/// What a tutorial tells the runner of its script besides the tasks.
class ITutorialSteps {
public:
    virtual ~ITutorialSteps() = default;
    /// The last task is done or was passed over.
    virtual void Finished() = 0;
    /// A task is about to play.
    virtual void TaskStarting(int taskId) {}
    /// A task is done, or is passed over because its condition holds already.
    virtual void TaskCompleted(int taskId) {}
};

/// Plays the tasks of a tutorial's script one after another, with the tutorial window open while one plays. Each
/// tutorial keeps one and gives it its steps.
class TutorialRunner final : public ITask {
public:
    /// `name` says whose script a faulty task belongs to.
    TutorialRunner(ITutorialSteps& steps, TutorialEventType type, std::string name)
        : _steps(steps), _type(type), _name(std::move(name)) {}

    /// Takes the script's tasks; false when it has none.
    bool Load(Json tasks);
    /// Plays from the first task.
    void Play();
    /// Goes on with the task after the current one.
    void Next() { StartTask(_currentTaskId + 1); }
    void StateUpdated();
    /// Lets go of the current task without ending it.
    void Drop() { _currentTask.reset(); }
    /// Ends the current task and goes back to the first.
    void Unload();

    const Json& Tasks() const { return _tasks; }
    Subtask* GetCurrentSubtask() const;
    std::vector<int> BlockedSections() const;
    int CurrentTaskId() const { return _currentTaskId; }

    void OnDone(Task& task) override;
    void OnCollect(Task&) override {}

private:
    void StartTask(int taskId);

    Inject<TaskService> _taskService;
    Inject<UiOrchestrator> _orchestrator;

    ITutorialSteps& _steps;
    TutorialEventType _type;
    std::string _name;
    Json _tasks;
    std::shared_ptr<Task> _currentTask;
    int _currentTaskId = 0;
    bool _auto = false;
};
