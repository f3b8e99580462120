#include "game/altbuilding/play/PlayScreenController.h"

#include "economy/CurrencySignals.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "game/altbuilding/services/ChapterService.h"
#include "game/match/PairtileService.h"
#include "game/match/PairtileViewService.h"
#include "game/match/signals/LevelFlowSignals.h"
#include "shell/sections/SectionsState.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/ScreenSignals.h"
#include "ui/windows/UiOrchestrator.h"

class PairtileLevelController;

REGISTER_SERVICE(PlayScreenController);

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
