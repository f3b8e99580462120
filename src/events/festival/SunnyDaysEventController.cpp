/*
 * Fills the festival popup's view data from the event service and passes it to the window. Binding
 * takes the current progress and stage as the baseline, opening builds the whole state, and each
 * update after that renews the timer text alone before sending the state again. The baseline lives
 * in _displayProgress and _lastStage, which SetViews compares with fresh values and then
 * overwrites, so the bar can count up from what was last shown. _eventType must be set before
 * SetViews, because the timer and the simple bar's reward read it.
 */
#include "events/festival/SunnyDaysEventController.h"

#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/NumberExtensions.h"
#include "data/configs/ConfigManifestService.h"
#include "events/core/EventService.h"
#include "events/core/EventSettings.h"
#include "events/festival/FestivalThemes.h"
#include "events/panels/EventPanelRewards.h"
#include "net/Countdown.h"
#include "shell/mechanic/MainMechanicService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(SunnyDaysEventController);
REGISTER_WINDOW_KIND(SunnyDaysEvent, {.PopupRank = 58});

void SunnyDaysEventController::OnWindowBound() {
    _window = WindowAs<SunnyDaysEventWindow>();
    // Drops what an earlier window was showing, so that a new one starts from an empty state.
    _state = {};
    On(EventGotItPressed, &SunnyDaysEventController::ClosePopup);
    On("CLOSE", &SunnyDaysEventController::ClosePopup);
    if (const auto festival = _eventService->TryFetchFirstEventOfDescriptor(TlEventDescriptor::FestivalEvent))
        _eventType = *festival;
    // The baseline is read before SetViews runs for this window. Points earned between binding and
    // opening therefore still count up on the bar.
    _displayProgress = _eventService->GetEventProgress(_eventType);
    _lastStage = _eventService->GetEventStage(_eventType);
}

void SunnyDaysEventController::OnOpen() {
    // With no festival running the type becomes None here, whereas OnWindowBound keeps the type it
    // had.
    _eventType =
        _eventService->TryFetchFirstEventOfDescriptor(TlEventDescriptor::FestivalEvent).value_or(TlEventType::None);
    if (_eventService->CheckIfShouldClose(_eventType))
        ClosePopup();
    SetViews(_eventType);
}

void SunnyDaysEventController::ClosePopup() {
    Dismiss();
}

void SunnyDaysEventController::OnClose() {
    _mainMechanicService->CheckPopupsAndTryAutoSpin();
}

std::string SunnyDaysEventController::TimeLeft() {
    return Localize("EndsIn",
                    DateTimeExtensions::ToShortTimeString(Countdown::Left(_eventService->GetEventEnd(_eventType))));
}

// Only the timer text is renewed. The rest of _state stays as SetViews left it, including the
// bar's starting point.
void SunnyDaysEventController::OnUpdate() {
    _state.CarnivalData.TimerData.Text = TimeLeft();
    SetState(_state);
}

// The result is still a format: SetViews puts the missing points into it. Normal festivals share
// one text, and an alternative one takes its own from its theme.
std::string SunnyDaysEventController::GetThemeSubtitleFormat(TlEventType type, bool alternative) {
    return Localize(alternative ? FestivalThemeOf(type).AlternativeSubtitle : "GenericFestivalSubTitle");
}

