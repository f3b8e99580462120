// The part of `AltBuildingController` that starts tasks from the decorations' buttons, and lets the player choose.

#include "core/threading/AsyncProcessor.h"
#include "data/Library.h"
#include "engine/base/Log.h"
#include "game/altbuilding/model/ModelSceneService.h"
#include "game/altbuilding/screen/AltBuildingController.h"
#include "game/altbuilding/services/AltControllerLogic.h"
#include "game/altbuilding/services/AltTaskService.h"
#include "game/altbuilding/story/StoryService.h"
#include "game/popups/GamePopups.h"
#include "game/tutorial/AltTutorial.h"
#include "shell/alerts/AlertController.h"
#include "shell/events/IEventQueries.h"
#include "shell/popups/InfoMsngrService.h"
#include "ui/localization/Localization.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"
#include "ui/windows/UiOrchestrator.h"

class BeatLevelsHypeController;

namespace {

/// How long the chooser may hold the lock, in seconds.
constexpr float UntilAnswered = 1u << 31;

} // namespace

void AltBuildingController::SetButtonStates() {
    if (!_initialized)
        return;
    UpdateDecorButtons(*_locationViewData);
    UpdateDecorButtons(*_characterViewData);
    UpdateTabNotifications();
}

// A button without a task config keeps the state it had. The group is announced once, after all
// its buttons have been set.
void AltBuildingController::UpdateDecorButtons(AltDecorViewGroupData& group) const {
    const auto next = _altTaskService->TryGetNextTaskConfig();
    for (AltDecorButtonViewData& button : group.ButtonViewDatas)
        if (const auto config = _altTaskService->GetTaskConfig(button.Address))
            button.ButtonState = GetDecorButtonState(*config, next.get());
    group.Dirtied.Invoke();
}

// The order of the tests decides. The next task wins over everything else, and a completed one is
// Built unless it was cleaning, which leaves nothing to press. After that, a task that cannot be
// bought shows no button, and one that can is Available only if it is offered and its requirement
// is met.
DecorButtonState AltBuildingController::GetDecorButtonState(const AltTaskConfig& config,
                                                            const AltTaskConfig* next) const {
    using enum DecorButtonState;
    if (next && next->Address == config.Address)
        return Next;
    if (_altTaskService->IsSubTaskComplete(config.Address))
        return config.Type == TaskType::Clean ? None : Built;
    const auto task = _altTaskService->GetTask(config.Address);
    if (!task || !_altTaskService->IsTaskPurchasable(config.Address))
        return None;
    return task->Status == TaskStatus::Offered && _altTaskService->IsTaskRequirementMet(config.Address) ? Available
                                                                                                        : NotAvailable;
}

void AltBuildingController::OnExistingDecorationPressed(const AltDecorButtonViewData& button) {
    // Presses are dropped while a decoration is being animated, so no task or chooser starts in
    // the middle of it.
    if (_decorAnimationIsPlaying)
        return;
    switch (button.ButtonState) {
    case DecorButtonState::NotAvailable: return OnExistingDecorationCantPress(button);
    case DecorButtonState::Available: return TryStartTask(button.Address);
    case DecorButtonState::Next: return _orchestrator->Open<BeatLevelsHypeController>();
    case DecorButtonState::Built:
        // Only accept or cancel gives the lock back, and both are on this section: a tap that lands as the sections
        // slide away to another one reopens nothing, or the chooser would hold the screen from off it.
        if (_sectionsState->PositionIndex != SectionIndex::AltBuilding)
            return;
        // The lock is taken only if the chooser really opened; without one there would be no
        // button to give it back.
        if (OpenDecorSelection(button.Address)) {
            _signal->Fire(HideUiSignal{.Hide = true});
            _mutex->Acquire("Existing-Decoration-Pressed", UntilAnswered);
        }
        return;
    case DecorButtonState::None: return;
    }
}

