// The slot machine's screen, rebuilt every frame: the energy and its refill, the spin button and its pointer, the bets
// and their notices, the raid victim, the tip, and the panels of the event that the player is playing.
#include "core/Saturating.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/ProfileData.h"
#include "data/currency/Currencies.h"
#include "data/currency/PlayerCurrency.h"
#include "data/kinds/TlEventTypeExtensions.h"
#include "data/profile/MeUserData.h"
#include "data/records/UserData.h"
#include "data/records/Victim.h"
#include "economy/experience/PlayerExperienceService.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "events/core/EventAddOnData.h"
#include "events/core/EventData.h"
#include "events/core/EventService.h"
#include "events/core/EventState.h"
#include "events/panels/EventPanelRewards.h"
#include "events/panels/EventPanelStates.h"
#include "game/attack/RaidService.h"
#include "game/attack/VictimProvider.h"
#include "game/boardgame/BoardGameEventService.h"
#include "game/engagement/ads/buttons/AdButtonViews.h"
#include "game/spinner/SpinBetService.h"
#include "game/spinner/SpinBetSignals.h"
#include "game/spinner/controller/SpinnerController.h"
#include "game/tutorial/AltTutorial.h"
#include "net/Countdown.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/popups/InfoMsngrService.h"
#include "shell/popups/PopupOrchestrator.h"
#include "shell/sections/SwipeService.h"
#include "shell/settings/SpinSettings.h"
#include "social/friends/badges/AvatarBadgeService.h"
#include "ui/automation/AutomationActions.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"

#include <algorithm>
#include <cmath>

// Fills `_state` piece by piece and hands it over once, with `SetState` near the end, so the
// helpers called before it only write fields. Without `GameStats` nothing runs; without
// `Currencies` only the add-on timer and a pending tiered bar are handled, and the last state
// handed over stays.
void SpinnerController::OnUpdate() {
    if (!_data->Get<GameStats>())
        return;
    UpdateAddOnInfoTimer();
    // The bar is built from the panel's width, so a pending build waits until the window reports
    // one above 0. The flag is cleared first, which makes it a single build for each request.
    if (_tieredBarPending && Window && WindowAs<SpinnerWindow>().EventProgressWidth() > 0) {
        _tieredBarPending = false;
        UpdateTieredSpinnerEventPanelData(false);
    }

    const auto wallet = _data->Get<Currencies>();
    if (!wallet)
        return;
    _state.Visuals = SpinnerVisualHolderViewData(1);
    // While the amount is frozen the two fields keep their last values, so the shown count stands
    // still even if the wallet changes.
    if (!_freezeSpinAmount) {
        _state.SpinnerData.Spins = ShownSpins();
        _state.SpinnerData.MaxSpins = _maxSpins;
    }
    UpdateSpinBetView();
    const int bet = Bet();
    _state.SpinButtonData = {_swipe->IsSpinButtonBlocked() || _shouldBlockMutex, AutoSpin(), wallet->Energy >= bet,
                             TutorialInput("HighlightSpinButton")};
    _state.ButtonPointer = {true, TutorialInput("SpinButtonPointer"), IsPointerDisabled()};
    _state.AutoSpinEnabled = AutoSpinUnlocked() && !_autoSpin;
    UpdateRefillTimer();
    if (!_victimChangeFreezed)
        UpdateVictim(false);
    _state.WinBetData.Win = bet;
    // A new badge object is made each frame, so the one from the frame before is never altered. A
    // missing user or an id without a badge falls back to the default path.
    auto badge = std::make_shared<AvatarBadgeViewData>();
    AvatarBadgeInfo info;
    const auto user = _data->Get<MeUserData>();
    badge->AvatarBadgePath = user && _avatarBadges->GetAvatarBadgeInfoByID(user->AvatarBadgeId, info)
                                 ? info.AvatarBadgePath
                                 : _avatarBadges->GetDefaultBadgePath();
    _state.SelectedBadge = std::move(badge);
    _state.AutoSpinTipViewData.Disabled = !IsAutoSpinTipEnabled();
    UpdateEventPanels();
    SetState(_state);
    // Cleared only after `SetState`, so a request to reinitialize is still set in the state handed
    // over and does not repeat on the next frame.
    _state.SpinnerSimpleEventData.SimpleEventData.Reinitialize = false;
}

