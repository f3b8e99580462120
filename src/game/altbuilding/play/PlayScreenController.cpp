/*
 * Keeps the play section's view state in step with the chapter, the level, the tasks and the
 * running events. Signal handlers change that one state in place and then mark the changed part
 * dirty or hand the state to the window. A chapter change rebuilds the room and refreshes the play
 * button and the badge. The event panels are refreshed on every update, while the tiered bar is
 * rebuilt only on request. Its animation holds the interaction lock, which also blocks the play
 * and tasks buttons, until the bar reports that it is done.
 */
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
#include "events/panels/EventPanelStates.h"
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
    // With no unlocked chapter the id stays -1, and the room stays unset until a
    // ChapterChangedSignal comes.
    if (const std::optional<int> chapter = _chapterService->GetLatestUnlockedChapterId())
        OnChapterChanged(*chapter);
}

/// After a switch of accounts the building screen loads the new chapter, and announces it to this one too.
void PlayScreenController::OnWindowBound() {
    // OnClose does not drop the subscriptions made in this method, unlike those of OnOpen.
    On(AltPlayButtonView::EventPlayButtonClick, &PlayScreenController::OnPlayLevel);
    On(EventTasksPressed, &PlayScreenController::OpenTasks);
    // The announcement of a change moves only the loader to the next chapter; the room is replaced
    // when the change is complete.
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
    // Other currencies do not touch the badge.
    _signal->Subscribe<CurrencyChanged>(this, [this](const CurrencyChanged& change) {
        if (change.Operation.Currency.Type == CurrencyType::BuildToken)
            UpdateTasksBadge();
    });
}

void PlayScreenController::OnPlayLevel() {
    // The tiered bar's animation holds this same lock, so a press during it does nothing.
    if (!_mutex->IsLocked())
        _orchestrator->Open<PairtileLevelController>();
}

void PlayScreenController::OpenTasks() {
    if (_mutex->IsLocked())
        return;
    // The section changes first, and the tasks window then opens with the chapter this screen
    // shows.
    _orchestrator->GoToSection(SectionIndex::AltBuilding, SectionChangeType::Click, UiBlueprintType::PlayScreen);
    _orchestrator->Open(UiBlueprintType::Tasks, _currentActiveChapterId);
}

void PlayScreenController::UpdatePlayButtonView() {
    _state.PlayButton->Level = _levels->GetCurrentLevel();
    // The two conditions are opposites, so the button and the panel are never both asked to show.
    // At exactly MAX_LEVEL the button is still there; one level later the panel takes its place.
    _state.PlayButton->SetShown(_state.PlayButton->Level <= PairtileService::MAX_LEVEL);
    _state.ComingSoonPanel->SetShown(_state.PlayButton->Level > PairtileService::MAX_LEVEL);
}

/// The same number as on the building screen's tasks button.
void PlayScreenController::UpdateTasksBadge() {
    if (_currentActiveChapterId < 0)
        return;
    const int count = _tasks->GetTaskNotificationCount(_currentActiveChapterId);
    BubbleNotificationViewData& badge = *_state.TasksBadge;
    // Unseen subtasks win over the number. With none unseen, a count of 3 reads "3", and a count
    // of 0 leaves the text empty, which hides the badge.
    badge.Text = _tasks->HaveUnseenSubTasks(_currentActiveChapterId) ? "!" : count > 0 ? std::to_string(count) : "";
    badge.SetShown(!badge.Text.empty());
}

void PlayScreenController::SetLoaderChapter(int chapter) {
    _state.AltBuildingAssetLoadingViewData->CurrentChapter = chapter;
    // The number is changed inside an object already given to the view, so the view has to be
    // told.
    _state.AltBuildingAssetLoadingViewData->Dirtied.Invoke();
}

void PlayScreenController::OnChapterChanged(int chapter) {
    // Set before the badge is refreshed below, since that reads the id and gives up while it is
    // negative.
    _currentActiveChapterId = chapter;
    SetLoaderChapter(chapter);
    const LocationAddress room{chapter, LocationNumber::Room};
    // A room without stored decorations is still built, with an empty list.
    const auto decors = _chapterService->GetPlayerLocationDecorations(room).value_or(std::vector<DecorViewSetting>());
    _state.LocationSection->Location = std::make_shared<AltDecorViewGroupData>(room, decors);
    _state.LocationSection->Location->AnimatorParams = _chapterService->GetAnimatorParams(room);
    UpdatePlayButtonView();
    UpdateTasksBadge();
    SetState(_state);
    // The section object stays the same and only its Location is new, so the change is announced
    // on the section itself.
    _state.LocationSection->Dirtied.Invoke();
}

