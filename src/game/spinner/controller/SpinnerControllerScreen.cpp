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
    if (!_data->Get<GameStats>())
        return;
    UpdateAddOnInfoTimer();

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
    const std::optional<TlEventType> type = _eventService->CheckIfAnyEventHasProgress();
    UpdateSimpleSpinnerEventPanel(type);
    UpdateTieredSpinnerEventVisuals(type);
    UpdateFestivalExtraRewardsPanel(type);
}

bool SpinnerController::ShowsOnPanel(std::optional<TlEventType> type, bool tiered) {
    using enum TlEventType;
    if (!type || *type == Build || *type == TeamChest)
        return false;
    return _eventService->IsEventActive(*type) && _eventService->IsEventProgressTiered(*type) == tiered;
}

bool SpinnerController::IsNormalFestival(TlEventType type) {
    return _eventService->IsCorrectEventDescriptor(type, TlEventDescriptor::FestivalEvent) &&
           !_eventService->IsEventAlternative(type);
}

void SpinnerController::UpdateSimpleSpinnerEventPanel(std::optional<TlEventType> type) {
    SpinnerSimpleEventPanelViewData& panel = _state.SpinnerSimpleEventData;
    if (!ShowsOnPanel(type, false)) {
        panel.Active = false;
        return;
    }
    EventPanelAnimationViewData& bar = panel.SimpleEventData;
    bar.CurrentProgress = std::max(_eventService->GetEventProgress(*type), 0);
    bar.MaxProgress = _eventService->GetMaxProgress(*type);
    bar.Type = *type;
    const auto stats = _data->Get<GameStats>();
    bar.FastAnimation = stats && stats->TotalSpins > 99;
    const bool listed = _eventService->IsCorrectEventDescriptor(*type, TlEventDescriptor::VillageCompleteEvent) ||
                        _eventService->IsCorrectEventDescriptor(*type, TlEventDescriptor::TieredTravelEvent);
    bar.DontAnimate = listed;
    panel.SimpleVisuals = {bar.MaxProgress, *type, IsNormalFestival(*type)};
    if (listed) {
        std::vector<PlayerCurrency> rewards;
        _eventService->GetRewardList(*type, rewards);
        SetEventRewardState(rewards);
    } else {
        SetEventRewardState(*type, _eventService->GetReward(*type));
    }
    panel.Active = true;
}

void SpinnerController::ReplaceRewards(std::vector<EventPanelCustomRewardViewData> rewards) {
    EventPanelRewardPanelViewData& panel = _state.SpinnerSimpleEventData.SimpleRewardData;
    if (rewards == panel.Rewards)
        return;
    panel.RewardCount = static_cast<int>(rewards.size());
    panel.Rewards = std::move(rewards);
}

void SpinnerController::SetEventRewardState(const std::vector<PlayerCurrency>& rewards) {
    SpinnerSimpleEventPanelViewData& state = _state.SpinnerSimpleEventData;
    state.SimpleRewardData.SmallIcon =
        std::ranges::any_of(rewards, [](const auto& item) { return item.Type == CurrencyType::VipExperience; });
    ReplaceRewards(EventPanelRewards::ConvertStageList(rewards, _eventService->IsEventActive(TlEventType::Building)));
    state.SimpleRewardData.SingleAddOnRewardData.Disabled = true;
    state.SimpleRewardData.MultiAddOnRewardData.clear();
    state.AddOnInfoData.Disabled = true;
}

void SpinnerController::SetEventRewardState(TlEventType type, const EventReward& reward) {
    using NumberExtensions::CalculateReward;
    SpinnerSimpleEventPanelViewData& state = _state.SpinnerSimpleEventData;
    EventPanelRewardPanelViewData& panel = state.SimpleRewardData;
    ReplaceRewards(EventPanelRewards::ConvertRewards(reward, _eventService->IsEventActive(TlEventType::Building)));
    panel.SmallIcon = reward.Experience > 0;
    panel.SingleAddOnRewardData.Disabled = true;
    panel.MultiAddOnRewardData.clear();
    state.AddOnInfoData.Disabled = true;
    if (!_eventService->CheckIfAddOnActive(type) || reward.AddOnRewards.empty())
        return;
    const std::string timeLeft =
        DateTimeExtensions::ToPrettySimpleTime(Countdown::Left(_eventService->GetTimeLeftForAddOn(type)));
    const bool multiple = EventService::CheckIfMultipleEventReward(reward);
    if (multiple) {
        for (const PlayerCurrency& item : reward.AddOnRewards) {
            std::string amount;
            if (item.Type == CurrencyType::Coins)
                amount = NumberExtensions::ShortForm(item.Count, NumberExtensions::Suffixes::Localized());
            else if (!item.IsChest())
                amount = CalculateReward(item.Count, true);
            panel.MultiAddOnRewardData.push_back({.Type = item.Type, .Amount = std::move(amount)});
        }
    } else {
        const PlayerCurrency& first = reward.AddOnRewards.front();
        panel.SingleAddOnRewardData = {
            .Disabled = false, .Type = first.Type, .Amount = first.IsChest() ? "" : CalculateReward(first.Count, true)};
    }
    panel.TimeLeft = timeLeft;
    if (_eventService->GetAdditionalDataTyped<EventAddOnData>(type)) {
        state.AddOnInfoData.Disabled = _timeLeftForBonusPopup <= 0;
        state.AddOnInfoData.TimeLeft = timeLeft;
        state.AddOnInfoData.RewardData =
            multiple ? panel.MultiAddOnRewardData : std::vector{panel.SingleAddOnRewardData};
    }
}

