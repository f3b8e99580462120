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
#include "data/records/Victim.h"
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

void SpinnerController::OnUpdate() {
    const auto stats = _data->Get<GameStats>();
    if (!stats)
        return;
    const DateTime now = ServerTime::Now();
    if (_infoMessenger->CanShowAddonInfo &&
        now > stats->LastEventInfoSeen + TimeSpan::FromHours(BONUS_TIME_POPUP_COOLDOWN_HOURS)) {
        _timeLeftForBonusPopup = BONUS_TIME_POPUP_TIME;
        stats->LastEventInfoSeen = now;
        _infoMessenger->CanShowAddonInfo = false;
    }
    if (_timeLeftForBonusPopup > 0)
        _timeLeftForBonusPopup -= static_cast<float>(Time::Delta());

    const auto wallet = _data->Get<Currencies>();
    if (!wallet)
        return;
    _state.Visuals = SpinnerVisualHolderViewData(1);
    if (!_freezeSpinAmount) {
        _state.SpinnerData.Spins = Saturating::Narrow<int>(wallet->Energy);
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
    _state.SpinnerSimpleEventData.SimpleEventData.Reinitialize = false;
}

std::string SpinnerController::RefillText(TimeSpan left) const {
    if (left <= TimeSpan())
        return "";
    const int64_t seconds = static_cast<int64_t>(std::ceil(left.TotalSeconds()));
    const int64_t hours = seconds / 3600;
    // Whole hours show in front, so that a long wait does not read as minutes.
    if (hours > 0)
        return Format("{} {} {}:{:02}:{:02}", _spinsToGain, Localize("SpinsIn"), hours, seconds / 60 % 60,
                      seconds % 60);
    return Format("{} {} {:02}:{:02}", _spinsToGain, Localize("SpinsIn"), seconds / 60, seconds % 60);
}

void SpinnerController::UpdateRefillTimer() {
    const auto wallet = _data->Get<Currencies>();
    const TimeSpan left =
        wallet && wallet->Energy < _maxSpins ? wallet->TimeTillNextEnergy(_spinsRefillInterval) : TimeSpan();
    _state.TimeTillNextEnergyData.TimeTill = RefillText(left);
}

// Hints.

bool SpinnerController::IsPointerDisabled() const {
    const auto wallet = _data->Get<Currencies>();
    if (!wallet || !_data->Get<GameStats>())
        return true;
    return _showingSuperBetInfo || _checkingPopups || wallet->Energy < Bet() ||
           !_mainMechanic->IsMainMechanicBlueprintTypeCurrentScreen() ||
           wallet->Tickets >= SPINBUTTON_POINTER_TICKET_CUTOFF || AutoSpin() || _boardGame->HaveEventPointer() ||
           _popups->HasAnyPopupUp();
}

bool SpinnerController::IsAutoSpinTipEnabled() {
    const auto stats = _data->Get<GameStats>();
    if (_autoSpinTipDisabledForSession || !stats)
        return false;
    const DateTime now = ServerTime::Now();
    const SpinSettings& settings = *_spinSettings;
    if (stats->NumAutospinTipsShown > 0 &&
        stats->LastTimeAutoSpinTipShown < now - TimeSpan::FromDays(settings.AutoSpinTipsPeriodInDays))
        stats->NumAutospinTipsShown = 0;
    bool on = false;
    if (stats->TotalSpins >= settings.AutoSpinTipsTotalSpinsReq &&
        stats->NumSpinWithoutAuto >= settings.AutoSpinTipsNumSpins && !_autoSpin &&
        stats->NumAutospinTipsShown <= settings.AutoSpinTipsNumShowPerPeriod) {
        _autoSpinTipTimer += static_cast<float>(Time::Delta());
        on = _autoSpinTipTimer < settings.AutoSpinTipsDuration;
        if (!on)
            stats->NumSpinWithoutAuto = 0;
    } else {
        _autoSpinTipTimer = 0;
    }
    if (on && !_autoSpinTipWasOn) {
        stats->LastTimeAutoSpinTipShown = now;
        ++stats->NumAutospinTipsShown;
    }
    _autoSpinTipWasOn = on;
    return on;
}

// The bets.

void SpinnerController::UpdateSpinBetView() {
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
    panel.MaxBetTitle.clear();
    panel.SuperBetPanel = false;
    panel.MaxBet = false;
    if (_bets->GetOutOfSpinsBetSize() < max) {
        const int maxValue = _currenciesEvents->GetSpinBetValue(max);
        if (index < max && wallet->Energy >= maxValue) {
            panel.MaxBetTitle = Localize("SuperMaximumBet", maxValue);
            panel.SuperBetPanel = true;
        } else {
            panel.MaxBet = index == max;
        }
    }
    panel.SuperBetAnimationTimeout = _spinSettings->SuperBetAnimationTimeout;
    const Color color = _spinSettings->UnclockSpinsColor;
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    panel.UnlockAtTitle =
        index < max && !done
            ? Localize("HigherBetsUnlocked")
            : Localize("HigherBetsUnlockedAt",
                       Format("<color=#{:02X}{:02X}{:02X}><size={}>{}</size></color>", channel(color.R),
                              channel(color.G), channel(color.B), _spinSettings->UnclockSpinsFontSize, next));
    panel.LockedState = !done;
    panel.DecreaseButtonData = {
        .Title = "-",
        .Clickable = index >= 1 && (stats->TotalTimesOutOfSpins >= 1 || stats->TotalSpecialOfferPurchases > 0),
        .ButtonType = SpinnerBetButtonType::MinusButton};
    panel.IncreaseButtonData = {.Title = "+",
                                .Clickable = index < max,
                                .Locked = !done && index == max,
                                .ButtonType = SpinnerBetButtonType::PlusButton};
}

void SpinnerController::SpinBetUpdate(const SpinnerBetButtonViewData& button) {
    const auto wallet = _data->Get<Currencies>();
    if (!wallet)
        return;
    const int index = wallet->SpinBetIndex;
    if (AutoSpin())
        return HandleAutospinAlert(button, index);
    if (_mutex->IsLocked())
        return;
    int next = index;
    switch (button.ButtonType) {
    case SpinnerBetButtonType::PlusButton:
        if (button.Locked)
            ShowBetInfoBubble(false);
        if (!button.Clickable)
            return _alerts->ShowThisIsMaxBet(SpinnerType::Regular);
        next = index + 1;
        break;
    case SpinnerBetButtonType::MinusButton:
        if (index == 0)
            return _alerts->ShowCantLowerBet(SpinnerType::Regular, _bets->GetLowestBetValue(SpinnerType::Regular));
        if (!button.Clickable)
            return;
        next = std::min(index - 1, _bets->GetUnlockedBetIndex(SpinnerType::Regular));
        break;
    case SpinnerBetButtonType::BetButton:
        if (!button.Clickable)
            return;
        next = button.Index;
        break;
    default: return;
    }
    wallet->SpinBetIndex = next;
    _signals->Fire(SpinBetChanged{.Index = next, .Type = SpinnerType::Regular});
    SpinnerBetChangeNotificationViewData& notice = *_state.SpinBetChangeNotification;
    notice.AnimationState = AnimatorState::None;
    if (next == index)
        return;
    notice.Title = Localize("AllBetsUpdated", _currenciesEvents->GetSpinBetValue(next));
    notice.AnimationState = AnimatorState::Play;
    notice.Dirtied.Invoke();
    Telemetry("bet", std::to_string(next));
}

void SpinnerController::HandleAutospinAlert(const SpinnerBetButtonViewData& button, int index) {
    const int unlocked = _bets->GetUnlockedBetIndex(SpinnerType::Regular);
    switch (button.ButtonType) {
    case SpinnerBetButtonType::MinusButton:
        if (index == 0)
            return _alerts->ShowCantLowerBet(SpinnerType::Regular, _bets->GetLowestBetValue(SpinnerType::Regular));
        if (unlocked < 3)
            return;
        return _alerts->ShowDisableAutoSpin();
    case SpinnerBetButtonType::PlusButton:
        if (button.Locked)
            ShowBetInfoBubble(false);
        if (index == unlocked)
            return _alerts->ShowThisIsMaxBet(SpinnerType::Regular);
        return _alerts->ShowDisableAutoSpin();
    default: return _alerts->ShowDisableAutoSpin();
    }
}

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
    bubble.Dirtied.Invoke();
}

