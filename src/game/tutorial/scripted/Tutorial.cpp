/*
 * Connects the main tutorial script to the game. At login it goes straight to Finished; when a
 * script is loaded instead, the runner plays it, and screen and achievement signals make the
 * current task look again at what fits. The runner calls back here when a task starts and when the
 * script ends. Active is the state that other code reads: while it is false, tasks count as
 * completed.
 */
#include "game/tutorial/scripted/Tutorial.h"

#include "core/time/ServerTime.h"
#include "data/DefaultSaveValues.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/configs/ConfigManifestService.h"
#include "data/currency/Currencies.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/profile/TutorialData.h"
#include "data/profile/Upgrades.h"
#include "economy/signals/TutorialSignals.h"
#include "engine/base/Log.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/World.h"
#include "engine/system/Resources.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/tutorial/scripted/Subtask.h"
#include "game/tutorial/scripted/catalogue/Subtasks.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiOrchestrator.h"

struct AchievementsUpdateSignal;
class TutorialController;

REGISTER_SERVICE(Tutorial, IScriptedTutorial);

void Tutorial::Initialize() {
    // The last scene with a positive height sets the ratio, and the check also avoids dividing by
    // zero. A 1080 by 1920 root gives 0.5625 and needs no adjustments, while 1536 by 2048 gives
    // 0.75 and does. With no such scene the ratio stays 0.
    for (const auto& scene : _world->Scenes()) {
        if (const Vec2 size = scene->Root().Size(); size.Y > 0)
            _ratio = size.X / size.Y;
    }
    _signals->Subscribe<LoggedInGameSignal>(this, &Tutorial::InitTutorial);
}

// The switch that keeps the main script off: it is never loaded.
void Tutorial::InitTutorial() {
    // Later logins stop here, so the finish is announced once by this path.
    if (std::exchange(_initialized, true))
        return;
    Finished();
}

void Tutorial::LoadTutorialData() {
    const auto saved = _data->Get<TutorialData>();
    if (saved && saved->Finished)
        return Finished();
    _orchestrator->Open<TutorialController>();
    // The config group picks which script is played; if its resource is not found, no script is
    // loaded.
    const char* script = _configManifestService->InGroup("card_dealer") ? "TutorialDealer" : "TutorialSpinner";
    if (const auto text = _resources->TryLoad(script))
        JsonLoaded(Json::Parse(*text));
}

void Tutorial::JsonLoaded(const Json& json) {
    if (const auto saved = _data->Get<TutorialData>()) {
        if (const int version = json["version"].TryInt(); version != saved->Version)
            saved->Version = version;
    }
    if (!_runner.Load(json["data"])) {
        Log::Error("Tutorial json problem!");
        return;
    }
    // Set before Play, which can run through to Finished at once when the tasks' conditions all
    // hold already; setting it afterwards would undo that.
    Active = true;
    _runner.Play();
    _signals->Subscribe<ScreenChangedSignal>(this, &Tutorial::HandleStateUpdate);
    _signals->Subscribe<AchievementsUpdateSignal>(this, &Tutorial::HandleStateUpdate);
}

// The script begins on the main screen.
void Tutorial::TaskStarting(int taskId) {
    // A script whose first task is passed over as completed starts at a higher id and leaves the
    // section alone.
    if (taskId == 0)
        _orchestrator->GoToSection(1, SectionChangeType::Other, UiBlueprintType::Tutorial);
}

void Tutorial::Finished() {
    // Cleared before the signal, so its handlers already see the tutorial as not playing.
    Active = false;
    _runner.Drop();
    _signals->Unsubscribe<ScreenChangedSignal>(this);
    _signals->Fire<TutorialFinishedSignal>();
    // The window closes only if the save is marked finished; this method does not mark it.
    if (const auto saved = _data->Get<TutorialData>(); saved && saved->Finished)
        _orchestrator->Close<TutorialController>();
}

// The first entry of the type decides. With tasks A, B, A and the current id 1, A counts as
// completed and B does not. While active, a type that the script lacks, or a script not yet
// loaded, gives false.
bool Tutorial::IsTaskCompleted(std::string_view type) const {
    if (!Active)
        return true;
    if (!_runner.Tasks().IsArray())
        return false;
    const auto items = _runner.Tasks().Items();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]["type"].ToPlainText() == type)
            return static_cast<int>(i) < _runner.CurrentTaskId();
    }
    return false;
}

// The triple must match the class of the running subtask: three attacks during the raid popup's
// subtask give false and fire nothing, as does a mixed spin.
bool Tutorial::CheckAndRunTutorial() {
    Subtask* subtask = GetCurrentSubtask();
    if (!subtask)
        return false;
    const SpinData spin = _dealer->GetCurrentSpin();
    bool wanted = false;
    if (spin.AreAll(SpinResultType::Attack))
        wanted = dynamic_cast<AttackTutorialSubtask*>(subtask) != nullptr;
    else if (spin.AreAll(SpinResultType::Raid))
        wanted = dynamic_cast<RaidPopupSubtask*>(subtask) != nullptr;
    else if (spin.AreAll(SpinResultType::Shields))
        wanted = dynamic_cast<ShieldsWillProtectSubtask*>(subtask) != nullptr;
    if (wanted)
        _signals->Fire<TutorialHintButtonSignal>();
    return wanted;
}

void Tutorial::HandleStateUpdate() {
    _runner.StateUpdated();
}

Subtask* Tutorial::GetCurrentSubtask() const {
    return _runner.GetCurrentSubtask();
}

// The flag lives on the running subtask, so it is gone with that subtask, and without one the call
// does nothing.
void Tutorial::SetSoftBlockMovement(bool set) {
    if (Subtask* subtask = GetCurrentSubtask())
        subtask->SoftBlockMovement = set;
}

std::vector<int> Tutorial::BlockedSections() const {
    return _runner.BlockedSections();
}

void Tutorial::Unload() {
    _runner.Unload();
}

// Each group is reset only if the library has it, and the wallet also needs the defaults. The
// tutorial's own saved progress is left as it is.
void Tutorial::ResetData() {
    const auto defaults = _data->Get<DefaultSaveValues>();
    if (const auto currencies = _data->Get<Currencies>(); currencies && defaults) {
        currencies->Coins = defaults->Coins;
        currencies->Energy = static_cast<int>(defaults->Energy);
        currencies->GoldenPieces = static_cast<int>(defaults->GoldenPieces);
        currencies->Tickets = 0;
        currencies->LastUpdate = ServerTime::Now();
        currencies->SpinBetIndex = 0;
    }
    if (const auto stats = _data->Get<GameStats>()) {
        stats->TotalAttacks = stats->TotalRaids = stats->TotalShields = 0;
        stats->TotalSpins = stats->TotalDailySpins = stats->TotalRegularPurchases = 0;
        stats->TotalAttackCoins = stats->TotalCoins = stats->TotalRaidCoins = 0;
    }
    if (const auto upgrades = _data->Get<Upgrades>()) {
        upgrades->VillageLevel = 0;
        for (UnitState& unit : upgrades->Units)
            unit.Level = 0;
    }
}
