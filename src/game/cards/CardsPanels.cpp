// The card dealer's event panel, with its add-on info, and the raid victim beside the cards.
#include "commerce/vip/VipExperienceService.h"
#include "commerce/vip/VipRecords.h"
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "core/time/ServerTime.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/Currencies.h"
#include "data/records/UserData.h"
#include "data/records/Victim.h"
#include "economy/CurrenciesEvents.h"
#include "engine/async/Time.h"
#include "events/core/EventAddOnData.h"
#include "events/core/EventService.h"
#include "events/core/TlEventDescriptor.h"
#include "events/panels/EventPanelRewards.h"
#include "game/attack/RaidService.h"
#include "game/attack/VictimProvider.h"
#include "game/cards/CardsController.h"
#include "net/Countdown.h"
#include "shell/events/EventSignals.h"
#include "shell/popups/InfoMsngrService.h"
#include "social/friends/badges/AvatarBadgeService.h"
#include "social/friends/profile/UserInfoController.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/UiOrchestrator.h"

// The add-on info.

void CardsController::UpdateAddOnInfoTimer() {
    const auto stats = _data->Get<GameStats>();
    if (stats && _infoMessenger->CanShowAddonInfo &&
        ServerTime::Now() > stats->LastEventInfoSeen + TimeSpan::FromHours(BONUS_TIME_POPUP_COOLDOWN_HOURS)) {
        _timeLeftForBonusPopup = BONUS_TIME_POPUP_TIME;
        stats->LastEventInfoSeen = ServerTime::Now();
        _infoMessenger->CanShowAddonInfo = false;
    }
    if (_timeLeftForBonusPopup > 0)
        _timeLeftForBonusPopup -= static_cast<float>(Time::Delta());
}

void CardsController::OnOpenAddOnInfoPressed() {
    _timeLeftForBonusPopup = BONUS_TIME_POPUP_TIME;
}

void CardsController::OnAddOnInfoPressed() {
    const std::optional<TlEventType> type = _events->CheckIfAnyEventHasProgress();
    if (!type)
        return;
    if (EventAddOnData* addOn = _events->GetAdditionalData(*type).Edit<EventAddOnData>()) {
        _timeLeftForBonusPopup = 0;
        addOn->HasSeen = true;
    }
}

void CardsController::OnEventChanged(const EventChangedSignal& signal) {
    if (signal.EventOn && _events->GetTimeLeftForAddOn(signal.Type) > TimeSpan{} &&
        _events->CheckIfAnyEventHasProgress() == signal.Type)
        _timeLeftForBonusPopup = BONUS_TIME_POPUP_TIME;
}

// The event panel.

void CardsController::UpdateEventPanel() {
    const std::optional<TlEventType> shown = _events->CheckIfAnyEventHasProgress();
    const TlEventType type = shown.value_or(TlEventType::None);
    const bool inactive = !shown || !_events->IsEventActive(type);
    const bool hidden = inactive || type == TlEventType::Build || type == TlEventType::TeamChest;
    const int progress = shown ? _events->GetEventProgress(type) : 0;
    const int most = shown ? _events->GetMaxProgress(type) : 0;
    _state.EventData.Disabled = hidden;
    _state.EventData.CurrentProgress = std::max(progress, 0);
    _state.EventData.MaxProgress = most;
    _state.EventData.Type = type;
    _state.EventVisualData = {most, type, false};
    if (!hidden)
        SetEventRewardState(type, _events->GetReward(type));
}

void CardsController::SetEventRewardState(TlEventType type, const EventReward& reward) {
    using NumberExtensions::CalculateReward;
    EventPanelRewardPanelViewData& panel = _state.EventRewardData;
    panel.RewardCount = EventService::GetRewardCount(reward);
    panel.Rewards = EventPanelRewards::ConvertRewards(reward, _events->IsEventActive(TlEventType::Building));
    panel.SmallIcon = reward.Experience > 0 && panel.RewardCount == 3;
    panel.SingleAddOnRewardData.Disabled = true;
    panel.MultiAddOnRewardData.clear();
    _state.AddOnInfoData.Disabled = true;
    if (!_events->CheckIfAddOnActive(type) || reward.AddOnRewards.empty())
        return;
    const std::string timeLeft = DateTimeExtensions::ToPrettySimpleTime(_events->GetTimeLeftForAddOn(type));
    const bool multiple = EventService::CheckIfMultipleEventReward(reward);
    if (multiple) {
        for (const PlayerCurrency& item : reward.AddOnRewards)
            panel.MultiAddOnRewardData.push_back(
                {.Type = item.Type,
                 .Amount = item.IsChest()
                               ? ""
                               : NumberExtensions::ShortForm(item.Count, NumberExtensions::Suffixes::Localized())});
    } else {
        const PlayerCurrency& first = reward.AddOnRewards.front();
        panel.SingleAddOnRewardData = {
            .Disabled = false, .Type = first.Type, .Amount = first.IsChest() ? "" : CalculateReward(first.Count, true)};
    }
    panel.TimeLeft = timeLeft;
    if (_events->GetAdditionalDataTyped<EventAddOnData>(type)) {
        _state.AddOnInfoData.Disabled = _timeLeftForBonusPopup <= 0;
        _state.AddOnInfoData.TimeLeft = timeLeft;
        _state.AddOnInfoData.RewardData =
            multiple ? panel.MultiAddOnRewardData : std::vector{panel.SingleAddOnRewardData};
    }
}

