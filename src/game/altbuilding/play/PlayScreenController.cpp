#include "game/altbuilding/play/PlayScreenController.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/currency/PlayerCurrency.h"
#include "data/kinds/TlEventTypeExtensions.h"
#include "data/lifecycle/LifecycleSignals.h"
#include "economy/CurrencySignals.h"
#include "engine/base/Log.h"
#include "events/core/EventService.h"
#include "events/core/EventSwitch.h"
#include "events/panels/EventPanelAnimationView.h"
#include "events/panels/EventPanelRewardPanelView.h"
#include "events/panels/EventPanelRewards.h"
#include "events/panels/TieredEventPanelAnimationView.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/match/PairtileService.h"
#include "game/match/PairtileViewService.h"
#include "game/match/signals/LevelFlowSignals.h"
#include "net/Countdown.h"
#include "shell/events/EventSignals.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

class PairtileLevelController;

REGISTER_SERVICE(PlayScreenController);
REGISTER_WINDOW_KIND(PlayScreen, {.Section = true, .Place = WindowPlace::MainMechanicSection});

void PlayScreenController::Initialize() {
    if (const std::optional<int> chapter = _chapterService->GetLatestUnlockedChapterId())
        OnChapterChanged(*chapter);
}

/// After a switch of accounts the building screen loads the new chapter, and announces it to this one too.
void PlayScreenController::OnWindowBound() {
    On(AltPlayButtonView::EventPlayButtonClick, &PlayScreenController::OnPlayLevel);
    On(EventTasksPressed, &PlayScreenController::OpenTasks);
    _signal->Subscribe<ChapterChangingSignal>(this, [this](const auto& next) { SetLoaderChapter(next.ChapterId); });
    _signal->Subscribe<ChapterChangedSignal>(this, [this](const auto& next) { OnChapterChanged(next.ChapterId); });
    _signal->Subscribe<AltDecorationChangedSignal>(this, &PlayScreenController::OnDecorationChanged);
    _signal->Subscribe<PairtileClosedSignal>(this, &PlayScreenController::UpdatePlayButtonView);
    On(EventPanelAnimationView::EventRewardDone, &PlayScreenController::OnRewardDone);
    On(EventPanelAddOnInfoView::EventClosePressed, &PlayScreenController::OnAddOnInfoPressed);
    On(EventPanelRewardPanelView::EventOpenInfoPressed, &PlayScreenController::OnOpenAddOnInfoPressed);
    On(TieredEventPanelAnimationView::EventRewardDone, &PlayScreenController::OnTieredProgressAnimationDone);

    // The badge follows the stars and the tasks; the tasks window sees new tasks, and a level brings stars.
    _signal->Subscribe<TaskOfferedSignal>(this, &PlayScreenController::UpdateTasksBadge);
    _signal->Subscribe<TasksEnsuredSignal>(this, &PlayScreenController::UpdateTasksBadge);
    _signal->Subscribe<TaskCompletedSignal>(this, &PlayScreenController::UpdateTasksBadge);
    _signal->Subscribe<ScreenChangedSignal>(this, &PlayScreenController::UpdateTasksBadge);
    _signal->Subscribe<CurrencyChanged>(this, [this](const CurrencyChanged& change) {
        if (change.Operation.Currency.Type == CurrencyType::BuildToken)
            UpdateTasksBadge();
    });
}

void PlayScreenController::OnPlayLevel() {
    if (!_mutex->IsLocked())
        _orchestrator->Open<PairtileLevelController>();
}

void PlayScreenController::OpenTasks() {
    if (_mutex->IsLocked())
        return;
    _orchestrator->GoToSection(SectionIndex::AltBuilding, SectionChangeType::Click, UiBlueprintType::PlayScreen);
    _orchestrator->Open(UiBlueprintType::Tasks, _currentActiveChapterId);
}

void PlayScreenController::UpdatePlayButtonView() {
    _state.PlayButton->Level = _levels->GetCurrentLevel();
    _state.PlayButton->SetShown(_state.PlayButton->Level <= PairtileService::MAX_LEVEL);
    _state.ComingSoonPanel->SetShown(_state.PlayButton->Level > PairtileService::MAX_LEVEL);
}

/// The same number as on the building screen's tasks button.
void PlayScreenController::UpdateTasksBadge() {
    if (_currentActiveChapterId < 0)
        return;
    const int count = _tasks->GetTaskNotificationCount(_currentActiveChapterId);
    BubbleNotificationViewData& badge = *_state.TasksBadge;
    badge.Text = _tasks->HaveUnseenSubTasks(_currentActiveChapterId) ? "!" : count > 0 ? std::to_string(count) : "";
    badge.SetShown(!badge.Text.empty());
}

