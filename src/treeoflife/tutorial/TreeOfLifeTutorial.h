#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/json/Json.h"
#include "game/tutorial/scripted/TutorialRunner.h"

#include <memory>
#include <vector>

class Library;
class Resources;
class SignalBus;
class Subtask;
class TolService;
class TolTutorial;
class UiOrchestrator;
struct GameSettingsSettings;

/// Plays the script "TolTutorial" each time the tree of life opens, until it has been played through. Its popups
/// draw through the main runner's request, which the tutorial window shows.
class TreeOfLifeTutorial final : public Owner, public ITutorialSteps {
public:
    bool Active = true;

    /// Finishes at once for a player who played it through; otherwise aligns the saved state and plays.
    void Start();
    /// Moves the saved step on for a player whose tree got ahead of the script.
    void CheckTolTutorialData();
    void JsonLoaded(const Json& json);
    void HandleStateUpdate();

    Subtask* GetCurrentSubtask() const;
    std::vector<int> BlockedSections() const;
    int CurrentTaskId() const { return _runner.CurrentTaskId(); }

private:
    void Finished() override;
    void TaskCompleted(int taskId) override;

    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _data;
    Inject<TolTutorial> _tolTutorial;
    Inject<SignalBus> _signals;
    Inject<GameSettingsSettings> _settings;
    Inject<TolService> _tolService;
    Inject<Resources> _resources;

    TutorialRunner _runner{*this, TutorialEventType::TreeOfLife, "The tree of life's tutorial"};
    bool _subscribed = false;
};