Async<> SpinnerController::EndSuperBetInfo() {
    co_await Delay(4.0);
    _showingSuperBetInfo = false;
}

// The raid victim.

void SpinnerController::UpdateVictim(bool animate) {
    const RaidData& raid = _victims->GetRaidVictimData();
    if (!raid.User)
        return;
    if (!_lastOpponentId || animate)
        _victims->UpdateVictimUserRelationship(raid.User);
    const bool same = _lastOpponentId == raid.User->UserId();
    _lastOpponentId = raid.User->UserId();
    if (animate && same) {
        std::string dropped;
        CheckPopupsAndTryAutoSpin(dropped, false);
        return;
    }
    const int bet = Bet();
    _state.VictimData = {.User = raid.User,
                         .UserId = raid.User->UserId(),
                         .Name = raid.User->GetName(),
                         .Level = 0,
                         .Coins = _raids->GetRaidVictimAvailableLoot() * bet,
                         .Win = bet,
                         .NewOpponent = animate,
                         .Disabled = false};
}

bool SpinnerController::IsNewRaidVictim() {
    const RaidData& raid = _victims->GetRaidVictimData();
    return raid.User && raid.User->UserId() != _lastOpponentId;
}

void SpinnerController::VictimChangeFreezeState(bool state) {
    _state.VictimData.Disabled = state;
    _victimChangeFreezed = state;
}

