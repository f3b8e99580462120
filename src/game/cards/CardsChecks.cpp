// What the card dealer shows between two deals: the checks that each open at most one waiting popup or animation,
// auto-deal's next deal, and the popups that side badges ask for while auto-deal runs.
#include "commerce/piggybank/PiggyBankService.h"
#include "commerce/vip/VipExperienceService.h"
#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/tournament/TournamentData.h"
#include "competition/tournament/TournamentService.h"
#include "competition/tournament/window/TournamentBonusRewardController.h"
#include "competition/trophies/TrophyService.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "economy/IChests.h"
#include "economy/signals/SpinSignals.h"
#include "engine/system/Random.h"
#include "events/buildingevent/ToolboxService.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "game/cards/CardsController.h"
#include "game/spinner/SpinBetService.h"
#include "game/spinner/tokenwheel/TokenRewardWindows.h"
#include "shell/events/EventSignals.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/InfoMsngrService.h"
#include "shell/treeoflife/ITreeOfLife.h"
#include "shell/village/IVillage.h"
#include "social/friends/info/SocialInfoController.h"
#include "social/friends/invites/InvitesAcceptedBonusController.h"
#include "social/teams/tournament/TeamTournamentService.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

// The boolean overload does the work with its screen test switched off. The text handed back is
// always empty.
AutospinCondition CardsController::CheckPopupsAndTryAutoSpin(std::string& additionalData) {
    additionalData.clear();
    return CheckPopupsAndTryAutoSpin(false);
}

// Runs the checks in order of priority and stops at the first that shows something. The result
// tells AfterAllIsDone what to do with the lock: NormalState frees it, while MutexLocked,
// ContinueChecking and Spin renew it.
AutospinCondition CardsController::CheckPopupsAndTryAutoSpin(bool onlyInSpinner) {
    using enum AutospinCondition;
    // With onlyInSpinner set, nothing is checked while another screen is current. A running
    // level-up flow holds back the checks in either case.
    if ((onlyInSpinner && !_mainMechanic->IsMainMechanicBlueprintTypeCurrentScreen()) ||
        _village->LevelUpFlowInProgress())
        return NormalState;
    // These come before the look at the status, so they can show while the prize card still lies
    // open. The status is then untouched, and a later call takes up the removal.
    if (const AutospinCondition found = CheckForEventAndTournamentProgress(); found != ContinueChecking)
        return found;
    if (_state.CardDealer.Status != CardDealerStatus::Idle) {
        // The prize has been seen: the cards leave, and the rest waits for the new ones.
        if (_state.CardDealer.Status == CardDealerStatus::ShowingPrize) {
            _state.CardDealer.Status = CardDealerStatus::Removing;
            SetState(_state);
        }
        // Not NormalState, so the lock is renewed while the cards move. The popups get their turn
        // when the new cards reach Idle and CardStateUpdate calls AfterAllIsDone again.
        return ContinueChecking;
    }
    if (const AutospinCondition found = CheckPopups(); found != ContinueChecking)
        return found;
    _bets->TryToShowNewBetAvailableInfo(SpinnerType::Regular);
    _trophies->FreezeTrophyNotificationState(false);
    // Spin refuses to deal while this is set, so it has to be cleared before the call below.
    _spinsPaused = false;
    _signals->Fire(AfterSpinCheckDone{AutoSpin()});
    // Auto-deal has no tapped card, so one of the three is drawn at random. The "this->" is needed
    // because the using enum above brings in an enumerator named Spin that hides the method.
    if (HasFocus() && AutoSpin()) {
        // A deal that could not be paid has freed the lock and switched auto-deal off.
        return this->Spin(_random->Next(3)) ? Spin : NormalState;
    }
    return NormalState;
}

// ContinueChecking means that nothing was shown. Animations answer MutexLocked to keep the
// player's input blocked, claims and windows answer NormalState, and the two tournament flows
// choose their own answer through the condition they are given.
AutospinCondition CardsController::CheckForEventAndTournamentProgress() {
    using enum AutospinCondition;
    const auto pause = [this](int popup) { SetAfterSpinPopup(popup, _autoSpin, true); };
    if (_chests->ShowUnclaimedChests()) {
        pause(CHEST_CLAIM);
        return NormalState;
    }
    if (_toolboxes->ShowUnclaimedToolboxes()) {
        pause(TOOLBOX_CLAIM);
        return NormalState;
    }
    if (CheckForSecondaryEventAnimations()) {
        pause(SECONDARY_EVENT_ANIMATIONS);
        return MutexLocked;
    }
    AutospinCondition condition = NormalState;
    if (_tournaments->TryShowTournamentFlow(condition)) {
        pause(TOURNAMENT_FLOW);
        return condition;
    }
    // Set back so that nothing the first flow wrote into it carries over to the second.
    condition = NormalState;
    if (_realtimeTournaments->TryShowRealTimeTournamentFlow(condition)) {
        pause(REALTIME_TOURNAMENT_FLOW);
        return condition;
    }
    if (_vip->TryAnimateVipExperience()) {
        pause(VIP_EXPERIENCE);
        return MutexLocked;
    }
    if (_vip->TryShowVipLevelUp(false)) {
        pause(VIP_LEVEL_UP);
        return NormalState;
    }
    if (_teamTournaments->TryShowTeamTournament()) {
        pause(TEAM_TOURNAMENT);
        return NormalState;
    }
    return ContinueChecking;
}

