// What the rest of the game reports to the tutorial, and the steps that this completes.

#include "engine/di/SignalBus.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/tutorial/AltTutorial.h"
#include "game/tutorial/TutorialStep.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/SectionsState.h"

#include <algorithm>

// Declarations are enough for these four, since their handlers take no signal. A handler that
// reads a field needs the full definition.
struct AttackShootSignal;
struct BoardGameOutOfDiceSignal;
struct OnJoinedTeam;
struct SpinSignal;

namespace {

// A null step is one of none, so callers may dereference the step once this has returned true.
bool IsStepOneOf(const TutorialStep* step, std::initializer_list<std::string_view> keys) {
    return step && std::ranges::count(keys, step->StepKey) > 0;
}

} // namespace

void AltTutorial::SubscribeHooks() {
    // These signals name no step. They only mark moments at which a condition may have become
    // true, and `TryAutoComplete` looks again at the game's state.
    const auto autoComplete = [this] { TryAutoComplete(); };
    _signal->Subscribe<SpinSignal>(this, autoComplete);
    _signal->Subscribe<TaskCompletedSignal>(this, autoComplete);
    _signal->Subscribe<BoardGameOutOfDiceSignal>(this, autoComplete);
    _signal->Subscribe<MassFinishTasksSignal>(this, autoComplete);
    _signal->Subscribe<AttackShootSignal>(this, [this] {
        _signal->Unsubscribe<AttackShootSignal>(this);
        CompleteIfCurrent({"SlingToAttack"});
    });
    _signal->Subscribe<StoryEndedSignal>(this, &AltTutorial::OnStoryEnded);
    _signal->Subscribe<ScreenChangedSignal>(this, &AltTutorial::OnScreenChanged);
    _signal->Subscribe<OnJoinedTeam>(this, &AltTutorial::OnTeamJoined);
}

// Concerns the linear tutorial alone. The step is read once, so one report completes at most one
// of the keys: "GoToTasks" giving way to "GoToTasks2" needs a second report.
void AltTutorial::CompleteIfCurrent(std::initializer_list<std::string_view> keys) {
    if (const TutorialStep* step = GetCurrentStep(); IsStepOneOf(step, keys))
        TryCompleteTutorial(step->StepKey, true);
}

void AltTutorial::TryHandleOpenTasksTutorials() {
    CompleteIfCurrent({"GoToTasks", "GoToTasks2", "GoToTasksDressUp", "GoToTasksMiya", "GoToDecTasks1", "GoToDecTasks2",
                       "GoToDecTasks3", "GoToRewardTask1", "GoToRewardTask2"});
}

void AltTutorial::TryHandleSectionChangeTutorials(int index) {
    if (IsTutorialCompleted())
        return;
    if (index == SectionIndex::MainMechanic)
        CompleteIfCurrent({"GoToSpinSection", "GoToSpinSection2"});
    else if (index == SectionIndex::AltBuilding)
        CompleteIfCurrent({"GoToBuildSection", "BackToBuildAlt"});
    else if (index == SectionIndex::Teams)
        TryCompleteConditionalTutorial("GoToTeam", true);
}

void AltTutorial::TryHandleOpenPlayroomTutorials() {
    const TutorialStep* step = RunningConditionalStep();
    // The key test comes first because it also rules out a null step, which the call below
    // dereferences.
    if (IsStepOneOf(step, {"PuzzleTutorialMenu", "DailySpinMenu", "TOLMenu", "BuildingEventGoPlayroom"}) &&
        !IsConditionalTutorialCompleted(ConditionalTutorialInProgress))
        TryCompleteConditionalTutorial(step->StepKey, false);
}

void AltTutorial::TryHandleRaidTutorial() {
    // Any step of "TeachRaid" is completed, whatever its key, so the step's own key is handed
    // back.
    if (const TutorialStep* step = GetCurrentStep(); step && IsTaskActive("TeachRaid"))
        TryCompleteTutorial(step->StepKey, true);
}

// Joining a team with "GoToTeam" current completes just that step. Otherwise the step call returns
// false, and the whole teams tutorial is marked completed instead.
void AltTutorial::OnTeamJoined() {
    if (!TryCompleteConditionalTutorial("GoToTeam", false))
        CompleteConditionalTutorial(TeamsTutorial);
}

void AltTutorial::OnStoryEnded(const StoryEndedSignal& signal) {
    // `Task` is also the default `StoryType` of a step that names no story, so task dialogs must
    // leave before the comparison below.
    if (signal.Type == DialogType::Task || (IsTutorialCompleted() && AreConditionalTutorialsCompleted()))
        return;
    const DueTutorialStep due = GetTutorialStepByPriority();
    // Type and key must both match, so another story that ends while the step is due leaves it
    // alone.
    if (!due.Step || due.Step->StoryData != TutorialStory{signal.Type, signal.Key})
        return;
    if (due.Type == AltTutorialType::Conditional)
        TryCompleteConditionalTutorial(due.Step->StepKey, true);
    else
        TryCompleteTutorial(due.Step->StepKey, true);
}

void AltTutorial::OnScreenChanged(const ScreenChangedSignal& signal) {
    if (signal.OnClose)
        CompleteCallback(TutorialListenerType::Popup);
}

// There is a single slot: a second call replaces a listener that is still waiting.
void AltTutorial::SetListener(std::string key, TutorialListenerType type) {
    _currentTutorialListener = {std::move(key), type};
}

void AltTutorial::CompleteCallback(TutorialListenerType type) {
    // The listener stays set afterwards, so a later close tries the same key again, which has no
    // effect unless that step is current.
    if (_currentTutorialListener && _currentTutorialListener->Type == type)
        TryCompleteTutorial(_currentTutorialListener->Key, false);
}