// A wallet at or above the maximum counts as nothing left to wait for: with a maximum of 50, an
// energy of 50 or 70 gives a zero span, while 49 asks the wallet for the time.
void SpinnerController::UpdateRefillTimer() {
    const auto wallet = _data->Get<Currencies>();
    const TimeSpan left =
        wallet && wallet->Energy < _maxSpins ? wallet->TimeTillNextEnergy(_spinsRefillInterval) : TimeSpan();
    _state.TimeTillNextEnergyData.TimeTill = RefillText(left);
}

// The level is looked up from the victim's experience; 0 stands for experience that has no row.
int SpinnerController::VictimPlayerLevel(const UserData& victim) const {
    const PlayerExperienceService::Row row = _experience->GetExperienceData(victim.PlayerExperience);
    return row ? row->Level : 0;
}

// Hints.

bool SpinnerController::IsPointerDisabled() const {
    // Data that is not loaded yet counts as disabled. After that a single reason is enough to hide
    // the pointer. Energy equal to the bet still allows it, since that pays for one spin.
    const auto wallet = _data->Get<Currencies>();
    if (!wallet || !_data->Get<GameStats>())
        return true;
    return _showingSuperBetInfo || _checkingPopups || wallet->Energy < Bet() ||
           !_mainMechanic->IsMainMechanicBlueprintTypeCurrentScreen() ||
           wallet->Tickets >= SPINBUTTON_POINTER_TICKET_CUTOFF || AutoSpin() || _boardGame->HaveEventPointer() ||
           _popups->HasAnyPopupUp();
}

// Adds the frame's time to the tip's timer and updates the saved counters, so it must run once per
// frame: a second call in the same frame would use up the tip's duration twice as fast.
bool SpinnerController::IsAutoSpinTipEnabled() {
    const auto stats = _data->Get<GameStats>();
    if (_autoSpinTipDisabledForSession || !stats)
        return false;
    const DateTime now = ServerTime::Now();
    const SpinSettings& settings = *_spinSettings;
    // The count of shown tips starts again once the last tip is older than the period. With a
    // period of 3 days, a tip shown 4 days ago resets it and one shown 2 days ago does not.
    if (stats->NumAutospinTipsShown > 0 &&
        stats->LastTimeAutoSpinTipShown < now - TimeSpan::FromDays(settings.AutoSpinTipsPeriodInDays))
        stats->NumAutospinTipsShown = 0;
    bool on = false;
    if (stats->TotalSpins >= settings.AutoSpinTipsTotalSpinsReq &&
        stats->NumSpinWithoutAuto >= settings.AutoSpinTipsNumSpins && !_autoSpin &&
        stats->NumAutospinTipsShown <= settings.AutoSpinTipsNumShowPerPeriod) {
        _autoSpinTipTimer += static_cast<float>(Time::Delta());
        on = _autoSpinTipTimer < settings.AutoSpinTipsDuration;
        // When the duration has run out the count of spins without automatic spinning restarts.
        // With a requirement above 0 the condition then fails on the next frame, which also sets
        // the timer back to 0.
        if (!on)
            stats->NumSpinWithoutAuto = 0;
    } else {
        _autoSpinTipTimer = 0;
    }
    // Counted only on the frame where the tip comes on; without the remembered flag every visible
    // frame would count as another tip.
    if (on && !_autoSpinTipWasOn) {
        stats->LastTimeAutoSpinTipShown = now;
        ++stats->NumAutospinTipsShown;
    }
    _autoSpinTipWasOn = on;
    return on;
}

// The bets.