void PlayScreenController::SetLoaderChapter(int chapter) {
    _state.AltBuildingAssetLoadingViewData->CurrentChapter = chapter;
    _state.AltBuildingAssetLoadingViewData->Dirtied.Invoke();
}

void PlayScreenController::OnChapterChanged(int chapter) {
    _currentActiveChapterId = chapter;
    SetLoaderChapter(chapter);
    const LocationAddress room{chapter, LocationNumber::Room};
    const auto decors = _chapterService->GetPlayerLocationDecorations(room).value_or(std::vector<DecorViewSetting>());
    _state.LocationSection->Location = std::make_shared<AltDecorViewGroupData>(room, decors);
    _state.LocationSection->Location->AnimatorParams = _chapterService->GetAnimatorParams(room);
    UpdatePlayButtonView();
    UpdateTasksBadge();
    SetState(_state);
    _state.LocationSection->Dirtied.Invoke();
}

void PlayScreenController::OnDecorationChanged(const AltDecorationChangedSignal& signal) {
    const auto room = _state.LocationSection->Location;
    if (!room)
        return;
    for (const DecorData& changed : signal.DecorData) {
        for (const DecorViewSetting& setting : _chapterService->GetDecorViewSetting(changed.Address)) {
            if (const auto decor = room->FindDecor(setting.Data.Address)) {
                decor->DecorView = setting;
                decor->Dirtied.Invoke();
            }
        }
    }
}

// The event panels.

void PlayScreenController::OnOpen() {
    _signal->Subscribe<EventChangedSignal>(this, &PlayScreenController::OnEventChanged);
    _signal->Subscribe<EventDataConfigLoadedSignal>(this, &PlayScreenController::ReinitializeEventProgress);
    _signal->Subscribe<AnimateEventTieredProgressSignal>(this, &PlayScreenController::AnimateTieredProgressBar);
    _signal->Subscribe<TryUpdateSpinnerTieredBarSignal>(this, &PlayScreenController::TryUpdateSpinnerTieredBar);
    _signal->Subscribe<LoggedInGameSignal>(this, [this] { UpdateTieredSpinnerEventPanelData(false); });
    UpdateTieredSpinnerEventPanelData(false);
}

void PlayScreenController::OnClose() {
    _signal->Unsubscribe<EventChangedSignal>(this);
    _signal->Unsubscribe<EventDataConfigLoadedSignal>(this);
    _signal->Unsubscribe<AnimateEventTieredProgressSignal>(this);
    _signal->Unsubscribe<TryUpdateSpinnerTieredBarSignal>(this);
    _signal->Unsubscribe<LoggedInGameSignal>(this);
}

void PlayScreenController::OnUpdate() {
    UpdateEventPanels();
    if (Window)
        WindowAs<PlayScreenWindow>().SetEventPanels(_state);
    _state.SpinnerSimpleEventData.SimpleEventData.Reinitialize = false;
}

void PlayScreenController::UpdateEventPanels() {
    // While timed events are off no event shows progress, and the frame need not ask.
    const std::optional<TlEventType> type =
        _eventSwitch->TimedEventsActive ? _eventService->CheckIfAnyEventHasProgress() : std::nullopt;
    UpdateSimpleSpinnerEventPanel(type);
    UpdateTieredSpinnerEventVisuals(type);
    UpdateFestivalExtraRewardsPanel(type);
}

bool PlayScreenController::ShowsOnPanel(std::optional<TlEventType> type, bool tiered) {
    using enum TlEventType;
    if (!type || *type == Build || *type == TeamChest)
        return false;
    if (!tiered && TlEventTypeExtensions::HasTravelGoals(*type))
        return false;
    return _eventService->IsEventActive(*type) && _eventService->IsEventProgressTiered(*type) == tiered;
}

bool PlayScreenController::IsNormalFestival(TlEventType type) {
    return _eventService->IsCorrectEventDescriptor(type, TlEventDescriptor::FestivalEvent) &&
           !_eventService->IsEventAlternative(type);
}

