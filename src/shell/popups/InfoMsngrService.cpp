/*
 * Decides when to look for the next popup and which stages of the chain to try. Login, a finished
 * section scroll, a completed load, an updated friend list and other popups' closing lead to
 * `CheckAdditionalPopups`, which picks the main or the side chain by the current screen. A long
 * pause resets the popups so that they can show again, and the time of the last pause is kept for
 * the friend list's update.
 */
#include "shell/popups/InfoMsngrService.h"

#include "core/time/ServerTime.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "data/settings/GameSettingsSettings.h"
#include "engine/di/Service.h"
#include "engine/di/SignalBus.h"
#include "shell/events/IEventQueries.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/PopupChain.h"
#include "shell/popups/PopupOrchestrator.h"
#include "shell/village/IVillage.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

struct FriendListUpdatedSignal;

REGISTER_SERVICE(InfoMsngrService);
REGISTER_SERVICE(InfoMsngrServiceSettings);

void InfoMsngrService::Initialize() {
    _signal->Subscribe<ApplicationPausingSignal>(this, &InfoMsngrService::OnPause);
    _signal->Subscribe<FriendListUpdatedSignal>(this, &InfoMsngrService::OnFriendListUpdated);
    _signal->Subscribe<LoggedInGameSignal>(this, &InfoMsngrService::Check);
    _signal->Subscribe<OnSectionScrollDoneSignal>(this, &InfoMsngrService::Check);
    _signal->Subscribe<LoadCompletedSignal>(this, [this] {
        if (_shouldCheckPopups)
            CheckAdditionalPopups();
    });
    _chain->Add(
        {"pregame event rewards", PopupStage::Bonuses, 30, [this] { return _events->TryShowPregameEventRewards(); }});
    _chain->Add({"event", PopupStage::Bonuses, 80, [this] { return _events->ShowEvent(); }});
    _chain->Add({"special gift", PopupStage::Bonuses, 100, [this] { return _events->TryShowSpecialGiftEvent(); }});
    _chain->Add({"travel master", PopupStage::Side, 40, [this] { return _events->TryTravelMasterBadgeAnim(); }});
}

void InfoMsngrService::Check() {
    // When the flag is set, one check is swallowed and the flag cleared; the checks after it go
    // through.
    if (!std::exchange(_ignoreFirst, false))
        CheckAdditionalPopups();
}

void InfoMsngrService::OnPause(const ApplicationPausingSignal& signal) {
    if (signal.Pausing) {
        // Going away only notes the time; the length of the absence is judged on return. A missing
        // length counts as zero, and one equal to the limit is not yet long.
        LastPause = ServerTime::Now();
    } else if (signal.SinceLastPause.value_or(TimeSpan()).TotalMinutes() > _gameSettings->GoneForALongTime) {
        _chain->LongAbsence();
        ResetPopups();
        // Makes the next completed load run a check, unless another check comes first and clears
        // the flag.
        _shouldCheckPopups = true;
        _chain->Reshow();
    }
}

void InfoMsngrService::OnFriendListUpdated() {
    if (!_chain->FriendListGatesOpen())
        return;
    // Taken out as it is read, so one pause brings at most one reshow. While the gates above are
    // closed it is kept for a later update. With a limit of 5 minutes, exactly 5 is too short.
    const auto paused = std::exchange(LastPause, std::nullopt);
    if (!paused || (ServerTime::Now() - *paused).TotalMinutes() <= _settings->ReshowPopupsAfterMinutes)
        return;
    _chain->Reshow();
    Check();
}

bool InfoMsngrService::IsOnScreen(UiBlueprintType popup) const {
    return popup == _popupOrchestrator->CurrentPopup() || popup == _popupOrchestrator->CurrentSubPopup();
}

void InfoMsngrService::ResetPopups() {
    // A popup still on screen keeps its state, as a reset would pull it from under the open
    // window.
    for (const PopupReset& reset : _chain->Resets())
        if (!IsOnScreen(reset.Window))
            reset.Reset();
    const auto eventPopups = _events->EventBlueprintTypes();
    // The events are reset together, so one event window on screen holds back the reset for all of
    // them. `None` stands for no window and must not count as one.
    if (std::ranges::none_of(
            eventPopups, [this](UiBlueprintType popup) { return popup != UiBlueprintType::None && IsOnScreen(popup); }))
        _events->Reset();
}

// True means that something holds the screen or a stage has answered; false that the chain ran to
// its end.
bool InfoMsngrService::CheckAdditionalPopups() {
    _shouldCheckPopups = false;
    if (_orchestrator->IsEventSpinnerOpen())
        return true;
    return _mainMechanicService->IsMainMechanicBlueprintTypeCurrentScreen() ? TryMainChain() : TrySideChain();
}

// The stages run in order, and the first that returns true ends the run, so the flags set between
// them turn on only once the earlier stages had nothing.
bool InfoMsngrService::TryMainChain() {
    if (_village->LevelUpFlowInProgress())
        return true;
    if (_chain->TryStage(PopupStage::Offers) || _chain->TryStage(PopupStage::News))
        return true;
    CanShowTournamentInfo = CanShowRealtimeTournamentInfo = true;
    if (_chain->TryStage(PopupStage::Bonuses) || _chain->TryStage(PopupStage::Unclaimed) ||
        _chain->TryStage(PopupStage::Announcements))
        return true;
    // Its result is dropped: whatever this stage does, the addon info is allowed and the chain
    // reports false.
    _chain->TryStage(PopupStage::Quiet);
    CanShowAddonInfo = true;
    return false;
}

bool InfoMsngrService::TrySideChain() {
    return _chain->TryStage(PopupStage::Side);
}
