/*
 * Puts the guidance of the main scripts on screen and takes it away when the player has acted. A
 * subtask's `OnStart` asks for a dialog, at once or after a delay, and subscribes to the signals
 * it reacts to; the handlers then clear the view, finish the step or move on through `CheckNext`
 * or `Done`. Conditions are read afresh from the stored player data and the open windows at each
 * call. `MainSubtask::OnEnd` undoes the subscriptions, so an override has to cancel its own
 * callbacks and then call it.
 */
#include "game/tutorial/scripted/catalogue/Subtasks.h"
#include "game/engagement/dailyspin/DailySpinHelper.h"

#include "competition/achievements/AchievementService.h"
#include "core/threading/AsyncProcessor.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/Upgrades.h"
#include "data/records/VillageConstData.h"
#include "economy/CurrenciesEvents.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "game/tutorial/scripted/Task.h"
#include "game/tutorial/scripted/Tutorial.h"
#include "game/tutorial/scripted/TutorialViewData.h"
#include "shell/animations/AllScreenAnimationsController.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/anim/AnimationSignals.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiOrchestrator.h"

// Declarations are enough for these two, because their handlers take no argument. A handler that
// reads a field of the signal needs the full definition.
struct AttackShootSignal;
struct SpinSignal;

REGISTER_SERVICE(IntroSubtask, Subtask);
REGISTER_SERVICE(BuildPointerSubtask, Subtask);
REGISTER_SERVICE(BuildFinishedSubtask, Subtask);
REGISTER_SERVICE(EnterUserNameSubtask, Subtask);
REGISTER_SERVICE(GoToSpinnerSubtask, Subtask);
REGISTER_SERVICE(GoToTreeOfLifeSubtask, Subtask);
REGISTER_SERVICE(HintToSpinSubtask, Subtask);
REGISTER_SERVICE(SlingToAttackSubtask, Subtask);
REGISTER_SERVICE(ShieldsWillProtectSubtask, Subtask);
REGISTER_SERVICE(AttackTutorialSubtask, Subtask);
REGISTER_SERVICE(RaidPopupSubtask, Subtask);
REGISTER_SERVICE(RaidSubtask, Subtask);
REGISTER_SERVICE(AutoSpinSubtask, Subtask);
REGISTER_SERVICE(PopupPointerSubtask, Subtask);
REGISTER_SERVICE(DailySpinSectionPointerSubtask, Subtask);
REGISTER_SERVICE(PlayroomToLPointerSubtask, Subtask);
REGISTER_SERVICE(DailySpinPointerSubtask, Subtask);
REGISTER_SERVICE(PuzzleButtonPointerSubtask, Subtask);
REGISTER_SERVICE(OpenAchievementMenuSubtask, Subtask);
REGISTER_SERVICE(OpenAchievementMenu2Subtask, Subtask);
REGISTER_SERVICE(CollectAchievementSubtask, Subtask);

// One list serves all subclasses, whichever of these signals they subscribed to. A subclass that
// listens to a further signal has to add it here, or its handler stays subscribed after the
// subtask has ended.
void MainSubtask::OnEnd() {
    CancelShow();
    SignalBus& signals = *_signals;
    signals.Unsubscribe<PressedButtonSignal>(this);
    signals.Unsubscribe<TutorialHintButtonSignal>(this);
    signals.Unsubscribe<AttackShootSignal>(this);
    signals.Unsubscribe<SpinAnimationSignal>(this);
    signals.Unsubscribe<SpinSignal>(this);
    signals.Unsubscribe<ScreenChangedSignal>(this);
    signals.Unsubscribe<CustomAnimationDoneSignal>(this);
    signals.Unsubscribe<ProgressRewardAnimationDoneSignal>(this);
    Subtask::OnEnd();
}

bool MainSubtask::HasRequiredTickets() const {
    // The bound is inclusive: with a requisite of 3, a wallet of 3 tickets passes and one of 2
    // does not.
    return Requisites()["tickets"].TryInt() <= Tickets();
}

void IntroSubtask::OnStart() {
    ShowAfterDelay(TutorialType::WELCOME);
}

