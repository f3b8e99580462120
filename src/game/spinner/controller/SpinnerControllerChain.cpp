// The slot machine between two spins: the checks that show at most one waiting popup, automatic spinning, and the
// out-of-spins handling with the flow of windows that follows it.
#include "commerce/actions/GameAction.h"
#include "commerce/events/SurpriseBalloonController.h"
#include "commerce/megareward/MegaRewardController.h"
#include "commerce/offers/OfferCache.h"
#include "commerce/offers/SpecialOfferService.h"
#include "commerce/piggybank/PiggyBankService.h"
#include "commerce/vip/VipExperienceService.h"
#include "competition/realtime/RealtimeTournamentService.h"
#include "competition/tournament/TournamentService.h"
#include "competition/trophies/TrophyService.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "economy/IChests.h"
#include "economy/experience/PlayerExperienceService.h"
#include "engine/async/Wait.h"
#include "engine/di/SignalBus.h"
#include "events/buildingevent/BuildingEventService.h"
#include "events/buildingevent/ToolboxService.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "events/panels/EventPanelStates.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/engagement/ads/AdService.h"
#include "game/engagement/ads/buttons/AdController.h"
#include "game/engagement/outof/spins/OutOfSpinsController.h"
#include "game/engagement/outof/spins/OutOfSpinsSignals.h"
#include "game/engagement/outof/spinsoffer/OutOfSpinsOfferController.h"
#include "game/spinner/SlotSpinResultDealer.h"
#include "game/spinner/SpinBetService.h"
#include "game/spinner/SpinBetSignals.h"
#include "game/spinner/controller/SpinnerController.h"
#include "game/spinner/tokenwheel/TokenRewardWindows.h"
#include "game/tutorial/AltTutorial.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "shell/events/EventSignals.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/InfoMsngrService.h"
#include "shell/popups/PopupOrchestrator.h"
#include "shell/sections/SwipeService.h"
#include "shell/treeoflife/ITreeOfLife.h"
#include "shell/village/IVillage.h"
#include "social/friends/info/SocialInfoController.h"
#include "social/friends/invites/InviteFriendsService.h"
#include "social/friends/invites/InvitesAcceptedBonusController.h"
#include "social/teams/popups/TeamPopups.h"
#include "social/teams/tournament/TeamTournamentService.h"
#include "ui/audio/VibrationController.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>