// The most specific reason is given first: earlier tasks still to do, then a required task by
// name, then a general message.
void AltBuildingController::OnExistingDecorationCantPress(const AltDecorButtonViewData& button) {
    const auto task = _altTaskService->GetTask(button.Address);
    if (task && task->Status == TaskStatus::None)
        _alertController->ShowAlert(Localize("MakePreviousTasks"), AlertType::Warning);
    else if (const auto required = _altTaskService->TryGetRequirementTaskName(button.Address))
        _alertController->ShowAlert(Localize("MakeRequiredTask", Localize(*required)), AlertType::Warning);
    else
        _alertController->ShowAlert(Localize("TaskNotAvailable"), AlertType::Error);
}

void AltBuildingController::TryStartTask(TaskAddress task) {
    const AltTaskCompletion completion = _altTaskService->CanCompleteTask(task);
    // Too little currency is something the player can act on, so it gets an alert that names the
    // first missing currency. Any other refusal only goes to the log.
    if (completion.State == AltTaskCompletion::Error::NotEnoughCurrency)
        return _alertController->ShowAlert(
            Localize("NotEnoughCurrencyToComplete", ToString(completion.MissingFunds.at(0).Type)), AlertType::Error);
    if (!completion)
        return Log::Error("TasksController::CanCompleteSubtask:Something is wrong with subtask {} err={}",
                          task.ToString(), ToString(completion.State));
    _tutorial->TryHandleDoTaskTutorials();
    // The task is not started here but in the callback handed over with the story that belongs
    // before it. The address is captured by value because the callback may outlive this call.
    _storyService->TryQueueStory(task, TriggerType::Pre, true,
                                 WeakCallback(this, [this, task] { _altTaskService->StartTask(task); }));
}

void AltBuildingController::OnSubTaskStarted(const TaskStartedSignal& signal) {
    constexpr float FallbackSeconds = 30;
    const auto config = _altTaskService->GetTaskConfig(signal.Address);
    if (!config)
        return;
    if (_sectionsState->PositionIndex != SectionIndex::AltBuilding) {
        // Holds back UpdateDecoration, which waits for this flag to clear before it plays
        // anything.
        _arrivingForTask = true;
        _orchestrator->GoToSection(SectionIndex::AltBuilding);
    }
    const bool dressing = signal.Address.LocationAddress.Location == LocationNumber::Character;
    SwitchTab(dressing ? AltBuildingTab::Character : AltBuildingTab::Location, false);
    _signal->Fire(HideUiSignal{.Hide = true});
    // A player who is still choosing is not stuck, and must not be able to start a second task meanwhile.
    _mutex->Acquire("SubTask-Started", FallbackSeconds, WeakCallback(this, [this] {
                        if (IsDecorationChooserOpen())
                            _mutex->Acquire("SubTask-Started", UntilAnswered);
                    }));
    // If a choice is offered but the chooser cannot open, control goes straight back, or the
    // player would sit behind the lock until it ran out. A task without a choice opens nothing and
    // keeps the lock.
    if (config->DecorSetup.OffersChoice() && !OpenDecorSelection(signal.Address))
        ReturnToPlayer();
}