void PlayScreenController::OnDecorationChanged(const AltDecorationChangedSignal& signal) {
    const auto room = _state.LocationSection->Location;
    // There is nothing to update before the first chapter has been set.
    if (!room)
        return;
    for (const DecorData& changed : signal.DecorData) {
        for (const DecorViewSetting& setting : _chapterService->GetDecorViewSetting(changed.Address)) {
            // A changed decor can yield several settings. Those whose address is not in the room
            // on show are passed over; the others replace the decor's view in place, without
            // rebuilding the room.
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
    // Catches up with whatever changed while the section was closed and these signals were not
    // heard.
    UpdateTieredSpinnerEventPanelData(false);
}

void PlayScreenController::OnClose() {
    // Must mirror the list in OnOpen: a signal added there needs its line here too.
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
    // Cleared only after the window has had the panels' state, so a request made between updates
    // is passed on once. Clearing it earlier would lose the request.
    _state.SpinnerSimpleEventData.SimpleEventData.Reinitialize = false;
}

void PlayScreenController::UpdateEventPanels() {
    // While timed events are off no event shows progress, and the frame need not ask.
    const std::optional<TlEventType> type =
        _eventSwitch->TimedEventsActive ? _eventService->CheckIfAnyEventHasProgress() : std::nullopt;
    const EventPanelStates panels{*_eventService, *_data};
    panels.UpdateSimple(_state.SpinnerSimpleEventData, type, {.SkipTravel = true});
    panels.UpdateTiered(_state.SpinnerTieredEventData, type);
    panels.UpdateFestivalExtras(_state.FestivalExtraRewardData, type);
}

void PlayScreenController::UpdateTieredSpinnerEventPanelData(bool animate) {
    const std::optional<TlEventType> type = _eventService->CheckIfAnyEventHasProgress();
    // Without a window there is no bar to measure, and the width is 0.
    const float width = Window ? WindowAs<PlayScreenWindow>().EventProgressWidth() : 0;
    // Reading `*type` relies on BuildTieredBar returning true only when there is a type. On false
    // the remembered event stays as it was.
    if (EventPanelStates{*_eventService, *_data}.BuildTieredBar(*_state.SpinnerTieredEventData.TieredEventData, type,
                                                                width, animate))
        _currentTieredEvent = *type;
}

void PlayScreenController::AnimateTieredProgressBar() {
    // Taken before the bar is built, so the player cannot start a level or open the tasks while it
    // plays. OnTieredProgressAnimationDone gives it back.
    _mutex->Acquire("Animate-tiered-progress-bar", 30);
    UpdateTieredSpinnerEventPanelData(true);
}

void PlayScreenController::ReinitializeEventProgress() {
    // Only marks the simple panel, which gets the request at the next update; the tiered bar is
    // rebuilt at once.
    _state.SpinnerSimpleEventData.SimpleEventData.Reinitialize = true;
    UpdateTieredSpinnerEventPanelData(false);
}

void PlayScreenController::TryUpdateSpinnerTieredBar() {
    // Asks about the event the bar was last built for, which need not be the one that has progress
    // now.
    if (_eventService->IsEventActive(_currentTieredEvent))
        UpdateTieredSpinnerEventPanelData(false);
}

void PlayScreenController::OnEventChanged(const EventChangedSignal& signal) {
    const std::optional<TlEventType> type = _eventService->CheckIfAnyEventHasProgress();
    if (signal.EventOn && type == signal.Type && _eventService->GetTimeLeftForAddOn(signal.Type) > TimeSpan())
        _timeLeftForBonusPopup = BONUS_TIME_POPUP_TIME;
    // Rebuilds the bar only when another event has taken over. If no event has progress, the bar's
    // data is left alone here.
    if (type && *type != _currentTieredEvent)
        UpdateTieredSpinnerEventPanelData(false);
}

void PlayScreenController::OnRewardDone() {
    EventPanelAnimationViewData& bar = _state.SpinnerSimpleEventData.SimpleEventData;
    // A second report for the same animation ends here.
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
    // Outside the condition on purpose of the lock: an event that ends while its bar plays must
    // still give the player control back.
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