// Reached only with the cards at Idle, so a window opened here never covers a prize still being
// shown.
AutospinCondition CardsController::CheckPopups() {
    using enum AutospinCondition;
    const auto pause = [this](int popup) { SetAfterSpinPopup(popup, _autoSpin, true); };
    if (_piggyBank->ShouldShowAnyPiggyBankPopup()) {
        pause(PIGGY_BANK);
        return NormalState;
    }
    if (_eventService->TryShowPregameEventRewards())
        return NormalState;
    // Seen stands first, so a popup already seen is skipped without calling the check that might
    // open it again.
    if (!Seen(TOKEN_REWARD_POPUP) && CheckForTokenReward()) {
        pause(TOKEN_REWARD_POPUP);
        return NormalState;
    }
    if (!Seen(DELIVERY_REWARD_POPUP) && _treeOfLife->CheckForDeliveryReward()) {
        pause(DELIVERY_REWARD_POPUP);
        return NormalState;
    }
    if (CheckForRaidVictimAnimation("")) {
        pause(RAID_VICTIM_ANIMATION);
        return MutexLocked;
    }
    // The second call runs only if the first showed nothing, so at most one of the two opens.
    if (_bets->TryToShowBetUnlock() || _bets->TryShowBetAutoSelect()) {
        pause(BET_UNLOCKED);
        return NormalState;
    }
    if (_invitesAccepted->ShowInvitesAcceptedBonus()) {
        pause(INVITES_ACCEPTED);
        return NormalState;
    }
    if (_socialInfo->ShowSocial()) {
        pause(BOT_FRIEND);
        return NormalState;
    }
    if (_eventService->ShowEvent()) {
        pause(EVENTS);
        return NormalState;
    }
    // A raid hides the victim and freezes its change in CheckIfAttackOrRaid. Both are undone only
    // once the checks above have nothing left to show.
    _state.VictimData.Disabled = false;
    _victimChangeFreezed = false;
    if (TryOpenPopupFromBadge()) {
        pause(POPUP_DURING_AUTOSPIN);
        return NormalState;
    }
    bool withDelay = false;
    if (CheckForOutOfSpinsPopup(withDelay)) {
        SetAfterSpinPopup(OUT_OF_SPINS_POPUP, false, false);
        // A delayed window keeps the lock until it opens.
        return withDelay ? MutexLocked : NormalState;
    }
    if (CheckForAdditionalPopups()) {
        SetAfterSpinPopup(ADDITIONAL_POPUPS, false, false);
        return NormalState;
    }
    return ContinueChecking;
}

// Starts at most one badge animation per call and clears its flag, so repeated calls work through
// the rest. If one event has both flags set and the next only AnimateBar, three calls animate
// full, bar, bar, and the fourth returns false.
bool CardsController::CheckForSecondaryEventAnimations() {
    std::vector<TlEventType> active;
    if (!_eventService->GetActiveEvents(active))
        return false;
    for (const TlEventType type : active) {
        const auto state = _eventService->GetEventState(type);
        if (!state)
            continue;
        if (state->AnimateFull) {
            // The lock is taken before the signal goes out, so input is already blocked when the
            // badge starts to move.
            _mutex->Acquire("", BadgeMutexSeconds);
            _signals->Fire(AnimateEventBadgeFullSignal{type});
            state->AnimateFull = false;
            return true;
        }
        if (state->AnimateBar) {
            _mutex->Acquire("", BadgeMutexSeconds);
            _signals->Fire(AnimateEventBadgeBarSignal{type});
            state->AnimateBar = false;
            return true;
        }
    }
    return false;
}

// Returns true only when a bonus was reached, and the reward window has then been opened with its
// type and rewards.
bool CardsController::CheckForBonusTournamentRewards() {
    TournamentBonusBarData reached;
    if (!_tournaments->CheckTournamentBonusRewards(reached))
        return false;
    _orchestrator->Open<TournamentBonusRewardController>(
        BonusRewardData{.Type = reached.Type, .BonusRewards = reached.Rewards});
    return true;
}
