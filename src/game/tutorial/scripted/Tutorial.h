#pragma once

#include "engine/base/Owner.h"
#include "engine/di/Inject.h"
#include "engine/di/Roles.h"
#include "engine/json/Json.h"
#include "game/tutorial/scripted/TutorialRunner.h"
#include "game/tutorial/scripted/TutorialViewData.h"
#include "shell/tutorials/ITutorialHolds.h"

#include <memory>
#include <string_view>
#include <vector>

class ConfigManifestService;
class Library;
class Resources;
class SignalBus;
class SlotSpinResultDealer;
class UiOrchestrator;
class World;

/// Plays the main tutorial script, whose request the tutorial window draws. The game keeps it switched off: at the
/// login it finishes without loading a script, and from then on every task counts as completed.
class Tutorial final : public Owner, public IInitializable, public ITutorialSteps, public IScriptedTutorial {
public:
    /// Playing a script; true until the login.
    bool Active = true;
    TutorialViewData ViewData;

    void Initialize() override;
    bool IsPlaying() const override { return Active; }

    /// Loads and starts the main script. The game never calls it.
    void LoadTutorialData();
    void JsonLoaded(const Json& json);

    bool IsTaskCompleted(std::string_view type) const;
    /// The card dealer asks whether the triple it has just dealt is explained instead of paid.
    bool CheckAndRunTutorial();
    void HandleStateUpdate();

    void OnDone() { _runner.Next(); }

    Subtask* GetCurrentSubtask() const;
    void SetSoftBlockMovement(bool set);
    std::vector<int> BlockedSections() const;
    void Unload();
    /// Gives the player a new player's wallet, counters and village.
    void ResetData();
    /// The screen is wider than 0.74 of its height.
    bool NeedAdjustments() const { return _ratio > 0.74f; }
    int CurrentTaskId() const { return _runner.CurrentTaskId(); }
    void Finished() override;

private:
    void InitTutorial();
    void TaskStarting(int taskId) override;

    Inject<SignalBus> _signals;
    Inject<UiOrchestrator> _orchestrator;
    Inject<Library> _data;
    Inject<ConfigManifestService> _configManifestService;
    Inject<Resources> _resources;
    Inject<World> _world;
    Inject<SlotSpinResultDealer> _dealer;

    float _ratio = 0;
    TutorialRunner _runner{*this, TutorialEventType::Main, "The tutorial"};
    bool _initialized = false;
};