void SpinnerController::UpdateTieredSpinnerEventVisuals(std::optional<TlEventType> type) {
    SpinnerTieredEventPanelViewData& panel = _state.SpinnerTieredEventData;
    panel.Active = ShowsOnPanel(type, true);
    if (panel.Active)
        panel.TieredVisuals = {*type, IsNormalFestival(*type)};
}

void SpinnerController::UpdateFestivalExtraRewardsPanel(std::optional<TlEventType> type) {
    FestivalExtraRewardPanelViewData& panel = _state.FestivalExtraRewardData;
    std::vector<PlayerCurrency> rewards;
    if (type && _eventService->GetFestivalExtraRewards(*type, rewards)) {
        panel.Rewards =
            EventPanelRewards::ConvertRewardsToViewData(rewards, _eventService->IsEventActive(TlEventType::Building));
        panel.RewardCount = static_cast<int>(panel.Rewards.size());
        panel.TimeLeft = Countdown::Left(_eventService->GetFestivalExtraRewardTimeLeft(*type));
        panel.Disabled = false;
    } else {
        panel.RewardCount = 0;
        panel.Disabled = true;
    }
}

void SpinnerController::UpdateTieredSpinnerEventPanelData(bool animate) {
    const std::optional<TlEventType> type = _eventService->CheckIfAnyEventHasProgress();
    if (!ShowsOnPanel(type, true))
        return;
    const auto state = _eventService->GetEventState(*type);
    if (!state)
        return;
    _currentTieredEvent = *type;
    const float width = Window ? WindowAs<SpinnerWindow>().EventProgressWidth() : 0;
    TieredEventPanelAnimationViewData& bar = *_state.SpinnerTieredEventData.TieredEventData;
    bar.EventTierAnims.clear();
    const int firstTier = _eventService->GetEventProgressTier(*type, state->Stage);
    const int lastTier =
        _eventService->GetEventProgressTier(*type, state->Stage + _eventService->GetCompletedStageCount(*state));
    const int64_t startPoints = _eventService->GetEventTierTotalProgress(*type, state->Stage) + state->TempProgress;
    int64_t pointsLeft = state->Progress - state->TempProgress;
    const bool toolboxes = _eventService->IsEventActive(TlEventType::Building);
    for (int tier = firstTier; tier >= 0 && tier <= std::max(firstTier, lastTier); ++tier) {
        std::vector<int> stages;
        _eventService->GetEventTierStages(*type, tier, stages);
        std::vector<TierStageData> data;
        _eventService->GetEventTierStagesData(*type, stages, data);
        const int64_t tierStart = stages.empty() ? 0 : _eventService->GetEventTierTotalProgress(*type, stages.front());
        int64_t tierSize = 0;
        for (const TierStageData& row : data)
            tierSize += row.Points;
        const int64_t tierEnd = tierStart + tierSize;
        const int64_t begin = tier == firstTier ? startPoints : tierStart;
        const int64_t end = tier == std::max(firstTier, lastTier) ? std::min(begin + pointsLeft, tierEnd) : tierEnd;
        EventTierAnim segment{.AnimateFrom = begin, .AnimateTo = end, .Min = tierStart, .Max = tierEnd};
        int64_t total = tierStart;
        for (size_t i = 0; i < data.size(); ++i) {
            total += data[i].Points;
            const float threshold =
                tierSize > 0 ? static_cast<float>(total - tierStart) / static_cast<float>(tierSize) : 0;
            TieredProgressBarRewardViewData rewards{EventPanelRewards::ConvertRewards(data[i].Rewards, toolboxes)};
            rewards.RewardCount = static_cast<int>(rewards.Rewards.size());
            const bool reached = begin >= total;
            segment.TiersReached += reached;
            segment.Thresholds.push_back(threshold);
            segment.RewardItems.push_back({.Index = static_cast<int>(i),
                                           .Data = rewards,
                                           .Position = width * threshold,
                                           .Reached = reached,
                                           .HasRewards = rewards.RewardCount > 0});
        }
        bar.EventTierAnims.push_back(std::move(segment));
        pointsLeft = begin + pointsLeft - end;
    }
    ++bar.Index;
    bar.Animate = animate;
    bar.Dirtied.Invoke();
}

void SpinnerController::TryUpdateTieredSpinnerEventPanelData() {
    const std::optional<TlEventType> type = _eventService->CheckIfAnyEventHasProgress();
    if (type && *type != _currentTieredEvent)
        UpdateTieredSpinnerEventPanelData(false);
}

void SpinnerController::OnEventChanged(const EventChangedSignal& signal) {
    TryUpdateTieredSpinnerEventPanelData();
    OpenAddOnInfoFor(signal);
}

void SpinnerController::OnTieredProgressAnimationDone() {
    if (_eventService->IsEventActive(_currentTieredEvent))
        if (const auto state = _eventService->GetEventState(_currentTieredEvent))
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
