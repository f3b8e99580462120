/*
 * Decides when a step of the main scripts is over. `IsCompleted` answers from stored counters, the
 * wallet or a flag, which also covers progress made before the task began; the handlers set up in
 * `Register` call `Finished` when the event itself happens. `FinishedTask` passes the end on to
 * the listener. `Unregister` is shared by all tasks, so a signal newly used in a `Register` has to
 * be added there too.
 */
#include "game/tutorial/scripted/catalogue/Tasks.h"

#include "competition/AchievementsUpdateSignal.h"
#include "competition/achievements/AchievementService.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/profile/MeUserData.h"
#include "data/profile/Upgrades.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "game/collectibles/CollectiblesDataService.h"
#include "shell/signals/OffenseSignals.h"
#include "shell/treeoflife/ITreeOfLife.h"
#include "social/friends/album/PuzzlePieceUsedSignal.h"
#include "ui/windows/ScreenSignals.h"

// Their handlers take no argument, so the declarations are enough to subscribe and unsubscribe.
struct DailySpinSignal;
struct SpinSignal;
struct VillageFinishedSignal;

REGISTER_SERVICE(AchievementTask, Task);
REGISTER_SERVICE(AttackTutorialTask, Task);
REGISTER_SERVICE(AutoDealTask, Task);
REGISTER_SERVICE(AutoSpinTask, Task);
REGISTER_SERVICE(BuildBuildingTask, Task);
REGISTER_SERVICE(DailySpinTutorialTask, Task);
REGISTER_SERVICE(EnterUsernameTask, Task);
REGISTER_SERVICE(FakeTask, Task);
REGISTER_SERVICE(FinalBuildBuildingsTask, Task);
REGISTER_SERVICE(PlayroomToLTutorialTask, Task);
REGISTER_SERVICE(PuzzleTutorialTask, Task);
REGISTER_SERVICE(RaidTutorialTask, Task);
REGISTER_SERVICE(ShieldTutorialTask, Task);
REGISTER_SERVICE(SpinTutorialTask, Task);

// Covers the signals of all subclasses, whichever of them the current task uses.
void MainTask::Unregister() {
    SignalBus& signals = *_signals;
    signals.Unsubscribe<AchievementsUpdateSignal>(this);
    signals.Unsubscribe<AttackingChangedSignal>(this);
    signals.Unsubscribe<PressedButtonSignal>(this);
    signals.Unsubscribe<ScreenChangedSignal>(this);
    signals.Unsubscribe<DailySpinSignal>(this);
    signals.Unsubscribe<VillageFinishedSignal>(this);
    signals.Unsubscribe<PuzzlePieceUsedSignal>(this);
    signals.Unsubscribe<RaidingSignal>(this);
    signals.Unsubscribe<SpinSignal>(this);
}

void MainTask::FinishedTask() {
    // A task without a listener ends silently.
    if (Listener)
        Listener->OnDone(*this);
}

int MainTask::Spins() const {
    const auto stats = _library->Get<GameStats>();
    // Missing stats read as 0 spins, so a task that asks for 1 or more is not taken as done for
    // want of data.
    return stats ? stats->TotalSpins : 0;
}

int MainTask::Tickets() const {
    const auto currencies = _library->Get<Currencies>();
    return currencies ? currencies->Tickets : 0;
}

bool AchievementTask::IsCompleted() {
    return _achievements->CurrentStage(AchievementType::DailySpin) > 0;
}

void AchievementTask::Register() {
    _signals->Subscribe<AchievementsUpdateSignal>(this, [this](const AchievementsUpdateSignal& signal) {
        if (signal.Index == -1)
            Finished();
    });
}

void AttackTutorialTask::Register() {
    _signals->Subscribe<AttackingChangedSignal>(this, [this](const AttackingChangedSignal& signal) {
        // The signal reports both the beginning and the end of an attack; the task waits for the
        // end.
        if (!signal.Attacking)
            Finished();
    });
}

void AutoSpinTask::Register() {
    _signals->Subscribe<PressedButtonSignal>(this, [this](const PressedButtonSignal& signal) {
        if (signal.Button != "autospin")
            return;
        // Set before finishing, so that `IsCompleted` holds at once. With "spins" at 20, a player
        // who presses the button after 5 spins is done, though the counter alone would say no.
        _tutorialDone = true;
        Finished();
    });
}

