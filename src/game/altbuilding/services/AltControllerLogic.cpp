/*
 * Listens to task and chapter signals and answers with stories, tutorials, a window or a change to
 * the token counter. The counter methods touch only the displayed value, so a price can appear as
 * spent before the payment, and the display is reset once the task is completed.
 */
#include "game/altbuilding/services/AltControllerLogic.h"

#include "economy/CurrencyTweens.h"
#include "economy/PlayerCurrencyService.h"
#include "engine/di/SignalBus.h"
#include "game/altbuilding/AltBuildingSignals.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "game/altbuilding/story/StoryService.h"
#include "game/tutorial/AltTutorial.h"
#include "ui/windows/UiOrchestrator.h"

class ChapterCompletedController;

REGISTER_SERVICE(AltControllerLogic);

void AltControllerLogic::Initialize() {
    _signal->Subscribe<TaskCompletedSignal>(this, &AltControllerLogic::SubtaskCompleted);
    _signal->Subscribe<ChapterCompletedSignal>(this, &AltControllerLogic::OnChapterCompleted);
    _signal->Subscribe<TaskCompletingSignal>(this, &AltControllerLogic::OnTaskCompleting);
}

// AltTaskService fires this signal before it pays for the task and marks it done, so code reached
// from here still finds the task unfinished.
void AltControllerLogic::OnTaskCompleting(const TaskCompletingSignal& signal) {
    _storyService->TryQueueStory(signal.Task, TriggerType::Post, false);
    _storyService->TryQueueGroupCompletion(signal.Task, true);
    _storyService->TryQueueChapterEnding(signal.Task);
}

void AltControllerLogic::SubtaskCompleted() {
    _tutorial->TryHandleLookConfirmTutorials();
    CancelFakeBuildTokens();
}

void AltControllerLogic::OnChapterCompleted() {
    // After a story, the check for further popups opens it.
    if (!_storyService->HasStoryQueued())
        _orchestrator->Open<ChapterCompletedController>();
}

bool AltControllerLogic::FakePayForSubtask(const TaskAddress& task) {
    const auto price = _taskService->GetTokenCost(task);
    if (price)
        FakePayForSubtask(*price);
    // A known task with a price of zero also counts as true.
    return price.has_value();
}

void AltControllerLogic::FakePayForSubtask(int64_t price) {
    constexpr CurrencyType token = CurrencyType::BuildToken;
    // With 10 tokens held and a price of 3 the counter runs to 7, while the service still holds
    // 10. CancelFakeBuildTokens ends the difference.
    _currencyTweens->AnimateDisplayValue(token, _currency->GetCount(token) - price);
}

void AltControllerLogic::CancelFakeBuildTokens() {
    _currencyTweens->ResetValues(CurrencyType::BuildToken);
}