void BuildPointerSubtask::OnStart() {
    _signals->Subscribe<PressedButtonSignal>(this, [this](const PressedButtonSignal& signal) {
        if (signal.Button != "buildStart")
            return;
        // The pointer goes as soon as building starts, and `CheckNext` rather than `Done` moves
        // the script on.
        ClearView();
        CheckNext();
    });
    ShowAfterDelay(TutorialType::NONE);
}

void BuildFinishedSubtask::OnStart() {
    _signals->Subscribe<PressedButtonSignal>(this, [this](const PressedButtonSignal& signal) {
        if (signal.Button == "buildFinished")
            Done();
    });
    ShowAfterDelay(TutorialType::POPUP);
}

void EnterUserNameSubtask::OnStart() {
    Show(TutorialType::NAMECHANGE);
}

void GoToSpinnerSubtask::OnStart() {
    ShowAfterDelay(TutorialType::POPUP);
}

void GoToTreeOfLifeSubtask::OnStart() {
    ShowAfterDelay(TutorialType::TOLPOPUP);
}

void HintToSpinSubtask::OnStart() {
    ShowAfterDelay(TutorialType::POPUP);
}

void SlingToAttackSubtask::OnStart() {
    // The shot only takes the pointer away. It calls neither `Done` nor `CheckNext`, so the shot
    // by itself does not move the script on.
    _signals->Subscribe<AttackShootSignal>(this, &SlingToAttackSubtask::ClearView);
    ShowAfterDelay(TutorialType::NONE);
}

// Nothing is shown at the start: the popup waits for `TutorialHintButtonSignal`, and the press of
// its button then ends the wait.
void HintPopupSubtask::OnStart() {
    _signals->Subscribe<PressedButtonSignal>(this, &HintPopupSubtask::PressedButton);
    _signals->Subscribe<TutorialHintButtonSignal>(this, &HintPopupSubtask::ShowTutorial);
}

void HintPopupSubtask::ShowTutorial() {
    // The block set here is lifted in `PressedButton`. Both look at the same `_softBlock`, which
    // is fixed at construction, so a popup that never blocked does not lift a block either.
    if (_softBlock)
        _tutorial->SetSoftBlockMovement(true);
    ShowAfterDelay(TutorialType::POPUP);
}

void HintPopupSubtask::PressedButton(const PressedButtonSignal& signal) {
    if (signal.Button != "tutorialPressedOk")
        return;
    if (_softBlock)
        _tutorial->SetSoftBlockMovement(false);
    // The step is finished before the script moves on, whichever of the two ways `_after` selects.
    FinishStep();
    if (_after == After::Done)
        Done();
    else
        CheckNext();
}

void RaidSubtask::OnStart() {
    _signals->Subscribe<PressedButtonSignal>(this, [this](const PressedButtonSignal& signal) {
        if (signal.Button != "RaidSquare")
            return;
        FinishStep();
        ClearView();
        Done();
    });
    ShowAfterDelay(TutorialType::NONE);
}

void AutoSpinSubtask::OnStart() {
    _signals->Subscribe<SpinAnimationSignal>(this, [this](const SpinAnimationSignal& signal) {
        // Signals with `Started` set are ignored, and the bound is exclusive: with "spinsAbove" at
        // 10, a total of 10 spins is still too few and 11 is enough. Since the subscription stays,
        // a later spin gets its own check.
        if (signal.Started || Spins() <= Requisites()["spinsAbove"].TryInt())
            return;
        // When auto spin is on already there is nothing to teach, so the whole task finishes
        // without the dialog.
        if (_mainMechanicService->AutoSpin()) {
            // Finishing the task can make its owner let go of it and of this subtask while the
            // handler is still running. The extra reference keeps the object alive until the call
            // has returned.
            const auto keep = shared_from_this();
            _task->Finished();
        } else {
            ShowAfterDelay(TutorialType::AUTOSPIN);
        }
    });
}

void PopupPointerSubtask::OnStart() {
    ShowAfterDelay(TutorialType::POPUP);
}

// Tells whether the script's requisites hold; none at all means yes. "outofspins" is looked at
// first and counts by its presence alone, so "CanBuild" is not read when both are there.
bool PopupPointerSubtask::Requirements() const {
    const Json& requisites = Requisites();
    if (requisites.IsNull())
        return true;
    if (requisites.Has("outofspins")) {
        const auto currencies = _library->Get<Currencies>();
        const int energy = currencies ? currencies->Energy : 0;
        // Being out of spins means having too little energy for the current bet, not having none:
        // 3 energy at a bet of 5 is out, 5 is not. A missing wallet counts as 0.
        return energy < _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
    }
    if (requisites.Has("CanBuild"))
        return CanBuild(requisites["CanBuild"].TryBool(), requisites["Tickets"].TryInt());
    return true;
}