// Returns false before any state has been touched, so a caller has only its own steps to undo. The
// first slot's decoration stands for the whole task.
bool AltBuildingController::OpenDecorSelection(const TaskAddress& task) {
    const auto options = _chapterService->GetSubtaskDecoration(task);
    const auto slots = _chapterService->GetDecorAddress(task);
    const auto shown = slots.empty() ? std::vector<DecorViewSetting>() : _chapterService->GetDecorViewSetting(slots[0]);
    if (options.empty() || shown.empty())
        return false;

    _decorSelection = task;
    // The starting decoration is kept apart from the selected one, so that canceling can bring it
    // back.
    _startingDecoration = _selectedDecoration = shown.front().Data.DecorationID;
    _decorationChanged = _selectedDecor = false;
    ZoomDecoration(ZoomType::ZoomIn, task);

    DecorationChooserViewData& chooser = *_state.DecorationChooser;
    chooser.DecorationItems.clear();
    chooser.AcceptButtonData.Disabled = true;
    // Canceling is offered only when redecorating; a task that is not complete yet has to be
    // answered with a choice.
    chooser.CancelButtonData.Disabled = !_altTaskService->IsSubTaskComplete(task);
    for (const std::vector<DecorViewSetting>& option : options) {
        const DecorViewSetting& first = option.front();
        // Numbers count from the first option's ID: with IDs 41, 42 and 43, the option with ID 43
        // gets number 3.
        const int number = first.Data.DecorationID - options.front().front().Data.DecorationID + 1;
        auto& item = *chooser.DecorationItems.emplace_back(std::make_shared<DecorationChooserItemViewData>());
        item.DecorationAddress = {first.ShopIconBase, false, number};
        item.ViewSettings = option;
        item.Title = ChapterService::GetDecorName(first.ShopIconBase, number);
        item.Selected = first.Data.DecorationID == _startingDecoration;
        // One selected item is enough to enable accepting: with only the second of three selected,
        // Disabled goes from true to true, false, false. If none matches the decoration now shown,
        // it stays disabled until the player picks one.
        chooser.AcceptButtonData.Disabled &= !item.Selected;
    }
    ShowChooser(true);
    return true;
}

void AltBuildingController::OnDecorationChoicePressed(const std::shared_ptr<DecorationChooserItemViewData>& item) {
    if (!_decorSelection)
        return;
    const TaskAddress task = *_decorSelection;
    const auto config = _altTaskService->GetTaskConfig(task);
    // The exchange stands last so that the mark is set only if the other tests pass. It lets the
    // toggle below run once per opened chooser; a second run would undo the first.
    if (config && !_altTaskService->IsSubTaskComplete(task) && !std::exchange(_selectedDecor, true)) {
        _characterViewData->AnimatorParams = _characterViewData->AnimatorParams ^ config->AnimatorParam;
        _modelSceneService->UpdateParameters();
    }
    const int option = item->ViewSettings.front().Data.DecorationID;
    // Once true it stays true: going from option 1 to 2 and back to 1 still counts as a change, so
    // canceling then restores the starting decoration explicitly.
    _decorationChanged |= std::exchange(_selectedDecoration, option) != option;

    for (const auto& other : _state.DecorationChooser->DecorationItems) {
        other->Selected = other == item;
        other->Dirtied.Invoke();
    }
    _state.DecorationChooser->AcceptButtonData.Disabled = false;
    _state.DecorationChooser->Dirtied.Invoke();
    // This only previews the option. OnDecorationAcceptPressed makes it last, and
    // OnDecorationCancelPressed previews the starting decoration again.
    _chapterService->ChangeDecoration(task, option, /*preview*/ true, /*canceled*/ false, /*withoutAnim*/ true);
    _tutorial->TryHandleChooseTutorials();
}

// Taking the selection also clears it, so a second press on accept or cancel finds none and its
// handler returns early. For the figure, the preview flag is dropped as well.
std::optional<TaskAddress> AltBuildingController::TakeDecorSelection() {
    if (!_decorSelection)
        Log::Error("Should not be happening!");
    else if (_decorSelection->LocationAddress.Location == LocationNumber::Character)
        _characterViewData->AnimatorParams = _characterViewData->AnimatorParams & ~AnimatorParams::Preview;
    return std::exchange(_decorSelection, {});
}

void AltBuildingController::OnDecorationAcceptPressed() {
    const auto task = TakeDecorSelection();
    if (!task)
        return;
    // Asked before the task is completed, and the same answer is used below, since asking again
    // afterwards would give a different one.
    const AltTaskCompletion completion = _altTaskService->CanCompleteTask(*task);
    if (completion)
        _altTaskService->TryCompleteTask(*task);
    // A task that was complete already is changed only if the player touched the choice. Otherwise
    // the starting decoration is put back as a canceled preview, and because no animation follows
    // to do it, the next action is checked for here.
    if (completion || (completion.State == AltTaskCompletion::Error::AlreadyCompleted && _decorationChanged)) {
        _chapterService->ChangeDecoration(*task, _selectedDecoration);
    } else {
        _chapterService->ChangeDecoration(*task, _startingDecoration, true, /*canceled*/ true, true);
        CheckIfActionAfterAnimation();
    }
    ShowChooser(false);

    _async->Delay(TimeSpan::FromSeconds(.5), this, [this, task = *task] {
        // A quick player has opened the next decoration already.
        if (IsDecorationChooserOpen())
            return;
        ZoomDecoration(ZoomType::ZoomOut, task);
        // If an animation is still playing, its own end goes through CheckIfActionAfterAnimation
        // and hands control back from there.
        if (!_decorAnimationIsPlaying && CanUnlockMutex())
            ReturnToPlayer();
    });
}