void CardsController::ReinitializeEventProgress(const EventDataConfigLoadedSignal&) {
    _state.EventData.Reinitialize = true;
}

void CardsController::CheckIfEventCondition() {
    if (_events->CheckIfAnyEventHasProgress()) {
        const int bet = Bet();
        const SpinData spin = _dealer->GetCurrentSpin();
        // Each pass moves on the events of its own kind only.
        std::vector<TlEventType> events;
        _events->GetEventsOfDescriptorType(TlEventDescriptor::FestivalEvent, events);
        for (const TlEventType type : events) {
            int points = 0;
            _events->ProgressFestivalEvent(type, bet, spin.Reels, points);
        }
        events.clear();
        _events->GetEventsOfDescriptorType(TlEventDescriptor::ProgressEvent, events);
        for (const TlEventType type : events) {
            int points = bet;
            _events->ProgressEvent(type, points, TlEventDescriptor::Undescribed, bet);
        }
        events.clear();
        _events->GetEventsOfDescriptorType(TlEventDescriptor::PlayroomEvent, events);
        for (const TlEventType type : events)
            _events->ProgressPlayroomEvent(type);
    }
    AfterAllIsDone();
}

bool CardsController::EventAnimationInProgress() const {
    return _state.EventData.AnimationState != EventPanelAnimationState::None;
}

void CardsController::OnRewardDone() {
    if (_state.EventData.AnimationState == EventPanelAnimationState::None)
        return;
    _state.EventData.AnimationState = EventPanelAnimationState::None;
    AfterAllIsDone();
}

void CardsController::PrimaryEventRewardCollected() {
    if (_state.EventData.AnimationState == EventPanelAnimationState::Rewarded)
        return;
    _mutex->Acquire("", MutexSeconds);
    _state.EventData.AnimationState = EventPanelAnimationState::Rewarded;
}

void CardsController::LastEventRewardCollected() {
    _state.EventData.AnimationState = EventPanelAnimationState::None;
    SetState(_state);
    AfterAllIsDone();
}

// The raid victim.

void CardsController::UpdateVictim(bool animate) {
    const RaidData& victim = _victims->GetRaidVictimData();
    if (_lastOpponentId.empty() || animate)
        _victims->UpdateVictimUserRelationship(victim.User);
    const std::string userId = victim.User ? victim.User->UserId() : std::string();
    const bool same = _lastOpponentId == userId;
    const auto vip = victim.User ? _vip->GetVipExperienceData(victim.User->VipExperience) : nullptr;
    if (victim.User)
        _lastOpponentId = userId;
    if (animate && same) {
        CheckPopupsAndTryAutoSpin(false);
        return;
    }
    AvatarBadgeInfo badge;
    const bool badgeFound = victim.User && _avatarBadges->GetAvatarBadgeInfoByID(victim.User->AvatarBadgeId, badge);
    const int bet = Bet();
    _state.VictimData = {.UserId = userId,
                         .Name = victim.User ? victim.User->GetName() : std::string(),
                         .Level = vip ? vip->Level : 0,
                         .BadgeShown = badgeFound,
                         .Coins = _raids->GetRaidVictimAvailableLoot() * bet,
                         .Win = bet,
                         .NewOpponent = animate,
                         .Disabled = !victim.User};
}

bool CardsController::IsNewRaidVictim() {
    const RaidData& victim = _victims->GetRaidVictimData();
    return victim.User && victim.User->UserId() != _lastOpponentId;
}

void CardsController::VictimChangeFreezeState(bool state) {
    _state.VictimData.Disabled = state;
    _victimChangeFreezed = state;
}

void CardsController::OnVictimPressed(const CardsVictimViewData& data) {
    if (_mutex->IsLocked())
        return;
    const RaidData& victim = _victims->GetRaidVictimData();
    if (victim.User && victim.User->UserId() == data.UserId)
        _orchestrator->Open<UserInfoController>(UserDataOfAStranger{victim.User});
}

void CardsController::OnVictimChanged() {
    _mutex->Release();
    _state.VictimData.Disabled = false;
    _victimChangeFreezed = false;
    CheckPopupsAndTryAutoSpin(false);
}