namespace {

/// The units of the player's village whose next level the player can pay for.
int AffordableUnits(const Library& library) {
    const auto upgrades = library.Get<Upgrades>();
    const auto currencies = library.Get<Currencies>();
    if (!upgrades || !currencies)
        return 0;
    const auto village = library.Get<VillageConstData>(upgrades->VillageLevel, true);
    if (!village)
        return 0;
    int count = 0;
    for (size_t i = 0; i < village->Units.size(); ++i) {
        // A unit without a record of its own counts as level 0.
        const int level = i < upgrades->Units.size() ? upgrades->Units[i].Level : 0;
        const auto& costs = village->Units[i].Costs;
        // The current level is the index of the next level's cost: at level 2 with costs 10, 20,
        // 30 and 40, the price is 30. A level past the end of the list has nothing left to buy,
        // and a cost of 0 is not counted. Each unit is held against the full purse, so with 100
        // coins and prices of 80 and 90 the count is 2, though only one of them can be paid.
        if (level >= 0 && static_cast<size_t>(level) < costs.size() && costs[level] != 0 &&
            currencies->Coins >= costs[level])
            ++count;
    }
    return count;
}

} // namespace

bool PopupPointerSubtask::CanBuild(bool canBuild, int tickets) const {
    const auto currencies = _library->Get<Currencies>();
    // A `tickets` of 1 or more is an upper limit: at 5, a player with 5 tickets gets no pointer.
    // With 0 or less there is no limit.
    if (tickets >= 1 && currencies && currencies->Tickets >= tickets)
        return false;
    const int affordable = AffordableUnits(*_library);
    // Without a wallet both cases are false: no unit counts as affordable, and the second case
    // asks for the wallet itself.
    return canBuild ? affordable > 0 : affordable == 0 && currencies && currencies->Energy > 0;
}

bool SectionPointerSubtask::CanComplete() {
    return HasRequiredTickets() && ValidUI() && !_orchestrator->IsControllerOpen(UiBlueprintType::PyramidEvent);
}

void DelayedPointerSubtask::OnStart() {
    Schedule();
    _signals->Subscribe<SpinSignal>(this, &DelayedPointerSubtask::Hide);
    _signals->Subscribe<ScreenChangedSignal>(this, &DelayedPointerSubtask::Schedule);
}

void DelayedPointerSubtask::OnEnd() {
    // The pending callback belongs to this class, so it is cancelled here before the base ends the
    // subscriptions. Left alone, it could show the pointer after the subtask has ended.
    _async->CancelCallback(this, &DelayedPointerSubtask::ShowIfStillDue);
    MainSubtask::OnEnd();
}

// Takes away both a pointer on screen and one still waiting for its delay.
void DelayedPointerSubtask::Hide() {
    _async->CancelCallback(this, &DelayedPointerSubtask::ShowIfStillDue);
    _tutorial->ViewData = {};
}

void DelayedPointerSubtask::Schedule() {
    // Nothing is scheduled under a lock, so the pointer stays hidden until something schedules it
    // again, such as the next change of screen.
    if (_mutex->IsLocked())
        return Hide();
    ScheduleWhileLocked();
}

void DelayedPointerSubtask::ScheduleWhileLocked() {
    // Hiding first restarts the delay: with a delay of 2 seconds and screen changes at 0 and 1,
    // the pointer shows at 3, and only once.
    Hide();
    if (IsDue())
        _async->Delay(TimeSpan::FromSeconds(TimeDelay()), this, &DelayedPointerSubtask::ShowIfStillDue);
}

void DelayedPointerSubtask::ShowIfStillDue() {
    // The state may have changed during the delay, so the condition is looked at again.
    if (IsDue())
        Show(TutorialType::POPUP);
}

