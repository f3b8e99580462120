/*
 * Declares the controller of the play section, which owns one view state for its whole life.
 * Chapter, level and task handlers update their parts of it when something happens, and the event
 * panels' part is refreshed on each update. Two remembered ids, of the chapter and of the tiered
 * event, tell the handlers what the state currently describes.
 */
#pragma once

#include "engine/di/Roles.h"
#include "game/altbuilding/play/PlayScreenWindow.h"
#include "ui/windows/WiredController.h"

class AltTaskService;
class ChapterService;
class EventService;
struct EventSwitch;
class Library;
class InteractionMutex;
class PairtileViewService;
class UiOrchestrator;
struct AltDecorationChangedSignal;
struct EventChangedSignal;
struct EventReward;
struct PlayerCurrency;

/// The middle section: the current room, with the ways to the next level and to the tasks.
class PlayScreenController final : public WiredController<PlayScreenViewData>, public IInitializable {
public:
    static constexpr const char* EventTasksPressed = "TASKS_BUTTON_PRESSED";
    /// How long the add-on's explanation would stay.
    static constexpr float BONUS_TIME_POPUP_TIME = 5;

    void Initialize() override;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PlayScreen; }
    void OnWindowBound() override;
    void OnOpen() override;
    void OnClose() override;
    void OnUpdate() override;

    void OnPlayLevel();
    void OpenTasks();
    void UpdatePlayButtonView();
    void UpdateTasksBadge();
    void SetLoaderChapter(int chapter);
    void OnChapterChanged(int chapter);
    void OnDecorationChanged(const AltDecorationChangedSignal& signal);

    // The event panels.
    void UpdateEventPanels();
    // `animate` is true only when called from AnimateTieredProgressBar, which takes the
    // interaction lock first.
    void UpdateTieredSpinnerEventPanelData(bool animate);
    void AnimateTieredProgressBar();
    void ReinitializeEventProgress();
    void TryUpdateSpinnerTieredBar();
    void OnEventChanged(const EventChangedSignal& signal);
    void OnRewardDone();
    void OnTieredProgressAnimationDone();
    void OnAddOnInfoPressed();
    void OnOpenAddOnInfoPressed();

    Inject<ChapterService> _chapterService;
    Inject<AltTaskService> _tasks;
    Inject<PairtileViewService> _levels;
    Inject<InteractionMutex> _mutex;
    Inject<UiOrchestrator> _orchestrator;
    Inject<EventService> _eventService;
    Inject<EventSwitch> _eventSwitch;
    Inject<Library> _data;
    // -1 until the first chapter is known; UpdateTasksBadge does nothing before that.
    int _currentActiveChapterId = -1;
    // The event the tiered bar was last built for. OnEventChanged compares against it to see
    // whether another has taken over.
    TlEventType _currentTieredEvent = TlEventType::None;
    float _timeLeftForBonusPopup = 0;
    // The tasks button carries the same event name that OnWindowBound ties to OpenTasks.
    PlayScreenViewData _state{.TasksButton{EventTasksPressed}};
};