void SpinnerController::OnVictimChanged() {
    _mutex->Release();
    _state.VictimData.Disabled = false;
    _state.VictimData.NewOpponent = false;
    _victimChangeFreezed = false;
    std::string dropped;
    CheckPopupsAndTryAutoSpin(dropped, false);
}

AdButtonView* SpinnerController::GetAdView() const {
    return Window ? WindowAs<SpinnerWindow>().GetAdView() : nullptr;
}

// The development build's automatic player.

bool SpinnerController::CanAutomate(IAutomationStrategy&) {
    const auto wallet = _data->Get<Currencies>();
    return IsOpen() && wallet && wallet->Energy >= Bet();
}

std::unique_ptr<IAutomationAction> SpinnerController::Automate(IAutomationStrategy&) {
    if (AutoSpin())
        return std::make_unique<IdleAction>();
    if (!Window)
        return nullptr;
    return Window->GetAction(AutoSpinUnlocked() ? "SPIN_BUTTON_LONG" : "SPIN_BUTTON_SHORT");
}

// The event panels.

void SpinnerController::UpdateEventPanels() {
    const std::optional<TlEventType> type = _events->CheckIfAnyEventHasProgress();
    const EventPanelStates panels{*_events, *_data};
    panels.UpdateSimple(_state.SpinnerSimpleEventData, type, {.ShowAddOnInfo = _timeLeftForBonusPopup > 0});
    panels.UpdateTiered(_state.SpinnerTieredEventData, type);
    panels.UpdateFestivalExtras(_state.FestivalExtraRewardData, type);
}

void SpinnerController::UpdateTieredSpinnerEventPanelData(bool animate) {
    const std::optional<TlEventType> type = _events->CheckIfAnyEventHasProgress();
    const float width = Window ? WindowAs<SpinnerWindow>().EventProgressWidth() : 0;
    if (EventPanelStates{*_events, *_data}.BuildTieredBar(*_state.SpinnerTieredEventData.TieredEventData, type, width,
                                                          animate))
        _currentTieredEvent = *type;
}

void SpinnerController::OnEventChanged(const EventChangedSignal& signal) {
    const std::optional<TlEventType> type = _events->CheckIfAnyEventHasProgress();
    if (type && *type != _currentTieredEvent)
        UpdateTieredSpinnerEventPanelData(false);
    if (signal.EventOn && type == signal.Type && _events->GetTimeLeftForAddOn(signal.Type) > TimeSpan())
        _timeLeftForBonusPopup = BONUS_TIME_POPUP_TIME;
}

void SpinnerController::OnTieredProgressAnimationDone() {
    if (_events->IsEventActive(_currentTieredEvent))
        if (const auto state = _events->GetEventState(_currentTieredEvent))
            state->TempProgress = state->Progress;
    if (_mainMechanic->CheckPopupsAndTryAutoSpin() == AutospinCondition::NormalState)
        _mutex->Release();
}

void SpinnerController::OnRewardDone() {
    EventPanelAnimationViewData& bar = _state.SpinnerSimpleEventData.SimpleEventData;
    if (bar.AnimationState == EventPanelAnimationState::None)
        return;
    bar.AnimationState = EventPanelAnimationState::None;
    AfterAllIsDone();
}

void SpinnerController::PrimaryEventRewardCollected() {
    EventPanelAnimationViewData& bar = _state.SpinnerSimpleEventData.SimpleEventData;
    if (bar.AnimationState == EventPanelAnimationState::Rewarded)
        return;
    _mutex->Acquire("Spinner-primary-reward-colleced", MutexSeconds);
    bar.AnimationState = EventPanelAnimationState::Rewarded;
}

void SpinnerController::LastEventRewardCollected() {
    _state.SpinnerSimpleEventData.SimpleEventData.AnimationState = EventPanelAnimationState::None;
    SetState(_state);
    AfterAllIsDone();
}

void SpinnerController::OnAddOnInfoPressed() {
    const std::optional<TlEventType> type = _events->CheckIfAnyEventHasProgress();
    if (!type)
        return;
    if (const auto* addOn = _events->GetAdditionalDataTyped<EventAddOnData>(*type)) {
        _timeLeftForBonusPopup = 0;
        const_cast<EventAddOnData*>(addOn)->HasSeen = true;
    }
}

void SpinnerController::OnOpenAddOnInfoPressed() {
    _timeLeftForBonusPopup = BONUS_TIME_POPUP_TIME;
}
