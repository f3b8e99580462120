#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/json/Json.h"
#include "game/tutorial/scripted/Task.h"
#include "game/tutorial/scripted/TutorialViewData.h"

#include <memory>
#include <string_view>
#include <vector>

class ConfigManifestService;
class Library;
class Resources;
class SignalBus;
class SlotSpinResultDealer;
class TaskService;
class UiOrchestrator;
class World;

/// Plays the main tutorial script, whose request the tutorial window draws. The game keeps it switched off: at the
/// login it finishes without loading a script, and from then on every task counts as completed.
class Tutorial final : public Owner, public IInitializable, public ITask {
public:
    /// Playing a script; true until the login.
    bool Active = true;
    TutorialViewData ViewData;

    void Initialize() override;

    /// Loads and starts the main script. The game never calls it.
    void LoadTutorialData();
    void JsonLoaded(const Json& json);

    bool IsTaskCompleted(std::string_view type) const;
    /// The card dealer asks whether the triple it has just dealt is explained instead of paid.
    bool CheckAndRunTutorial();
    void HandleStateUpdate();

    void OnDone() { StartTask(_currentTaskId + 1); }
    void OnDone(Task& task) override;
    void OnCollect(Task&) override {}

    Subtask* GetCurrentSubtask() const;
    void SetSoftBlockMovement(bool set);
    std::vector<int> BlockedSections() const;
    void Unload();
    /// Gives the player a new player's wallet, counters and village.
    void ResetData();
    /// The screen is wider than 0.74 of its height.
    bool NeedAdjustments() const { return _ratio > 0.74f; }
    int CurrentTaskId() const { return _currentTaskId; }
    void Finished();

private:
    void InitTutorial();
    void StartTask(int taskId);

    Inject<TaskService> _taskService;
    Inject<SignalBus> _signals;
    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _data;
    Inject<ConfigManifestService> _configManifestService;
    Inject<Resources> _resources;
    Inject<World> _world;
    Inject<SlotSpinResultDealer> _dealer;

    float _ratio = 0;
    Json _tasks;
    std::shared_ptr<Task> _currentTask;
    int _currentTaskId = 0;
    bool _auto = false;
    bool _initialized = false;
};
