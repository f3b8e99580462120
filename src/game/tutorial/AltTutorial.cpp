/*
 * Runs the linear tutorials, played one after another, and the conditional ones, picked by
 * priority once their unlock conditions are met. Progress lives in the player data that Saved
 * returns, while the current linear step and the running conditional tutorial are kept in memory.
 * A login past the intro levels starts everything and opens the tutorial's controller. From then
 * on GetTutorialStepByPriority says which step to show, the two TryComplete methods move progress
 * on, and the controller is closed when both kinds are done.
 */
#include "game/tutorial/AltTutorial.h"

#include "data/Library.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/AltPlayerData.h"
#include "data/settings/GameSettingsSettings.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "game/altbuilding/screen/AltBuildingController.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/match/PairtileService.h"
#include "game/match/PairtileViewService.h"
#include "game/tutorial/TutorialRows.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

// The controller serves here just as the type argument that tells the orchestrator what to open
// and close.
class AltTutorialController;

REGISTER_SERVICE(AltTutorial, IWindowTutorial, IScreenTutorial, IConditionalTutorial);

void AltTutorial::Initialize() {
    // The saved TaskId is a position in this list, so a change in the order of the linear rows
    // changes which task a returning player resumes.
    _linearTutorials = _library->GetAll<TutorialLinear, std::string>().ToList();
    _conditionalTutorials = _library->GetAll<TutorialConditional, std::string>().ToList();
    _signal->Subscribe<LoggedInGameSignal>(this, &AltTutorial::InitTutorial);
    SubscribeHooks();
}

// The returned pointer shares ownership of the whole player data but points at its Tutorial part.
// The data stays alive while the pointer is held, and writes through it change the player data
// itself. Null when there is no player data, which callers have to check.
std::shared_ptr<AltTutorialCache> AltTutorial::Saved() const {
    const auto data = _chapterService->GetPlayerData();
    return data ? std::shared_ptr<AltTutorialCache>(data, &data->Tutorial) : nullptr;
}

void AltTutorial::InitTutorial() {
    // A login from the network or the login window may come during the intro levels; the tutorial then waits for
    // the login that follows the last of them.
    if (_levels->GetCurrentLevel() <= std::max(_pairtile->INTRO_LEVELS, 1))
        return;
    _signal->Unsubscribe<LoggedInGameSignal>(this);
    const auto saved = Saved();
    if (!saved)
        return;
    // Must be set before SetCurrentTaskStep, because EnsureCurrentStep gives null until then and
    // no step could complete by itself.
    _started = true;
    // Goes back to the last step that was saved. If step 3 has IgnoreSave and was done, StepId is
    // 4 and UnlockedStepId 3, and the player sees step 3 again after this login.
    saved->StepId = saved->UnlockedStepId;
    _currentTaskId = saved->TaskId;
    SetCurrentTaskStep();
    ConditionalTutorialInProgress = GetActiveConditionalTutorial();
    // Tested after SetCurrentTaskStep, which may complete the remaining steps by itself and leave
    // nothing to show.
    if (!IsTutorialCompleted() || !AreConditionalTutorialsCompleted())
        _orchestrator->Open<AltTutorialController>();
}

void AltTutorial::CheckIfTutorialsAreFinished() {
    if (IsTutorialCompleted() && AreConditionalTutorialsCompleted())
        _orchestrator->Close<AltTutorialController>();
}

// A linear step that can be drawn goes before any conditional one. Calling this also records which
// conditional tutorial is running, and RunningConditional and TryCompleteConditionalTutorial work
// from that record.
DueTutorialStep AltTutorial::GetTutorialStepByPriority() {
    if (const TutorialStep* step = DrawableLinearStep())
        return {step};
    const auto due = FindConditional(Screen::MustMatch);
    if (!due) {
        // A tutorial that does not save its place begins at its first step again once nothing was
        // due on the screen.
        ConditionalCurrentStepId = 0;
        return {};
    }
    const bool invisible = IsConditionalInvisible();
    ConditionalTutorialInProgress = due->Tutorial->Name;
    ConditionalCurrentStepId = due->Step->StepId;
    return {due->Step, AltTutorialType::Conditional, invisible};
}

