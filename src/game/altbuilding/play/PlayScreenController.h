#pragma once

#include "engine/di/Roles.h"
#include "game/altbuilding/play/PlayScreenWindow.h"
#include "ui/windows/WiredController.h"

class AltTaskService;
class ChapterService;
class InteractionMutex;
class PairtileViewService;
class UiOrchestrator;
struct AltDecorationChangedSignal;

/// The middle section: the current room, with the ways to the next level and to the tasks.
class PlayScreenController final : public WiredController<PlayScreenViewData>, public IInitializable {
public:
    static constexpr const char* EventTasksPressed = "TASKS_BUTTON_PRESSED";

    void Initialize() override;

private:
    UiBlueprintType BlueprintType() const override { return UiBlueprintType::PlayScreen; }
    void OnWindowBound() override;

    void OnPlayLevel();
    void OpenTasks();
    void UpdatePlayButtonView();
    void UpdateTasksBadge();
    void SetLoaderChapter(int chapter);
    void OnChapterChanged(int chapter);
    void OnDecorationChanged(const AltDecorationChangedSignal& signal);

    Inject<ChapterService> _chapterService;
    Inject<AltTaskService> _tasks;
    Inject<PairtileViewService> _levels;
    Inject<InteractionMutex> _mutex;
    Inject<UiOrchestrator> _orchestrator;
    int _currentActiveChapterId = -1;
    PlayScreenViewData _state{.TasksButton{EventTasksPressed}};
};