bool BuildBuildingTask::IsCompleted() {
    if (Tickets() >= 1)
        return true;
    const auto upgrades = _library->Get<Upgrades>();
    return upgrades && upgrades->AnyDamaged();
}

bool DailySpinTutorialTask::IsCompleted() {
    const auto stats = _library->Get<GameStats>();
    // Either is enough: the tickets of the script's entry, or one daily spin made at any time.
    return Tickets() >= EntryInt("tickets") || (stats && stats->TotalDailySpins > 0);
}

void DailySpinTutorialTask::Register() {
    // Tickets can reach the bound without a daily spin, so each change of screen checks again.
    _signals->Subscribe<ScreenChangedSignal>(this, [this] {
        if (IsCompleted())
            Finished();
    });
    // The spin itself ends the task without a look at `TotalDailySpins`, so it does not matter
    // whether that counter has been raised yet.
    _signals->Subscribe<DailySpinSignal>(this, &DailySpinTutorialTask::Finished);
}

bool EnterUsernameTask::IsCompleted() {
    if (_usernameChanged)
        return true;
    const auto user = _library->Get<MeUserData>();
    const std::string name = user ? user->CustomName : "";
    Log::Info("User data = {}", name);
    return name != "Player";
}

void EnterUsernameTask::Register() {
    _signals->Subscribe<PressedButtonSignal>(this, [this](const PressedButtonSignal& signal) {
        if (signal.Button != "usernameChanged")
            return;
        // Remembered here so that the task counts as completed without waiting for the new name to
        // appear in the user data.
        _usernameChanged = true;
        Finished();
    });
}

bool FinalBuildBuildingsTask::IsCompleted() {
    const auto upgrades = _library->Get<Upgrades>();
    return upgrades && upgrades->VillageLevel > 0;
}

void FinalBuildBuildingsTask::Register() {
    // The signal finishes the task directly, whether or not `VillageLevel` has gone up by then.
    _signals->Subscribe<VillageFinishedSignal>(this, &FinalBuildBuildingsTask::Finished);
}

bool PlayroomToLTutorialTask::IsCompleted() {
    return _tree->WasSeen();
}

void PlayroomToLTutorialTask::Register() {
    // The tree is looked up at each change of screen, so the task ends at the first change after
    // `WasSeen` has become true.
    _signals->Subscribe<ScreenChangedSignal>(this, [this] {
        if (IsCompleted())
            Finished();
    });
}

bool PuzzleTutorialTask::IsCompleted() {
    const auto stats = _library->Get<GameStats>();
    return (stats && stats->PuzzleMapOpened) || Tickets() >= EntryInt("tickets");
}

// Looks through 5 maps of 9 pieces, at most 45 pairs, and stops at the first hit. An activated
// piece counts only if its map is unlocked.
bool PuzzleTutorialTask::HasUsedPuzzlePieces() const {
    const CollectiblesDataService& album = *_collectibles;
    for (int map = 0; map < 5; ++map)
        for (int piece = 0; piece < 9; ++piece)
            if (album.IsPuzzleMapUnlocked(map) && album.IsPieceActivated(map, piece))
                return true;
    return false;
}

void PuzzleTutorialTask::Register() {
    _signals->Subscribe<ScreenChangedSignal>(this, [this](const ScreenChangedSignal& signal) {
        // The flag has to be set before the check below, so that opening the map ends the task on
        // this very signal. `PuzzleButtonPointerSubtask` reads the same flag to stop pointing.
        // Without stats there is nowhere to set it, and the tickets alone decide.
        if (const auto stats = _library->Get<GameStats>(); stats && signal.Type == UiBlueprintType::CollectibleMap)
            stats->PuzzleMapOpened = true;
        if (IsCompleted())
            Finished();
    });
    _signals->Subscribe<PuzzlePieceUsedSignal>(this, [this](const PuzzlePieceUsedSignal& signal) {
        // A signal whose `DidUse` is false leaves the task waiting.
        if (signal.DidUse)
            Finished();
    });
}

void RaidTutorialTask::Register() {
    _signals->Subscribe<RaidingSignal>(this, &RaidTutorialTask::RaidFinished);
}

void RaidTutorialTask::RaidFinished(const RaidingSignal& signal) {
    // As with the attack, the signal that a raid begins is passed over.
    if (!signal.Raiding)
        Finished();
}

void SpinTutorialTask::Register() {
    // The first spin after registering ends the task, whatever the total in "spins".
    _signals->Subscribe<SpinSignal>(this, &SpinTutorialTask::Finished);
}