// Walks the waiting popups in a fixed order of priority and stops at the first that shows, so the
// order of the blocks decides what the player sees first. lockName is set where this method itself
// returns MutexLocked or Spin. A later call starts again from the top, and only a pass that finds
// nothing reaches the automatic spin at the end.
AutospinCondition SpinnerController::CheckPopupsAndTryAutoSpin(std::string& lockName, bool ignoreSections) {
    using enum AutospinCondition;
    lockName.clear();
    if (_popups->HasAnyPopupsWithExceptions() || _state.ReelSpinData.ReelState != ReelSpinState::Idle ||
        _shouldBlockMutex)
        return NormalState;
    // ignoreSections lets a caller run the steps meant for the main screen while another screen is
    // current.
    const bool onMainScreen = ignoreSections || _mainMechanic->IsMainMechanicBlueprintTypeCurrentScreen();
    if (_village->LevelUpFlowInProgress())
        return NormalState;
    // Stays true when a popup ends the pass early; the out-of-spins branch and a completed pass
    // set it back.
    _checkingPopups = true;
    _tournaments->TrySetTournamentJustFinished();
    // Records the popup with the current automatic spinning choice and marks it paused, in
    // contrast to the two later branches that pass false for both.
    const auto pause = [this](int popup) { SetAfterSpinPopup(popup, _autoSpin, true); };

    if (_piggyBank->ShouldShowAnyPiggyBankPopup()) {
        pause(PIGGY_BANK);
        return NormalState;
    }
    // The calls are joined by a short-circuiting or, so once one has shown its rewards the others
    // are not asked. No popup id is recorded for these.
    if (_eventService->TryShowPregameEventRewards() || _tournaments->TryShowPregameTournamentBonusRewards() ||
        _realtimeTournaments->TryShowPregameTournamentBonusRewards())
        return NormalState;
    if (_chests->ShowUnclaimedChests()) {
        pause(CHEST_CLAIM);
        return NormalState;
    }
    if (_toolboxes->ShowUnclaimedToolboxes()) {
        pause(TOOLBOX_CLAIM);
        return NormalState;
    }
    _eventService->TryTravelMasterBadgeAnim();
    // Seen is tested first, so the reward check and whatever it would open are skipped once this
    // popup has been seen.
    if (!Seen(TOKEN_REWARD_POPUP) && CheckForTokenReward()) {
        pause(TOKEN_REWARD_POPUP);
        return NormalState;
    }
    if (!Seen(DELIVERY_REWARD_POPUP) && _treeOfLife->CheckForDeliveryReward()) {
        pause(DELIVERY_REWARD_POPUP);
        return NormalState;
    }
    // These two play on the screen itself rather than in a window. They therefore return
    // MutexLocked with a lock name, where the window checks return NormalState.
    if (onMainScreen) {
        if (CheckForRaidVictimAnimation()) {
            pause(RAID_VICTIM_ANIMATION);
            lockName = "Popup-check-raid-animation";
            return MutexLocked;
        }
        if (CheckForSecondaryEventAnimations()) {
            pause(SECONDARY_EVENT_ANIMATIONS);
            lockName = "Popup-check-event-animations";
            return MutexLocked;
        }
    }
    if (_eventService->ShowEvent()) {
        pause(EVENTS);
        return NormalState;
    }
    if (onMainScreen) {
        AutospinCondition condition = NormalState;
        if (_tournaments->TryShowTournamentFlow(condition)) {
            pause(TOURNAMENT_FLOW);
            return condition;
        }
        // Reset because the tournament call received the variable by reference and may have
        // written to it even when it showed nothing.
        condition = NormalState;
        if (_realtimeTournaments->TryShowRealTimeTournamentFlow(condition)) {
            pause(REALTIME_TOURNAMENT_FLOW);
            return condition;
        }
    }
    if (_vip->TryAnimateVipExperience()) {
        pause(VIP_EXPERIENCE);
        lockName = "Popup-vip-animate";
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
    // Its result is not looked at: the animation does not hold up the chain, whereas the level-up
    // window after it does.
    _experience->TryAnimateExperience(false);
    if (_experience->TryShowLevelUp()) {
        pause(PLAYER_EXPERIENCE_LEVEL_UP);
        return NormalState;
    }
    if (_bets->TryShowBetAutoSelect() || _bets->TryToShowBetUnlock()) {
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
    if (_boardGame->TryShowBoardGameEventUnlocked(true))
        return NormalState;
    // Reached when nothing above had anything to show, so the victim is not unfrozen while one of
    // those popups is up.
    VictimChangeFreezeState(false);
    if (TryOpenPopupFromBadge()) {
        pause(POPUP_DURING_AUTOSPIN);
        return NormalState;
    }
    bool withDelay = false;
    // A bet the player can still afford is tried first. Only when none is set does the
    // out-of-spins check run, and it then ends automatic spinning by passing false instead of
    // pausing it.
    if (!_bets->SetToNextAffordableBet() && CheckForOutOfSpinsPopup(withDelay)) {
        SetAfterSpinPopup(OUT_OF_SPINS_POPUP, false, false);
        _checkingPopups = false;
        // A delayed window is not up yet, so the caller is told to hold a lock in the meantime.
        if (withDelay) {
            lockName = "Popup-out-of-spins";
            return MutexLocked;
        }
        return NormalState;
    }
    if (CheckForAdditionalPopups()) {
        SetAfterSpinPopup(ADDITIONAL_POPUPS, false, false);
        return NormalState;
    }
    _bets->TryToShowNewBetAvailableInfo(SpinnerType::Regular);
    _trophies->FreezeTrophyNotificationState(false);
    // The pause has to end before the spin below is tried, and listeners of the signal hear
    // whether automatic spinning is on before it starts.
    _spinsPaused = false;
    _signals->Fire(AfterSpinCheckDone{AutoSpin()});
    _checkingPopups = false;
    // The call is written with this-> because using enum brings an enumerator named Spin into
    // scope, which would hide the member function.
    if (HasFocus() && AutoSpin()) {
        // A spin that could not start leaves nothing to wait for; one already turning keeps the lock.
        if (!this->Spin() && _state.ReelSpinData.ReelState == ReelSpinState::Idle)
            return NormalState;
        lockName = "Popup-check-spin";
        return AutospinCondition::Spin;
    }
    return NormalState;
}

// Adds the signal to the shared version, so listeners learn of the new state after it has been
// stored.
void SpinnerController::SetAfterSpinPopup(int popupId, bool autoSpin, bool autoSpinPaused) {
    SlotMechanic::SetAfterSpinPopup(popupId, autoSpin, autoSpinPaused);
    _signals->Fire(OnAutoSpinStateUpdateSignal{});
}

bool SpinnerController::CheckForSecondaryEventAnimations() {
    // Handed to the panel code, which reports the animation it picked. The tiered bar gets the
    // long lock of MutexSeconds, the two badge animations get 3, and None takes no lock.
    const auto hold = [this](BadgeAnimation animation) {
        using enum BadgeAnimation;
        if (animation == TieredBar)
            _mutex->Acquire("Spinner-animate-tiered-bar", MutexSeconds);
        else if (animation == Full)
            _mutex->Acquire("Spinner-second-event-animate-full", 3);
        else if (animation == Bar)
            _mutex->Acquire("Spinner-second-event-animate-bar", 3);
    };
    return EventPanelStates{*_eventService, *_data}.PlayWaitingBadgeAnimation(*_signals, hold) != BadgeAnimation::None;
}

// Out of spins.

bool SpinnerController::CheckForOutOfSpinsPopup(bool& withDelay) {
    // Written at the start because several paths return before ShouldShowFbPopups, which sets the
    // final value.
    withDelay = false;
    // The first call ever made on this object just sets the flag and reports nothing; later calls
    // go on to the real test.
    if (!std::exchange(_loginPhaseDone, true))
        return false;
    const auto wallet = _data->Get<Currencies>();
    if (!wallet || !_data->Get<GameStats>())
        return false;
    // Short means less than one spin at the current bet: with a bet of 5, energy 4 counts as short
    // and energy 5 does not.
    const bool shortOfSpins = HasFocus() && wallet->Energy < Bet();
    if (!shortOfSpins || _ads->InProcess() || !_needOutOfSpinCheck)
        return false;
    // One report per shortage: the check stays quiet until the flag is set again, as
    // AutoSpinEnabled does.
    _needOutOfSpinCheck = false;
    // Read before HandleOutOfSpins so that LowerBetTo receives the index as it stood before that
    // call.
    const int unlocked = _bets->GetUnlockedBetIndex(SpinnerType::Regular);
    _signals->Fire(OutOfSpinsSignal{});
    _bets->HandleOutOfSpins();
    LowerBetTo(unlocked);
    ShouldShowFbPopups(withDelay);
    return true;
}

bool SpinnerController::ShouldShowFbPopups(bool& withDelay) {
    withDelay = false;
    // Used without a null test, so GameStats must exist; CheckForOutOfSpinsPopup makes sure of it
    // before calling.
    const auto stats = _data->Get<GameStats>();
    const int times = ++stats->TotalTimesOutOfSpins;
    // Set before the signal goes out, so its listeners already find the skip in place on the first
    // time.
    if (times == 1)
        _specialOffers->SilentOfferSkip = true;
    _signals->Fire(OutOfSpinsIncreasedSignal{times});
    // The window needs both a second shortage and enough play: the second time with 54 total spins
    // still gives the plain alert, with 55 it opens the window.
    if (times < 2 || stats->TotalSpins < OutOfSpinsTotalSpins) {
        _alerts->ShowOutOfSpinsAlert();
        return true;
    }
    withDelay = _checkForOutOfSpinsDelay && _coinAmount > 0;
    // The fallback offers are looked up only when no earlier offer could be reopened; either one
    // makes this true.
    const bool offer = ReopenOutOfSpinsOffer() || !_specialOffers->GetActiveOutOfSpinsFallbackOffers().empty();
    _outOfSpins = OpenOutOfSpins(offer, withDelay);
    return true;
}

// Automatic spinning.

bool SpinnerController::AutoSpin() const {
    // The stored flag can be true while the tutorial step is still ahead; in that case automatic
    // spinning counts as off.
    return _autoSpin && AutoSpinUnlocked();
}

void SpinnerController::AutoSpinEnabled() {
    if (!_mainMechanic->IsMainMechanicBlueprintTypeCurrentScreen() || _swipe->IsSpinButtonBlocked() ||
        !AutoSpinUnlocked() || _autoSpin)
        return;
    _vibration->Vibrate(VibrationController::TYPE::MEDIUM);
    // Must precede the assignment, because the signal is fired only when the new value differs
    // from the stored one.
    FireAutoSpinChangedSignal(true);
    _autoSpin = true;
    Telemetry("Auto-spin-activated");
    _signals->Fire(OnAutoSpinStateUpdateSignal{});
    DealerReady(false);
    // Something else is still running, so the flag stays on and a later completed pass of the
    // checks starts the spin.
    if (_mutex->IsLocked())
        return;
    // Re-arms the out-of-spins check, and the bet is adjusted first so that the check compares the
    // wallet with the bet that will be played.
    _needOutOfSpinCheck = true;
    _bets->SetToNextAffordableBet();
    bool withDelay = false;
    if (CheckForOutOfSpinsPopup(withDelay)) {
        StopAutoSpin();
        _signals->Fire(OnAutoSpinStateUpdateSignal{});
        return;
    }
    Spin();
}

// Does not touch reels that are turning; that spin ends normally and the checks after it find
// automatic spinning off.
void SpinnerController::AutoSpinDisabled() {
    FireAutoSpinChangedSignal(false);
    _autoSpin = false;
    _spinsPaused = false;
    _signals->Fire(OnAutoSpinStateUpdateSignal{});
}

// Unlike the enable and disable methods, it sends no OnAutoSpinStateUpdateSignal and starts no
// spin.
void SpinnerController::SetAutoSpinState(bool state) {
    FireAutoSpinChangedSignal(state);
    _autoSpin = state;
    if (!state)
        _spinsPaused = false;
}

// Compares with the stored flag, so callers have to call it before they assign. With the flag on,
// passing false fires and passing true stays silent.
void SpinnerController::FireAutoSpinChangedSignal(bool autoSpin) {
    if (autoSpin != _autoSpin)
        _signals->Fire(AutoSpinChangedSignal{autoSpin});
}

// Can only switch automatic spinning off, when another screen is current; it never switches it on.
void SpinnerController::ShouldAutoSpin() {
    if (!_mainMechanic->IsMainMechanicBlueprintTypeCurrentScreen())
        SetAutoSpinState(false);
}

void SpinnerController::AdClicked(const std::string& type) {
    if (_mutex->IsLocked())
        return;
    DealerReady(false);
    _adController->AdClicked(type);
    bool withDelay = false;
    // While the ad service is in process this returns without showing anything.
    CheckForOutOfSpinsPopup(withDelay);
}

// The flow of windows after running out of spins.

void SpinnerController::TryShowOutOfSpinsFlow(bool startFlow) {
    if (startFlow)
        _outOfSpinFlow = true;
    std::string dropped;
    if (!_outOfSpinFlow) {
        ResetOutOfSpinFlow(false);
        CheckPopupsAndTryAutoSpin(dropped, false);
        return;
    }
    const auto tried = [this](UiBlueprintType type) {
        return std::ranges::find(_outOfSpinFlowPopups, type) != _outOfSpinFlowPopups.end();
    };
    // The order of the entries is the order in which windows are offered. The lambdas keep a
    // window from being tried until the loop reaches it.
    const std::pair<UiBlueprintType, std::function<bool()>> flow[] = {
        {UiBlueprintType::MegaReward, [this] { return _megaReward->TryShowMegaRewardPopup(true); }},
        {UiBlueprintType::InviteFriends, [this] { return _inviteFriends->TryShowInviteFriends(true); }},
        {UiBlueprintType::SurpriseBalloonEvent, [this] { return _surpriseBalloon->TryShowBalloonPopup(true); }},
        {UiBlueprintType::BuildingEventUnlocked, [this] { return _buildingEvent->TryShowBuildingEventUnlocked(); }},
        {UiBlueprintType::TeamsHype, [this] { return _teamsHype->TryShowTeamsHype(); }},
    };
    // A window is recorded only if it showed, so one that declined is asked again. If MegaReward
    // declines and InviteFriends shows, the next call asks MegaReward once more and skips
    // InviteFriends.
    for (const auto& [type, show] : flow)
        if (!tried(type) && show()) {
            _outOfSpinFlowPopups.push_back(type);
            return;
        }
    // The flow is closed before the checks run, and false keeps automatic spinning as it was so
    // that they can resume it.
    ResetOutOfSpinFlow(false);
    CheckPopupsAndTryAutoSpin(dropped, false);
}

// Forgetting the shown windows lets a new flow offer them again. With true it also ends automatic
// spinning, firing the change before the flag is cleared.
void SpinnerController::ResetOutOfSpinFlow(bool resetAutoSpin) {
    _outOfSpinFlow = false;
    _outOfSpinFlowPopups.clear();
    if (resetAutoSpin) {
        FireAutoSpinChangedSignal(false);
        _autoSpin = false;
        _spinsPaused = false;
    }
}

// Stopped reels are not enough: _shouldBlockMutex must be clear too, the same two conditions that
// CheckPopupsAndTryAutoSpin tests before it starts.
bool SpinnerController::IsSpinnerIdleState() const {
    return _state.ReelSpinData.ReelState == ReelSpinState::Idle && !_shouldBlockMutex;
}

// Looks at the simple event panel alone; the tiered bar's animation is not covered by this answer.
bool SpinnerController::EventAnimationInProgress() const {
    return _state.SpinnerSimpleEventData.SimpleEventData.AnimationState != EventPanelAnimationState::None;
}