void SpinnerController::UpdateSpinBetView() {
    // Works with three indexes that must not be mixed up with values: the selected bet, the
    // highest unlocked one, and, through `GetSpinBetValue`, the energy that the highest one costs.
    const auto wallet = _data->Get<Currencies>();
    const auto stats = _data->Get<GameStats>();
    if (!wallet || !stats)
        return;
    SpinBetGroupViewData& panel = _state.SpinBetData;
    const int index = wallet->SpinBetIndex;
    panel.RowCount = 1;
    panel.SelectedBetTitle = Localize("BetPanelTitle", Bet());
    const int max = _bets->GetUnlockedBetIndex(SpinnerType::Regular);
    const int next = _bets->GetNextBetUnlockSpinAmount(max);
    const bool done = _bets->BetUnlocksDone();
    // `_state` lives on between frames, so these are reset first; otherwise an offer of the super
    // bet would stay after its conditions ended.
    panel.MaxBetTitle.clear();
    panel.SuperBetPanel = false;
    panel.MaxBet = false;
    if (_bets->GetOutOfSpinsBetSize() < max) {
        const int maxValue = _currenciesEvents->GetSpinBetValue(max);
        // With the highest unlocked index 4 worth 10 energy, a player at index 2 with 12 energy
        // gets the super bet panel. With 8 energy neither flag is set, and at index 4 `MaxBet` is.
        if (index < max && wallet->Energy >= maxValue) {
            panel.MaxBetTitle = Localize("SuperMaximumBet", maxValue);
            panel.SuperBetPanel = true;
        } else {
            panel.MaxBet = index == max;
        }
    }
    panel.SuperBetAnimationTimeout = _spinSettings->SuperBetAnimationTimeout;
    const Color color = _spinSettings->UnclockSpinsColor;
    // Turns a colour part from 0 to 1 into 0 to 255, so 0.5 becomes 128 and is written as 80 in
    // hexadecimal. The clamp keeps each part within two digits, as the colour tag needs.
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    panel.UnlockAtTitle =
        index < max && !done
            ? Localize("HigherBetsUnlocked")
            : Localize("HigherBetsUnlockedAt",
                       Format("<color=#{:02X}{:02X}{:02X}><size={}>{}</size></color>", channel(color.R),
                              channel(color.G), channel(color.B), _spinSettings->UnclockSpinsFontSize, next));
    panel.LockedState = !done;
    // Lowering the bet needs a lower index to go to, and also that the player has run out of spins
    // at least once or bought a special offer.
    panel.DecreaseButtonData = {
        .Title = "-",
        .Clickable = index >= 1 && (stats->TotalTimesOutOfSpins >= 1 || stats->TotalSpecialOfferPurchases > 0),
        .ButtonType = SpinnerBetButtonType::MinusButton};
    // With the highest unlocked index 4, index 3 can be raised. At index 4 the button is not
    // clickable, and it shows as locked only while there are bets left to unlock.
    panel.IncreaseButtonData = {.Title = "+",
                                .Clickable = index < max,
                                .Locked = !done && index == max,
                                .ButtonType = SpinnerBetButtonType::PlusButton};
}

// The special case also raises `_showingSuperBetInfo`, which hides the spin button's pointer
// through `IsPointerDisabled` until `EndSuperBetInfo` lowers it.
void SpinnerController::ShowBetInfoBubble(bool specialCase) {
    SpinnerBetAvailableBubbleViewData& bubble = *_state.SpinBetAvailableBubble;
    bubble.Title = Localize("BetInfoBubbleNormalTitle");
    if (specialCase) {
        _showingSuperBetInfo = true;
        bubble.Title = Localize("SuperBetInfoSubTitle",
                                _currenciesEvents->GetSpinBetValue(_bets->GetUnlockedBetIndex(SpinnerType::Regular)));
        _superBetInfo = EndSuperBetInfo();
    }
    bubble.SpecialCase = specialCase;
    bubble.AnimationState = AnimatorState::Play;
    // Invoked last, so that listeners find the title, the case and the animation already set.
    bubble.Dirtied.Invoke();
}

Async<> SpinnerController::EndSuperBetInfo() {
    co_await Delay(4.0);
    _showingSuperBetInfo = false;
}

// Null while there is no window, so callers must check the result.
UIViewBase* SpinnerController::GetAdView() const {
    return Window ? WindowAs<SpinnerWindow>().GetAdView() : nullptr;
}

// The development build's automatic player.

bool SpinnerController::CanAutomate(IAutomationStrategy&) {
    // Only on the machine's own section, once it has scrolled fully into view.
    const auto wallet = _data->Get<Currencies>();
    return IsOpen() && _sectionsState->InView(SectionIndex::MainMechanic) >= 0.99 && wallet && wallet->Energy >= Bet();
}

