/*
 * Handles what surrounds a regular spin: the checks after it, the bet buttons, the raid victim's
 * panel, the refill text and the event add-on's timer. The interaction mutex ties these together:
 * it blocks bet changes and victim presses, and makes badge popups wait or be refused.
 * CheckForRaidVictimAnimation takes the lock and OnVictimChanged gives it back and resumes the
 * checks. _lastOpponentId remembers the victim last shown, which decides whether the next one is
 * new.
 */
#include "game/spinner/controller/SlotMechanic.h"

#include "commerce/actions/GameAction.h"
#include "commerce/offers/OfferCache.h"
#include "commerce/offers/SpecialOfferService.h"
#include "commerce/vip/VipExperienceService.h"
#include "commerce/vip/VipRecords.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/records/UserData.h"
#include "data/records/Victim.h"
#include "economy/CurrenciesEvents.h"
#include "economy/settings/SettingsService.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/di/SignalBus.h"
#include "engine/json/Json.h"
#include "events/core/EventAddOnData.h"
#include "events/core/EventService.h"
#include "game/attack/RaidService.h"
#include "game/attack/VictimProvider.h"
#include "game/engagement/outof/spins/OutOfSpinsController.h"
#include "game/engagement/outof/spins/OutOfSpinsSignals.h"
#include "game/engagement/outof/spinsoffer/OutOfSpinsOfferController.h"
#include "game/spinner/SpinBetService.h"
#include "game/spinner/SpinBetSignals.h"
#include "game/spinner/tokenwheel/TokenRewardWindows.h"
#include "net/telemetry/EventQueue.h"
#include "shell/alerts/AlertService.h"
#include "shell/events/EventSignals.h"
#include "shell/popups/InfoMsngrService.h"
#include "social/friends/badges/AvatarBadgeService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

#include <algorithm>
#include <cmath>

int SlotMechanic::Bet() const {
    return _currenciesEvents->GetSpinBetValue(SpinnerType::Regular);
}

void SlotMechanic::Telemetry(std::string_view key, std::string_view value) {
    // An empty value is sent as a default Json, not as an empty string.
    _eventQueue->Enqueue(key, value.empty() ? Json{} : Json(std::string(value)));
}

// RefillText prints the amount stored here, not the live setting.
void SlotMechanic::ReadEnergySettings() {
    const SettingsService::Refill energy = _settingsService->GetEnergy();
    _maxSpins = energy.Max;
    _spinsRefillInterval = energy.IntervalMinutes;
    _spinsToGain = energy.Amount;
}

// The checks after a spin.

bool SlotMechanic::Seen(int popup) const {
    return std::ranges::find(_popupsChecked, popup) != _popupsChecked.end();
}

// An id is listed once however often it is reported, but the automatic play flags are refreshed on
// each call. A pause counts only with automatic play: autoSpin false and autoSpinPaused true still
// gives not paused.
void SlotMechanic::SetAfterSpinPopup(int popupId, bool autoSpin, bool autoSpinPaused) {
    if (!Seen(popupId))
        _popupsChecked.push_back(popupId);
    _autoSpin = autoSpin;
    _spinsPaused = autoSpin && autoSpinPaused;
}

// True means that a window was opened. The reward itself is not paid here.
bool SlotMechanic::CheckForTokenReward() {
    const auto stats = _data->Get<GameStats>();
    // The saved milestone tells whether the row of this spin count has been paid already.
    if (!stats || !_tokenReward->HasRewardFor(stats->TotalSpins))
        return false;
    _orchestrator->Open<TokenRewardController>();
    return true;
}

bool SlotMechanic::CheckForAdditionalPopups() {
    // Focus is tested first, so the messenger is not asked while this has none.
    return HasFocus() && _infoMessenger->CheckAdditionalPopups();
}

bool SlotMechanic::CheckForRaidVictimAnimation(const char* lockName) {
    // The exchange uses up the request whatever follows, so one request leads to at most one
    // animation. When no new victim is found, the panel is unfrozen below.
    if (std::exchange(_shouldCheckForVictim, false) && IsNewRaidVictim()) {
        // Without a wallet there is nothing to show yet: the panel is left as it is.
        if (!_data->Get<Currencies>())
            return false;
        // The lock is taken before the panel changes and is still held on return; OnVictimChanged
        // releases it.
        _mutex->Acquire(lockName, MutexSeconds);
        UpdateVictim(true);
        return true;
    }
    VictimChangeFreezeState(false);
    return false;
}