bool AltTutorial::HasCustomInput(std::string_view custom, AltTutorialType type) const {
    if (type == AltTutorialType::Linear)
        return TryGetCustomTarget(custom, type) != nullptr;
    const auto due = FindConditional(Screen::MustMatch);
    // Comparing the pointers is enough, as both come from the same list of rows.
    return due && due->Tutorial == RunningConditional() && due->Step->Lists(custom);
}

const TutorialCustomTarget* AltTutorial::TryGetCustomTarget(std::string_view custom, AltTutorialType type) const {
    const TutorialStep* step = type == AltTutorialType::Linear ? GetCurrentStep() : RunningConditionalStep();
    return step ? step->FindCustom(custom) : nullptr;
}

// The linear tutorials.

bool AltTutorial::IsTutorialCompleted() const {
    const auto saved = Saved();
    return saved && (_settings->DisableTutorial || saved->Completed);
}

bool AltTutorial::IsTaskCompleted(std::string_view taskName) const {
    const auto taskId = TaskIdOf(taskName);
    return taskId && IsTaskCompleted(*taskId);
}

bool AltTutorial::IsTaskCompleted(int taskId) const {
    const auto saved = Saved();
    // Tasks are done in list order, so a saved TaskId of 3 means that tasks 0, 1 and 2 are
    // completed.
    return saved && (IsTutorialCompleted() || taskId < saved->TaskId);
}

bool AltTutorial::IsTaskActive(std::string_view taskName) const {
    const auto taskId = TaskIdOf(taskName);
    return taskId && IsTaskActive(*taskId);
}

bool AltTutorial::IsTaskActive(int taskId) const {
    const auto saved = Saved();
    return saved && !IsTutorialCompleted() && saved->TaskId == taskId;
}

bool AltTutorial::HoldsBackKey() const {
    const TutorialStep* step = GetCurrentStep();
    return step && step->Lists("NoBackButton") && OnItsMainScreen(*step);
}

bool AltTutorial::IsInputBlocked() const {
    const TutorialStep* step = GetCurrentStep();
    return step && step->BlockSections && ValidSection(*step) && OnItsMainScreen(*step);
}

// _currentStep still points at the last step after the tutorial has finished, so read it through
// this method, which gives null then.
const TutorialStep* AltTutorial::GetCurrentStep() const {
    return Saved() && !IsTutorialCompleted() ? _currentStep : nullptr;
}

// Null for a position outside the list; TryCompleteTutorial takes that as the sign that the last
// task is done.
const TutorialLinear* AltTutorial::LinearAt(int taskId) const {
    return taskId >= 0 && taskId < std::ssize(_linearTutorials) ? _linearTutorials[taskId].get() : nullptr;
}

std::optional<int> AltTutorial::TaskIdOf(std::string_view taskName) const {
    const auto found = std::ranges::find(_linearTutorials, taskName, &TutorialLinear::Name);
    if (found == _linearTutorials.end())
        return std::nullopt;
    return static_cast<int>(found - _linearTutorials.begin());
}

void AltTutorial::SetCurrentTaskStep() {
    const auto saved = Saved();
    if (!saved || IsTutorialCompleted())
        return;
    if (const TutorialLinear* tutorial = LinearAt(saved->TaskId))
        _currentStep = FindTutorialStep(tutorial->Steps, saved->StepId);
    const TutorialStep* step = _currentStep;
    // When the step completes by itself, the nested call has already set up and announced the step
    // after it, so this one must not force a section or fire its own start.
    if (!step || TryAutoComplete())
        return;
    if (step->Lists("ForceSection"))
        _orchestrator->GoToSection(step->Section, SectionChangeType::Other, UiBlueprintType::AltTutorial);
    ForceBuildingTab();
    _signal->Fire(TutorialStepStarted{step->StepKey});
}

void AltTutorial::ForceBuildingTab() {
    if (const TutorialCustomTarget* tab = TryGetCustomTarget("ForceBuildingTab", AltTutorialType::Linear))
        _building->SwitchTab(tab->Target, false);
}

const TutorialStep* AltTutorial::EnsureCurrentStep() {
    const auto saved = Saved();
    // A task done between two intro levels must not start the tutorial before its time.
    if (!_started || !saved || IsTutorialCompleted() || !LinearAt(saved->TaskId))
        return nullptr;
    if (!_currentStep)
        SetCurrentTaskStep();
    return GetCurrentStep();
}