// Returns an idle action while automatic spinning runs, so that no press interferes with it, and
// null when there is no window to press in.
std::unique_ptr<IAutomationAction> SpinnerController::Automate(IAutomationStrategy&) {
    if (AutoSpin())
        return std::make_unique<IdleAction>();
    if (!Window)
        return nullptr;
    return Window->GetAction(AutoSpinUnlocked() ? "SPIN_BUTTON_LONG" : "SPIN_BUTTON_SHORT");
}

// The event panels.

void SpinnerController::UpdateEventPanels() {
    // The type is looked up once and passed to all three panels, so they agree on the event within
    // a frame. It may be empty.
    const std::optional<TlEventType> type = _eventService->CheckIfAnyEventHasProgress();
    const EventPanelStates panels{*_eventService, *_data};
    panels.UpdateSimple(_state.SpinnerSimpleEventData, type, {.ShowAddOnInfo = _timeLeftForBonusPopup > 0});
    panels.UpdateTiered(_state.SpinnerTieredEventData, type);
    panels.UpdateFestivalExtras(_state.FestivalExtraRewardData, type);
}

void SpinnerController::UpdateTieredSpinnerEventPanelData(bool animate) {
    const std::optional<TlEventType> type = _eventService->CheckIfAnyEventHasProgress();
    const float width = Window ? WindowAs<SpinnerWindow>().EventProgressWidth() : 0;
    // `type` is dereferenced only after `BuildTieredBar` returns true, so a true result must imply
    // that there is an event. On false the remembered event stays as it was.
    if (EventPanelStates{*_eventService, *_data}.BuildTieredBar(*_state.SpinnerTieredEventData.TieredEventData, type,
                                                                width, animate))
        _currentTieredEvent = *type;
}

void SpinnerController::TryUpdateTieredSpinnerEventPanelData() {
    const std::optional<TlEventType> type = _eventService->CheckIfAnyEventHasProgress();
    // Rebuilds only when the event differs from the one the bar was last built for; with no event
    // in progress the bar is left alone.
    if (type && *type != _currentTieredEvent)
        UpdateTieredSpinnerEventPanelData(false);
}

void SpinnerController::OnEventChanged(const EventChangedSignal& signal) {
    TryUpdateTieredSpinnerEventPanelData();
    OpenAddOnInfoFor(signal);
}

void SpinnerController::OnTieredProgressAnimationDone() {
    // The animation has caught up, so the temporary progress is set to the real one.
    if (_eventService->IsEventActive(_currentTieredEvent))
        if (const auto state = _eventService->GetEventState(_currentTieredEvent))
            state->TempProgress = state->Progress;
    // The mutex is released here only for `NormalState`; after any other result it is left held.
    if (_mainMechanic->CheckPopupsAndTryAutoSpin() == AutospinCondition::NormalState)
        _mutex->Release();
}

void SpinnerController::OnRewardDone() {
    EventPanelAnimationViewData& bar = _state.SpinnerSimpleEventData.SimpleEventData;
    if (bar.AnimationState == EventPanelAnimationState::None)
        return;
    // Set before `AfterAllIsDone`, so a repeated signal stops at the check above and does not
    // finish the reward twice.
    bar.AnimationState = EventPanelAnimationState::None;
    AfterAllIsDone();
}

void SpinnerController::PrimaryEventRewardCollected() {
    EventPanelAnimationViewData& bar = _state.SpinnerSimpleEventData.SimpleEventData;
    // A repeated call returns here, before the mutex is acquired again.
    if (bar.AnimationState == EventPanelAnimationState::Rewarded)
        return;
    _mutex->Acquire("Spinner-primary-reward-colleced", MutexSeconds);
    bar.AnimationState = EventPanelAnimationState::Rewarded;
}

void SpinnerController::LastEventRewardCollected() {
    _state.SpinnerSimpleEventData.SimpleEventData.AnimationState = EventPanelAnimationState::None;
    // Handed over at once, so the cleared animation state does not wait for the next `OnUpdate`.
    SetState(_state);
    AfterAllIsDone();
}