// After a full-screen animation the lock may still be held, but the pointer is due all the same.
void SectionPointerSubtask::OnStart() {
    DelayedPointerSubtask::OnStart();
    _signals->Subscribe<CustomAnimationDoneSignal>(this, &SectionPointerSubtask::ScheduleWhileLocked);
    _signals->Subscribe<ProgressRewardAnimationDoneSignal>(this, &SectionPointerSubtask::ScheduleWhileLocked);
}

bool DailySpinSectionPointerSubtask::CanBuild(bool canBuild) const {
    return canBuild && AffordableUnits(*_library) > 0;
}

void DailySpinPointerSubtask::OnStart() {
    // The helper is asked once, at the start; no signal is subscribed to that would ask again.
    if (_dailySpin->CanSpin())
        Show(TutorialType::POPUP);
}

bool PuzzleButtonPointerSubtask::CanComplete() {
    return HasRequiredTickets() && Requisites()["spins"].TryInt() <= Spins() && ValidUI();
}

bool PuzzleButtonPointerSubtask::IsDue() {
    const auto stats = _library->Get<GameStats>();
    // `PuzzleTutorialTask` sets this flag when the collectible map opens. If the pointer was
    // scheduled by that same screen change before the flag was set, the second look in
    // `ShowIfStillDue` still holds it back. Missing stats count as a map not yet opened.
    return !stats || !stats->PuzzleMapOpened;
}

namespace {

bool MenuOpen(const UiOrchestrator& orchestrator) {
    return orchestrator.IsControllerOpen(UiBlueprintType::MenuWindow);
}

bool AchievementsOpen(const UiOrchestrator& orchestrator) {
    return orchestrator.IsControllerOpen(UiBlueprintType::Achievements);
}

} // namespace

bool OpenAchievementMenuSubtask::CanComplete() {
    const int64_t counter = _achievements->CurrentAmount(AchievementType::DailySpin);
    return counter != 0 && !MenuOpen(*_orchestrator) && !AchievementsOpen(*_orchestrator) && ValidUI();
}

void AchievementMenuSubtask::OnStart() {
    _signals->Subscribe<ScreenChangedSignal>(this, &AchievementMenuSubtask::OnScreenChanged);
    // The first look comes a second after the start, while a change of screen is handled at once,
    // even within that second.
    _async->Delay(TimeSpan::FromSeconds(1), this, &AchievementMenuSubtask::ShowIfDue);
}

void AchievementMenuSubtask::OnEnd() {
    _async->CancelCallback(this, &AchievementMenuSubtask::ShowIfDue);
    MainSubtask::OnEnd();
}

void OpenAchievementMenuSubtask::ShowIfDue() {
    if (!AchievementsOpen(*_orchestrator))
        Show(TutorialType::NONE);
}

void OpenAchievementMenuSubtask::OnScreenChanged() {
    // While the menu is closed, every change of screen shows the pointer again. An open menu is
    // the goal of this step.
    if (!MenuOpen(*_orchestrator))
        return Show(TutorialType::NONE);
    Log::Info("Subtask 1 is finished!");
    // Unsubscribed before moving on, so that a further change of screen cannot call `CheckNext` a
    // second time.
    _signals->Unsubscribe<ScreenChangedSignal>(this);
    CheckNext();
}

bool OpenAchievementMenu2Subtask::CanComplete() {
    Log::Info("The menu is: {}", MenuOpen(*_orchestrator));
    return MenuOpen(*_orchestrator) && !AchievementsOpen(*_orchestrator);
}

void OpenAchievementMenu2Subtask::ShowIfDue() {
    if (MenuOpen(*_orchestrator))
        Show(TutorialType::NONE);
}

void OpenAchievementMenu2Subtask::OnScreenChanged() {
    if (MenuOpen(*_orchestrator))
        return Show(TutorialType::NONE);
    // The menu has closed, so its pointer goes in either case. If the achievements did not open,
    // the subscription stays and the pointer returns with the menu.
    ClearView();
    if (AchievementsOpen(*_orchestrator)) {
        Log::Info("Achievement controller is open");
        _signals->Unsubscribe<ScreenChangedSignal>(this);
        CheckNext();
    }
}

bool CollectAchievementSubtask::CanComplete() {
    return AchievementsOpen(*_orchestrator);
}

void CollectAchievementSubtask::OnStart() {
    ShowAfter(TutorialType::NONE, 1);
}