// With the mutex free, None is returned and nothing is stored. With it locked, the popup is
// refused unless automatic play is on; then it is kept for TryOpenPopupFromBadge.
BadgeOpenType SlotMechanic::TryAddPopupFromBadge(UiBlueprintType type, const std::any& parameters) {
    if (!_mutex->IsLocked())
        return BadgeOpenType::None;
    if (!AutoPlayOn())
        return BadgeOpenType::Locked;
    // There is a single slot: a later request replaces one that still waits.
    _popupBadgeOpenData = PopupBadgeOpenData{type, parameters};
    return BadgeOpenType::Autospin;
}

bool SlotMechanic::TryOpenPopupFromBadge() {
    if (!_popupBadgeOpenData)
        return false;
    // The slot is emptied before the window opens, so a call made while it opens cannot open the
    // same popup twice.
    const PopupBadgeOpenData popup = *std::exchange(_popupBadgeOpenData, std::nullopt);
    _orchestrator->Open(popup.Type, popup.Parameters);
    return true;
}

Async<> SlotMechanic::OpenOutOfSpins(bool offer, bool delayed) {
    if (delayed) {
        // The coins of the last prize fly first.
        co_await Delay(OUT_OF_SPINS_DELAY);
        // The lock may have gone during the wait, so it is tested before the release. Without the
        // delay the lock is not touched.
        if (_mutex->IsLocked())
            _mutex->Release();
    }
    if (offer)
        _orchestrator->Open<OutOfSpinsOfferController>(true);
    else
        _orchestrator->Open<OutOfSpinsController>(GameAction::Spinner::Spin());
}

// True means that an out-of-spins offer is active, even if its cached entry needed no restart.
bool SlotMechanic::ReopenOutOfSpinsOffer() {
    const SpecialOfferService::Offer active = _specialOffers->GetActiveOutOfSpinsOffer();
    if (!active)
        return false;
    if (const SpecialOfferService::CacheEntry cached = _specialOffers->GetCachedOffer(*active, 0);
        cached && !cached->IsActive()) {
        // The entry is revived in place: its activation count drops by one and it runs anew from
        // the present server time, so an IterationDuration of 600 gives ten minutes. The signal
        // follows once all three fields are set.
        --cached->ActivationCount;
        cached->ValidUntil = ServerTime::Now() + TimeSpan::FromSeconds(active->ExtraData.IterationDuration);
        cached->Expired = false;
        _signals->Fire(OutOfSpinsOfferStartedSignal{});
    }
    return true;
}

// This never raises the bet: with 3 unlocked, index 5 becomes 3, while index 2 stays and sends no
// signal.
void SlotMechanic::LowerBetTo(int unlocked) {
    const auto wallet = _data->Get<Currencies>();
    if (!wallet || wallet->SpinBetIndex <= unlocked)
        return;
    wallet->SpinBetIndex = unlocked;
    _signals->Fire(SpinBetChanged{.Index = unlocked, .Type = SpinnerType::Regular});
    Telemetry("bet", std::to_string(unlocked));
}

// The bet's buttons.

