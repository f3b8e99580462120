#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/json/Json.h"
#include "game/tutorial/scripted/TutorialEventType.h"

#include <memory>
#include <string>
#include <vector>

class Subtask;
class SubtaskService;
class Task;
class TutorialStatusCheckService;

/// A runner of scripts, which a task reports to.
class ITask {
public:
    virtual ~ITask() = default;
    /// The task is done: go on with the next.
    virtual void OnDone(Task& task) = 0;
    virtual void OnCollect(Task& task) = 0;
};

/// A task, which its running subtask reports to.
class ISubtask {
public:
    virtual ~ISubtask() = default;
    /// The subtask is done: go on with the next one.
    virtual void OnDone() = 0;
    /// The subtask no longer fits the screen: find one that does.
    virtual void OnCheckNext() = 0;
};

/// One entry of a script: it waits for a condition of the game, and plays its subtasks meanwhile. It is made anew
/// each time its entry is started, and the runner keeps it until the next task starts.
class Task : public Owner, public ISubtask, public std::enable_shared_from_this<Task> {
public:
    ITask* Listener = nullptr;
    std::string Id, Category, Subcategory, Name, Description;
    ::TutorialEventType TutorialEventType = ::TutorialEventType::Main;

    void Load(Json entry, ::TutorialEventType type);
    void Start(bool autoFlag);
    /// Ends the running subtask and every subscription.
    void End();
    /// Reports the task's end, and then its "onFinish" steps.
    void Finished();
    void StateUpdated();
    /// The task's condition holds already.
    virtual bool IsCompleted() = 0;

    void OnDone() override;
    void OnCheckNext() override;

    Subtask* GetSubtask() const { return _subtask.get(); }
    /// The main screen's sections that the task keeps the player from.
    std::vector<int> BlockedSections() const;
    const Json& Entry() const { return _data; }

protected:
    /// Reads the keys of its own class.
    virtual void Setup() = 0;
    virtual void Register() = 0;
    virtual void Unregister() = 0;
    virtual void FinishedTask() {}
    virtual void OnSubtasksDone() {}
    virtual bool InProgress() { return false; }

    /// The entry's tolerant integer, 0 when it is missing.
    int EntryInt(std::string_view key) const { return _data[key].TryInt(); }

private:
    std::shared_ptr<Subtask> LoadSubtask(size_t index);
    void Begin(std::shared_ptr<Subtask> subtask, int index);
    void EndSubtask();
    void PickFirstSubtask();
    std::string TypeName() const { return _data["type"].ToPlainText(); }

    Inject<SubtaskService> _subtaskService;
    Inject<TutorialStatusCheckService> _tutorialStatusCheck;

    Json _data;
    Json _subtasks = Json::Array();
    std::shared_ptr<Subtask> _subtask;
    int _subtaskId = 0;
    bool _auto = false;
};