void SunnyDaysEventController::SetViews(TlEventType type) {
    const int max = _eventService->GetMaxProgress(type);
    const int progress = _eventService->GetEventProgress(type);
    const int stage = _eventService->GetEventStage(type);
    const bool alternative = _eventService->IsEventAlternative(type);
    const bool tiered = _eventService->IsEventProgressTiered(type);
    // The bar restarts from empty when the old starting point belongs to another stage. Going from
    // 30 to 50 in one stage counts up from 30; going from 80 to 90 in the next stage must start at
    // 0, which only the stage comparison notices.
    if (stage > _lastStage || progress < _displayProgress)
        _displayProgress = 0;

    _state.Type = type;
    SunnyDaysVisualsViewData& carnival = _state.CarnivalData;
    // With a maximum of 100 and a progress of 30, the subtitle names 70.
    carnival.SubTitleData.Text =
        CompositeFormat(GetThemeSubtitleFormat(type, alternative), NumberExtensions::PrettyString(max - progress));
    carnival.TimerData.Text = TimeLeft();
    carnival.FestivalPoints.clear();
    carnival.ButtonData = {.EventId = EventGotItPressed};
    // Clears the reward items of the previous call too; the loop below only appends and would
    // otherwise show them twice.
    carnival.ProgressData = {};
    carnival.ProgressData.TieredBar = tiered;
    carnival.Type = type;
    carnival.IsNormalFestival = !alternative;

    TieredProgressBarViewData& bar = carnival.ProgressData;
    if (tiered) {
        const float width = _window ? _window->TieredBarWidth : 0;
        const int tier = _eventService->GetEventProgressTier(type, stage);
        std::vector<int> stages;
        _eventService->GetEventTierStages(type, tier, stages);
        std::vector<TierStageData> data;
        _eventService->GetEventTierStagesData(type, stages, data);
        // The tiered bar spans the whole tier, not one stage. Say the tier starts at a total of
        // 100 and its two stages take 50 and 150 points: the bar runs from 100 to 300. In the
        // second stage, whose total starts at 150, a progress of 30 gives 180, so the bar is (180
        // - 100) / 200 = 0.4 full.
        const int start = stages.empty() ? 0 : _eventService->GetEventTierTotalProgress(type, stages.front());
        int size = 0;
        for (const TierStageData& row : data)
            size += row.Points;
        const int current = _eventService->GetEventTierTotalProgress(type, stage) + progress;
        bar.MinPoints = start;
        bar.MaxPoints = start + size;
        bar.CurrentPoints = current;
        // A tier without points shows an empty bar.
        bar.TieredPercentage = size > 0 ? static_cast<float>(current - start) / static_cast<float>(size) : 0;
        int reached = start;
        // Each reward stands at the end of its stage. In the same example, on a bar 720 wide, they
        // stand at 720 * 50 / 200 = 180 and at 720; with 180 points the first, due at 150, is
        // reached and the second, due at 300, is not.
        for (const TierStageData& row : data) {
            reached += row.Points;
            TieredProgressBarRewardViewData rewards;
            ConvertRewards(row.Rewards, rewards.Rewards);
            rewards.RewardCount = static_cast<int>(rewards.Rewards.size());
            const float fraction = size > 0 ? static_cast<float>(reached - start) / static_cast<float>(size) : 0;
            bar.RewardItems.push_back({.Index = 0,
                                       .Data = rewards,
                                       .Position = width * fraction,
                                       .Reached = current >= reached,
                                       .HasRewards = rewards.RewardCount > 0});
        }
    } else {
        bar.SimpleData.ProgressView = {
            .DisplayProgress = _displayProgress, .CurrentProgress = progress, .MaxProgress = max, .UseOffset = false};
        EventService::SetEventProgressRewardView(bar.SimpleData, _eventService->GetReward(_eventType));
    }

    FillFestivalPointRewards(type, alternative);
    SetState(_state);
    // Saved after the state has taken the old value, so the next call counts up from here.
    _displayProgress = progress;
    _lastStage = stage;
}

// Appends to the list and leaves the rows already in it.
void SunnyDaysEventController::ConvertRewards(const EventReward& reward,
                                              std::vector<EventPanelCustomRewardViewData>& customRewards) {
    const auto rows = EventPanelRewards::ConvertRewards(reward, _eventService->IsEventActive(TlEventType::Building));
    customRewards.insert(customRewards.end(), rows.begin(), rows.end());
}

void SunnyDaysEventController::FillFestivalPointRewards(TlEventType type, bool isAlternative) {
    std::vector<SunnyDaysPointsPanelViewData>& points = _state.CarnivalData.FestivalPoints;
    points.clear();
    const EventDescription* description = _eventService->GetDescriptionByType(type);
    // Without a description the rows still appear, with default values.
    const Points values = description ? description->Rewards : Points{};
    const auto add = [&](FestivalPointType pointType, int value) {
        points.push_back({pointType, type, value, !isAlternative});
    };
    if (isAlternative) {
        add(FestivalPointType::OneSymbol, values.OneSymbol);
        add(FestivalPointType::TwoSymbol, values.TwoSymbol);
        add(FestivalPointType::ThreeSymbol, values.ThreeSymbol);
        return;
    }
    // The board game group gets two rows, attack and raid; other players get four.
    const bool boardGame = _configManifestService->InGroup(ConfigManifestService::BOARD_GAME);
    add(FestivalPointType::Attack, values.Attack);
    if (!boardGame)
        add(FestivalPointType::DoubleAttack, values.DoubleAttack);
    add(FestivalPointType::Raid, values.Raid);
    if (!boardGame)
        add(FestivalPointType::NormalSpin, values.NormalSpin);
}