void PlayScreenController::UpdateSimpleSpinnerEventPanel(std::optional<TlEventType> type) {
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

void PlayScreenController::ReplaceRewards(std::vector<EventPanelCustomRewardViewData> rewards) {
    EventPanelRewardPanelViewData& panel = _state.SpinnerSimpleEventData.SimpleRewardData;
    if (rewards == panel.Rewards)
        return;
    panel.RewardCount = static_cast<int>(rewards.size());
    panel.Rewards = std::move(rewards);
}

void PlayScreenController::SetEventRewardState(const std::vector<PlayerCurrency>& rewards) {
    SpinnerSimpleEventPanelViewData& state = _state.SpinnerSimpleEventData;
    const bool toolboxes = _eventService->IsEventActive(TlEventType::Building);
    if (std::ranges::any_of(rewards, [](const auto& item) { return item.Type == CurrencyType::VipExperience; }))
        state.SimpleRewardData.SmallIcon = true;
    ReplaceRewards(EventPanelRewards::ConvertStageList(rewards, toolboxes));
    state.SimpleRewardData.SingleAddOnRewardData.Disabled = true;
    state.SimpleRewardData.MultiAddOnRewardData.clear();
    state.AddOnInfoData.Disabled = true;
}

void PlayScreenController::SetEventRewardState(TlEventType type, const EventReward& reward) {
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
        state.AddOnInfoData.TimeLeft = timeLeft;
        state.AddOnInfoData.RewardData =
            multiple ? panel.MultiAddOnRewardData : std::vector{panel.SingleAddOnRewardData};
    }
}

void PlayScreenController::UpdateTieredSpinnerEventVisuals(std::optional<TlEventType> type) {
    SpinnerTieredEventPanelViewData& panel = _state.SpinnerTieredEventData;
    panel.Active = ShowsOnPanel(type, true);
    if (panel.Active)
        panel.TieredVisuals = {*type, IsNormalFestival(*type)};
}

void PlayScreenController::UpdateFestivalExtraRewardsPanel(std::optional<TlEventType> type) {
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

void PlayScreenController::UpdateTieredSpinnerEventPanelData(bool animate) {
    const std::optional<TlEventType> type = _eventService->CheckIfAnyEventHasProgress();
    if (!ShowsOnPanel(type, true))
        return;
    const auto state = _eventService->GetEventState(*type);
    if (!state)
        return;
    _currentTieredEvent = *type;
    const float width = Window ? WindowAs<PlayScreenWindow>().EventProgressWidth() : 0;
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
            const bool reached = total <= begin;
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

void PlayScreenController::AnimateTieredProgressBar() {
    _mutex->Acquire("Animate-tiered-progress-bar", 30);
    UpdateTieredSpinnerEventPanelData(true);
}

void PlayScreenController::ReinitializeEventProgress() {
    _state.SpinnerSimpleEventData.SimpleEventData.Reinitialize = true;
    UpdateTieredSpinnerEventPanelData(false);
}

void PlayScreenController::TryUpdateSpinnerTieredBar() {
    if (_eventService->IsEventActive(_currentTieredEvent))
        UpdateTieredSpinnerEventPanelData(false);
}

void PlayScreenController::OnEventChanged(const EventChangedSignal& signal) {
    const std::optional<TlEventType> type = _eventService->CheckIfAnyEventHasProgress();
    if (signal.EventOn && type == signal.Type && _eventService->GetTimeLeftForAddOn(signal.Type) > TimeSpan())
        _timeLeftForBonusPopup = BONUS_TIME_POPUP_TIME;
    if (type && *type != _currentTieredEvent)
        UpdateTieredSpinnerEventPanelData(false);
}

void PlayScreenController::OnRewardDone() {
    EventPanelAnimationViewData& bar = _state.SpinnerSimpleEventData.SimpleEventData;
    if (bar.AnimationState == EventPanelAnimationState::None)
        return;
    bar.AnimationState = EventPanelAnimationState::None;
    Log::Info("OnRewardDone");
}

/// The points that the bar has played are shown from now on; the player may go on.
void PlayScreenController::OnTieredProgressAnimationDone() {
    if (_eventService->IsEventActive(_currentTieredEvent))
        if (const auto state = _eventService->GetEventState(_currentTieredEvent))
            state->TempProgress = state->Progress;
    _mutex->Release();
    Log::Info("OnTieredProgressAnimationDone");
}

void PlayScreenController::OnAddOnInfoPressed() {
    const std::optional<TlEventType> type = _eventService->CheckIfAnyEventHasProgress();
    if (type && _eventService->GetAdditionalDataTyped<EventAddOnData>(*type))
        _timeLeftForBonusPopup = 0;
}

void PlayScreenController::OnOpenAddOnInfoPressed() {
    _timeLeftForBonusPopup = BONUS_TIME_POPUP_TIME;
}
