/*
 * Plays a list of tasks in order, holding one current task. StartTask ends the old task, passes
 * over those already completed and starts the first that is not; its OnDone moves on, and past the
 * last entry the owner is told that the script has finished.
 */
#include "game/tutorial/scripted/TutorialRunner.h"

#include "game/tutorial/scripted/TaskService.h"
#include "ui/windows/UiOrchestrator.h"

class TutorialController;

bool TutorialRunner::Load(Json tasks) {
    _tasks = std::move(tasks);
    return _tasks.Size() != 0;
}

void TutorialRunner::Play() {
    _currentTask.reset();
    _auto = false;
    StartTask(0);
}

// Tasks whose condition holds already are passed over without showing anything.
void TutorialRunner::StartTask(int taskId) {
    while (true) {
        // A task that was passed over is ended too, though it never started, so its Unregister
        // must cope without a Register.
        if (_currentTask)
            _currentTask->End();
        if (taskId >= static_cast<int>(_tasks.Items().size()))
            return _steps.Finished();
        _orchestrator->Open<TutorialController>();
        _currentTaskId = taskId;
        _currentTask = _taskService->Load(_tasks[taskId], _type, this, _name);
        if (!_currentTask->IsCompleted())
            break;
        _steps.TaskCompleted(_currentTaskId);
        taskId = _currentTaskId + 1;
    }
    _steps.TaskStarting(taskId);
    // The copy keeps the task alive if starting it finishes it and replaces _currentTask.
    const auto task = _currentTask;
    task->Start(_auto);
}

void TutorialRunner::OnDone(Task&) {
    // Reported first, because starting another task overwrites _currentTaskId.
    _steps.TaskCompleted(_currentTaskId);
    Next();
}

void TutorialRunner::StateUpdated() {
    if (const auto task = _currentTask)
        task->StateUpdated();
}

Subtask* TutorialRunner::GetCurrentSubtask() const {
    return _currentTask ? _currentTask->GetSubtask() : nullptr;
}

std::vector<int> TutorialRunner::BlockedSections() const {
    return _currentTask ? _currentTask->BlockedSections() : std::vector<int>();
}

void TutorialRunner::Unload() {
    if (const auto task = std::exchange(_currentTask, nullptr))
        task->End();
    _currentTaskId = 0;
}
