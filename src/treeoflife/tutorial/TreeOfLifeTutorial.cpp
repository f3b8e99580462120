/*
 * Starts, restarts and ends the tree of life's scripted tutorial. Start either finishes at once or
 * opens the tutorial window, brings the saved step in line with the tree, and loads the script
 * into the runner. While it plays, screen changes make the runner check its state again. Two
 * records are involved: the profile's TutorialData holds the finished flag and the script version,
 * and the tree's cache holds the task flags and the step.
 */
#include "treeoflife/tutorial/TreeOfLifeTutorial.h"

#include "data/Library.h"
#include "data/profile/TutorialData.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/system/Resources.h"
#include "game/tutorial/scripted/window/TutorialController.h"
#include "treeoflife/TolCache.h"
#include "treeoflife/TolService.h"
#include "treeoflife/tutorial/TolTutorial.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiOrchestrator.h"

REGISTER_SERVICE(TreeOfLifeTutorial);

void TreeOfLifeTutorial::Start() {
    const auto saved = _data->Get<TutorialData>();
    // Both records have to agree. A finished flag in the profile does not skip the script while
    // the tree's cache still has an open task.
    if (saved && saved->FinishedTol && !_tolTutorial->IsActive()) {
        Finished();
        _tolTutorial->SetCompleted();
        return;
    }
    _orchestrator->Open<TutorialController>();
    // Has to run before the script is played, because the popups compare their step with the one
    // saved here.
    CheckTolTutorialData();
    if (const auto text = _resources->TryLoad("TolTutorial"))
        JsonLoaded(Json::Parse(*text));
}

void TreeOfLifeTutorial::CheckTolTutorialData() {
    const auto tree = _data->Get<TolCache>();
    if (!tree)
        return;
    TreeOfLife::TutorialCache& tutorial = tree->Tutorial;
    // The cases go from the furthest progress to the least, and the first match wins. A tree with
    // a creation time is through with everything, at step 6. One that holds watermelons has had
    // its cars assigned and goes to step 3. If there is nothing to collect, it goes to step 5 with
    // the refresh and outro still open. Otherwise the saved state stays as it is.
    if (tree->Progress.Created != DateTime()) {
        tutorial.SeenOnce = tutorial.AssignTask = tutorial.CollectRewardTask = true;
        tutorial.RefreshGoodsTask = tutorial.OutroTask = true;
        tutorial.StepIndex = 6;
    } else if (const auto it = tree->Currencies.Resources.find(TolResources::Watermelon);
               it != tree->Currencies.Resources.end() && it->second > 0) {
        tutorial.SeenOnce = tutorial.AssignTask = true;
        tutorial.StepIndex = 3;
    } else if (!_tolService->AnythingToCollect()) {
        tutorial.SeenOnce = tutorial.AssignTask = tutorial.CollectRewardTask = true;
        tutorial.StepIndex = 5;
    }
}

void TreeOfLifeTutorial::JsonLoaded(const Json& json) {
    if (const auto saved = _data->Get<TutorialData>()) {
        if (const int version = json["version"].TryInt(); version != saved->VersionTol)
            saved->VersionTol = version;
    }
    if (!_runner.Load(json["data"])) {
        Log::Error("Tutorial Tol json problem!");
        return;
    }
    Log::Info("Tol Tutorial tasks are == {}", _runner.Tasks().Size());
    Active = true;
    _runner.Play();
    // The exchange answers the old value, so only the first load subscribes. Finished clears the
    // flag, and a later start subscribes again.
    if (!std::exchange(_subscribed, true))
        _signals->Subscribe<ScreenChangedSignal>(this, &TreeOfLifeTutorial::HandleStateUpdate);
}

void TreeOfLifeTutorial::TaskCompleted(int taskId) {
    Log::Warning("Tol Completed: {}", taskId);
}

void TreeOfLifeTutorial::Finished() {
    Active = false;
    _runner.Drop();
    Log::Info("Tol Tutorial finished!");
    const auto saved = _data->Get<TutorialData>();
    // With tutorials disabled the end is not recorded in the profile. The window below closes only
    // on a recorded finish, though one from an earlier run counts too.
    if (saved && !_settings->DisableTutorial)
        saved->FinishedTol = true;
    _signals->Unsubscribe<ScreenChangedSignal>(this);
    _subscribed = false;
    _signals->Fire<TutorialFinishedSignal>();
    if (saved && saved->FinishedTol)
        _orchestrator->Close<TutorialController>();
}

void TreeOfLifeTutorial::HandleStateUpdate() {
    _runner.StateUpdated();
}

Subtask* TreeOfLifeTutorial::GetCurrentSubtask() const {
    return _runner.GetCurrentSubtask();
}

std::vector<int> TreeOfLifeTutorial::BlockedSections() const {
    return _runner.BlockedSections();
}