void AltBuildingController::OnDecorationCancelPressed() {
    const auto task = TakeDecorSelection();
    if (!task)
        return;
    if (task->LocationAddress.Location == LocationNumber::Character)
        _modelSceneService->ResetIdle(SelectedTab(), CharacterIdleType::IdleOnly);
    // After a change, the canceled preview restores the decoration. Without one there is nothing
    // to restore, and only the task's trigger is reset.
    if (_decorationChanged)
        _chapterService->ChangeDecoration(*task, _startingDecoration, true, /*canceled*/ true, true);
    else
        _modelSceneService->ResetTrigger("task_" + task->Task.Value());
    ShowChooser(false);
    ZoomDecoration(ZoomType::ZoomOut, *task);
    _altControllerLogic->CancelFakeBuildTokens();
    _signal->Fire(HideUiSignal{});
    // Gives back the lock taken when the chooser was opened from an existing decoration.
    _mutex->Release();
}

void AltBuildingController::ShowChooser(bool shown) {
    // Compared before SetShown, which changes what is being compared. The signal then goes out
    // only when the chooser opens or closes, not when an open one is filled anew.
    const bool changes = shown != IsDecorationChooserOpen();
    _state.DecorationChooser->SetShown(shown);
    if (changes)
        _signal->Fire(DecorationChooserStateChangedSignal{shown});
}

void AltBuildingController::ZoomDecoration(ZoomType type, const TaskAddress& task) {
    const auto row = _data->Get<AltTaskDecorZoomIn, TaskAddress>(task);
    AltBuildingZoomViewData& zoom = *_state.ZoomData;
    zoom.Type = type;
    zoom.Address = task;
    // Without a row the whole scene is shown, even if the last decoration's zoom has not been undone yet.
    zoom.CanZoom = true;
    zoom.ZoomIn = row ? *row : AltTaskDecorZoomIn{.Config = {.ZoomOffset = 1}};
    zoom.Scene =
        task.LocationAddress.Location == LocationNumber::Character ? ZoomScene::Character : ZoomScene::Location;
    // Announced last, so that listeners see the type, the address and the scene of the same zoom
    // together.
    zoom.Dirtied.Invoke();
}

// Runs what is due, one thing at a time: the buttons are refreshed, then bonus rewards come before
// a queued story, and the player gets control back only if neither is waiting and the lock may be
// opened.
void AltBuildingController::CheckIfActionAfterAnimation() {
    SetButtonStates();
    if (TryShowBonusRewards())
        return;
    if (_storyService->HasStoryQueued())
        _storyService->TryDequeueStory();
    else if (CanUnlockMutex())
        ReturnToPlayer();
}

bool AltBuildingController::TryShowBonusRewards() {
    const bool opened = _gamePopups->TryShowUnclaimedTaskBonusRewards();
    // The popup needs the player's answer, so the lock must not outlast its opening.
    if (opened)
        ReturnToPlayer();
    return opened;
}

void AltBuildingController::ReturnToPlayer() {
    _signal->Fire(HideUiSignal{.Hide = false, .Everything = true});
    // The lock is released in this frame, but the badge animation waits for the next one and is
    // left out if the reward popup is open by then.
    _async->DelayToNextFrame(this, [this] {
        if (!_orchestrator->IsControllerOpen(UiBlueprintType::TaskBonusRewardClaim))
            _events->TryTravelMasterBadgeAnim();
    });
    _mutex->Release();
}