void SlotMechanic::SpinBetUpdate(const SpinnerBetButtonViewData& button) {
    // Each button first works out `next`; the shared end then stores it and announces it. Branches
    // that refuse the press return before the wallet is touched.
    const auto wallet = _data->Get<Currencies>();
    if (!wallet)
        return;
    const int index = wallet->SpinBetIndex;
    const int unlocked = _bets->GetUnlockedBetIndex(SpinnerType::Regular);
    const auto cantLower = [this] {
        _alerts->ShowCantLowerBet(SpinnerType::Regular, _bets->GetLowestBetValue(SpinnerType::Regular));
    };
    // This is tested before the mutex, so these alerts also appear while interaction is locked.
    if (AutoPlayOn()) {
        // While automatic play runs the bet stays, and the player hears why.
        switch (button.ButtonType) {
        case SpinnerBetButtonType::MinusButton:
            if (index == 0)
                return cantLower();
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
    if (_mutex->IsLocked())
        return;
    int next = index;
    switch (button.ButtonType) {
    case SpinnerBetButtonType::PlusButton:
        // The bubble does not end the press: Clickable still decides whether the bet goes up.
        if (button.Locked)
            ShowBetInfoBubble(false);
        if (!button.Clickable)
            return _alerts->ShowThisIsMaxBet(SpinnerType::Regular);
        next = index + 1;
        break;
    // From index 6 with 3 unlocked, min(5, 3) goes straight to 3; from index 2 it is an ordinary
    // step to 1.
    case SpinnerBetButtonType::MinusButton:
        if (index == 0)
            return cantLower();
        if (!button.Clickable)
            return;
        // A bet left above what the player may take comes down to the highest one they may.
        next = std::min(index - 1, unlocked);
        break;
    case SpinnerBetButtonType::BetButton:
        if (!button.Clickable)
            return;
        next = button.Index;
        break;
    default: return;
    }
    // The wallet is written before the signal, so a listener that reads the wallet finds the new
    // index.
    wallet->SpinBetIndex = next;
    _signals->Fire(SpinBetChanged{.Index = next, .Type = SpinnerType::Regular});
    SpinnerBetChangeNotificationViewData& notice = BetChangeNotice();
    notice.AnimationState = AnimatorState::None;
    // A bet button can name the current bet. The signal has then gone out and the notice is reset,
    // but no notice plays and no telemetry is sent.
    if (next == index)
        return;
    notice.Title = Localize("AllBetsUpdated", _currenciesEvents->GetSpinBetValue(next));
    notice.AnimationState = AnimatorState::Play;
    notice.Dirtied.Invoke();
    BetChanged();
    Telemetry("bet", std::to_string(next));
}

// The raid victim.

void SlotMechanic::UpdateVictim(bool animate) {
    // Fills the panel from the current raid victim. With `animate` it also marks a new opponent;
    // without it, it refreshes the data in place. When there is no victim the panel is disabled
    // and the last opponent's id is kept.
    VictimViewData& shown = VictimState();
    const RaidData& raid = _victims->GetRaidVictimData();
    if (!raid.User) {
        shown.Disabled = true;
        return;
    }
    // The relationship is updated for the first victim or an animated change, not on each plain
    // refresh.
    if (_lastOpponentId.empty() || animate)
        _victims->UpdateVictimUserRelationship(raid.User);
    // The comparison must come before the id is overwritten, or every victim would look the same
    // as the last.
    const bool same = _lastOpponentId == raid.User->UserId();
    _lastOpponentId = raid.User->UserId();
    // The same opponent needs no animation, so the checks resume here at once.
    if (animate && same)
        return RunChecks();
    const VipExperienceService::Row vip = _vip->GetVipExperienceData(raid.User->VipExperience);
    const int level = vip ? vip->Level : 0;
    const int frameId = vip ? vip->VisualFrame : 0;
    AvatarBadgeInfo badge;
    const bool badgeFound = _avatarBadges->GetAvatarBadgeInfoByID(raid.User->AvatarBadgeId, badge);
    // The frame's record is made again only when what it shows changes, so the picture is not drawn every frame.
    const std::shared_ptr<UserFrameViewData>& frame = shown.UserFrameData;
    // The null test must stay first, as the others read through the pointer. Disabled holds the
    // opposite of badgeFound, so equality means a change: a badge shown before (Disabled false)
    // and not found now (badgeFound false) are equal, and the frame is rebuilt.
    if (!frame || frame->User != raid.User || frame->Level != level || frame->FrameId != frameId ||
        frame->AvatarBadgeData->Disabled == badgeFound ||
        (badgeFound && !(frame->AvatarBadgeData->AvatarBadgePath == badge.AvatarBadgePath))) {
        auto next = std::make_shared<UserFrameViewData>();
        next->User = raid.User;
        next->Level = level;
        next->FrameId = frameId;
        auto badgeData = std::make_shared<AvatarBadgeViewData>();
        badgeData->Disabled = !badgeFound;
        if (badgeFound)
            badgeData->AvatarBadgePath = badge.AvatarBadgePath;
        next->AvatarBadgeData = std::move(badgeData);
        shown.UserFrameData = std::move(next);
    }
    const int bet = Bet();
    shown.User = raid.User;
    shown.PlayerNameData = {.Name = raid.User->GetName(), .Level = VictimPlayerLevel(*raid.User)};
    // The loot is scaled by the bet: 1000 at a bet of 3 shows 3000.
    shown.Coins = _raids->GetRaidVictimAvailableLoot() * bet;
    shown.Win = bet;
    shown.NewOpponent = animate;
    shown.Disabled = false;
}

bool SlotMechanic::IsNewRaidVictim() {
    const RaidData& raid = _victims->GetRaidVictimData();
    // Compares without storing; UpdateVictim records the new id. Before the first victim the
    // stored id is empty, so a victim with an id counts as new.
    return raid.User && raid.User->UserId() != _lastOpponentId;
}

void SlotMechanic::VictimChangeFreezeState(bool state) {
    VictimState().Disabled = state;
    _victimChangeFreezed = state;
}

void SlotMechanic::OnVictimPressed(const VictimViewData& data) {
    // The panel has no user until a victim has been shown, so a press may carry none.
    if (!_mutex->IsLocked() && data.User)
        _orchestrator->Open(UiBlueprintType::UserInfo, UserDataOfAStranger{data.User});
}

void SlotMechanic::OnVictimChanged() {
    // The lock goes first, so that RunChecks does not start under the lock of the finished
    // animation.
    _mutex->Release();
    VictimState().Disabled = false;
    VictimState().NewOpponent = false;
    _victimChangeFreezed = false;
    RunChecks();
}

// The energy and the event's add-on.

std::string SlotMechanic::RefillText(TimeSpan left) const {
    if (left <= TimeSpan())
        return "";
    // Rounding down means that 59.9 seconds show as 00:59, and that the last part of a second
    // shows as 00:00. 3725 seconds show as 1:02:05, and 125 as 02:05.
    const int64_t seconds = static_cast<int64_t>(std::floor(left.TotalSeconds()));
    const int64_t hours = seconds / 3600;
    // Whole hours show in front, so that a long wait does not read as minutes.
    if (hours > 0)
        return Format("{} {} {}:{:02}:{:02}", _spinsToGain, Localize("SpinsIn"), hours, seconds / 60 % 60,
                      seconds % 60);
    return Format("{} {} {:02}:{:02}", _spinsToGain, Localize("SpinsIn"), seconds / 60, seconds % 60);
}

void SlotMechanic::UpdateAddOnInfoTimer() {
    const auto stats = _data->Get<GameStats>();
    const DateTime now = ServerTime::Now();
    // Showing the popup needs both the messenger's permission and a full cooldown since the last
    // time. Both are used up here, so the next call does not start it again.
    if (stats && _infoMessenger->CanShowAddonInfo &&
        now > stats->LastEventInfoSeen + TimeSpan::FromHours(BONUS_TIME_POPUP_COOLDOWN_HOURS)) {
        _timeLeftForBonusPopup = BONUS_TIME_POPUP_TIME;
        stats->LastEventInfoSeen = now;
        _infoMessenger->CanShowAddonInfo = false;
    }
    // The countdown begins in the same call that starts it. It may end slightly below zero, so
    // test it with > 0.
    if (_timeLeftForBonusPopup > 0)
        _timeLeftForBonusPopup -= static_cast<float>(Time::Delta());
}

void SlotMechanic::OnAddOnInfoPressed() {
    const std::optional<TlEventType> type = _eventService->CheckIfAnyEventHasProgress();
    if (!type)
        return;
    // The popup is closed and marked as seen only when the event has add-on data; otherwise its
    // time runs on.
    if (EventAddOnData* addOn = _eventService->GetAdditionalData(*type).Edit<EventAddOnData>()) {
        _timeLeftForBonusPopup = 0;
        addOn->HasSeen = true;
    }
}

void SlotMechanic::OpenAddOnInfoFor(const EventChangedSignal& signal) {
    // The event must be switched on, have add-on time left and be the one with progress; with no
    // such event, the empty optional equals no type. The cooldown is neither checked nor restarted
    // here.
    if (signal.EventOn && _eventService->GetTimeLeftForAddOn(signal.Type) > TimeSpan() &&
        _eventService->CheckIfAnyEventHasProgress() == signal.Type)
        _timeLeftForBonusPopup = BONUS_TIME_POPUP_TIME;
}