// Gives the current step if its UI is valid, and otherwise tries to go back to the last saved
// step. With StepId 4 and UnlockedStepId 3, step 3 is returned if it can be drawn, and StepId
// becomes 3 so that completion goes on from there.
const TutorialStep* AltTutorial::DrawableLinearStep() {
    const TutorialStep* step = GetCurrentStep();
    if (!step || ValidUi(*step))
        return step;
    // Not null here, since GetCurrentStep gives a step only when there is saved data.
    const auto saved = Saved();
    const TutorialLinear* tutorial = LinearAt(saved->TaskId);
    if (!tutorial || saved->UnlockedStepId == saved->StepId)
        return nullptr;
    const TutorialStep* fallback = FindTutorialStep(tutorial->Steps, saved->UnlockedStepId);
    if (!fallback || !ValidUi(*fallback) || !CheckCustomValidScreens(*step))
        return nullptr;
    saved->StepId = saved->UnlockedStepId;
    return _currentStep = fallback;
}

bool AltTutorial::TryCompleteTutorial(std::string stepKey, bool fireSignal) {
    const auto saved = Saved();
    if (!saved || IsTutorialCompleted())
        return false;
    // Keeps the saved task from falling behind the one reached in this session: if the data says 2
    // and the session has reached 3, 3 is used.
    saved->TaskId = std::max(saved->TaskId, _currentTaskId);
    const TutorialStep* step = EnsureCurrentStep();
    // A key that is not the current step's changes no step, so completing the same step twice does
    // not skip the next one.
    if (!step || step->StepKey != stepKey)
        return false;
    const auto stepCount = std::ssize(LinearAt(saved->TaskId)->Steps);
    if (fireSignal)
        _signal->Fire(AltTutorialStepCompletedManually{stepKey});

    ++saved->StepId;
    if (!step->IgnoreSave)
        saved->UnlockedStepId = saved->StepId;
    // Step ids have to count up from 0, as StepId is compared with the number of steps. In a task
    // of 3 steps, finishing step 2 makes StepId 3, so the next task starts at step 0. This saves
    // the finished task even if its last step has IgnoreSave.
    if (saved->StepId >= stepCount) {
        saved->StepId = saved->UnlockedStepId = 0;
        _currentTaskId = ++saved->TaskId;
    }
    if (!LinearAt(saved->TaskId)) {
        saved->Completed = true;
        _signal->Fire<TutorialFinishedSignal>();
        CheckIfTutorialsAreFinished();
    }
    // The next step starts before the completion of this one is announced, so listeners to
    // TutorialStepCompleted already see the new state. In a chain of steps that complete by
    // themselves, the completion signals come last step first.
    SetCurrentTaskStep();
    _signal->Fire(TutorialStepCompleted{stepKey});
    return true;
}

// The conditions are alternatives tried in order: the first Yes completes the step, and a Stop
// before it keeps the step open whatever follows.
bool AltTutorial::TryAutoComplete() {
    const TutorialStep* step = EnsureCurrentStep();
    if (!step)
        return false;
    for (const TutorialAutoProgress& condition : step->AutoProgress) {
        const Progress progress = CheckAutoProgress(condition);
        if (progress == Progress::Stop)
            return false;
        // The next step is tried as it becomes current, so a chain of satisfied steps completes at once.
        if (progress == Progress::Yes && TryCompleteTutorial(step->StepKey, false))
            return true;
    }
    return false;
}

// The conditional tutorials.

bool AltTutorial::AreConditionalTutorialsCompleted() const {
    const auto saved = Saved();
    if (!saved)
        return false;
    const auto isDone = [this](const auto& tutorial) { return IsConditionalTutorialCompleted(tutorial->Name); };
    return _settings->DisableTutorial ||
           (!saved->ConditionalTutorialsDone.empty() && std::ranges::all_of(_conditionalTutorials, isDone));
}

bool AltTutorial::IsConditionalTutorialCompleted(std::string_view key) const {
    const auto saved = Saved();
    return saved && std::ranges::count(saved->ConditionalTutorialsDone, key) > 0;
}

bool AltTutorial::IsConditionalTutorialValid(std::string_view stepKey) const {
    if (const TutorialStep* linear = GetCurrentStep(); linear && ValidUi(*linear))
        return false;
    const auto due = FindConditional(Screen::MustMatch);
    const TutorialStep* step = due ? FindTutorialStep(due->Tutorial->Steps, ConditionalCurrentStepId) : nullptr;
    return step && step->StepKey == stepKey && ValidUi(*step) && !IsConditionalInvisible();
}

const TutorialConditional* AltTutorial::RunningConditional() const {
    const auto found =
        std::ranges::find(_conditionalTutorials, ConditionalTutorialInProgress, &TutorialConditional::Name);
    return ConditionalTutorialInProgress.empty() || found == _conditionalTutorials.end() ? nullptr : found->get();
}

const TutorialStep* AltTutorial::RunningConditionalStep() const {
    const TutorialConditional* tutorial = RunningConditional();
    return tutorial ? FindTutorialStep(tutorial->Steps, ConditionalCurrentStepId) : nullptr;
}

// A Save tutorial resumes at its stored place. Without one, the running tutorial uses the step
// held in memory and the others begin at 0.
int AltTutorial::StepIdOf(const TutorialConditional& tutorial, const AltTutorialCache& saved) const {
    const auto place = std::ranges::find(saved.ConditionalSteps, tutorial.Name, &ConditionalTutorialData::Key);
    if (tutorial.Type == ConditionalTutorialType::Save && place != saved.ConditionalSteps.end())
        return place->StepId;
    return tutorial.Name == ConditionalTutorialInProgress ? ConditionalCurrentStepId : 0;
}

std::optional<AltTutorial::Candidate> AltTutorial::FindConditional(Screen screen) const {
    const auto saved = Saved();
    if (!saved || AreConditionalTutorialsCompleted())
        return std::nullopt;
    std::optional<Candidate> winner;
    // The lowest number wins, and a tie goes to the earlier row: of priorities 5, 3 and 3 the
    // second is picked. A priority of 1000 or more is not picked at all.
    int bestPriority = 1000;
    for (const auto& tutorial : _conditionalTutorials) {
        if (tutorial->Priority >= bestPriority || !UnlockConditionsMet(tutorial->UnlockCondition) ||
            IsConditionalTutorialCompleted(tutorial->Name))
            continue;
        const TutorialStep* step = FindTutorialStep(tutorial->Steps, StepIdOf(*tutorial, *saved));
        if (step && (screen == Screen::Any || ValidUi(*step))) {
            winner = {tutorial.get(), step};
            // Lowered only once a usable step is found, so a tutorial that cannot show on this
            // screen does not keep out one of lesser priority.
            bestPriority = tutorial->Priority;
        }
    }
    return winner;
}

std::string AltTutorial::GetActiveConditionalTutorial() const {
    const auto due = FindConditional(Screen::Any);
    return due ? due->Tutorial->Name : "";
}

bool AltTutorial::TryCompleteConditionalTutorial(std::string stepKey, bool fireSignal) {
    const auto saved = Saved();
    const TutorialConditional* tutorial = RunningConditional();
    const TutorialStep* step = RunningConditionalStep();
    if (!saved || !step || step->StepKey != stepKey)
        return false;
    if (fireSignal)
        _signal->Fire(AltTutorialStepCompletedManually{stepKey});

    ++ConditionalCurrentStepId;
    if (tutorial->Type == ConditionalTutorialType::Save && !step->IgnoreSave) {
        auto& places = saved->ConditionalSteps;
        const auto place = std::ranges::find(places, tutorial->Name, &ConditionalTutorialData::Key);
        if (place == places.end())
            places.push_back({tutorial->Name, 1});
        else
            ++place->StepId;
    }
    if (!FindTutorialStep(tutorial->Steps, ConditionalCurrentStepId)) {
        // Marked as done first, so that the search below passes over it and finds the next
        // tutorial.
        CompleteConditionalTutorial(tutorial->Name);
        ConditionalCurrentStepId = 0;
        ConditionalTutorialInProgress = GetActiveConditionalTutorial();
    }
    return true;
}

void AltTutorial::CompleteConditionalTutorial(std::string key) {
    const auto saved = Saved();
    // Keeps each key in the done list once.
    if (!saved || IsConditionalTutorialCompleted(key))
        return;
    _teamTutorialCompletedNow |= key == TeamsTutorial;
    std::erase_if(saved->ConditionalSteps, [&](const ConditionalTutorialData& place) { return place.Key == key; });
    saved->ConditionalTutorialsDone.push_back(std::move(key));
    CheckIfTutorialsAreFinished();
}
