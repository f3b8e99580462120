/*
 * Links the section scroll view, the shared SectionsState and the window's data. Drag events come
 * in from the view; a released drag becomes a request to the UiOrchestrator, and CheckIndex copies
 * the resulting index into the data. OnUpdate pushes that data in every frame, while handlers that
 * cannot wait call SetState themselves. The records behind shared pointers are changed in place,
 * so each change to them must be followed by their event.
 */
#include "shell/sections/SectionController.h"

#include "core/math/Rounding.h"
#include "economy/kinds/SpinnerType.h"
#include "engine/scene/SceneObject.h"
#include "shell/SetHudVisibilitySignal.h"
#include "shell/mechanic/MainMechanicService.h"
#include "shell/sections/SwipeService.h"
#include "ui/audio/AudioController.h"
#include "ui/windows/UiOrchestrator.h"
#include "ui/windows/WindowKinds.h"

#include <utility>

REGISTER_SERVICE(SectionController, ISectionScreens);
REGISTER_WINDOW_KIND(Sections, {.Section = true});

UiBlueprintType SectionController::ScreenAtIndex(int index) const {
    switch (index) {
    case SectionIndex::Shop: return UiBlueprintType::Shop;
    case SectionIndex::AltBuilding: return UiBlueprintType::AltBuilding;
    // The one section whose screen is not fixed: the main mechanic service names it at each call.
    case SectionIndex::MainMechanic: return _mainMechanicService->GetBlueprintType();
    case SectionIndex::Teams: return UiBlueprintType::Teams;
    case SectionIndex::Playroom: return UiBlueprintType::Playroom;
    default: return UiBlueprintType::None;
    }
}

void SectionController::OnWindowBound() {
    On("POINTER DOWN", &SectionController::OnPointerDown);
    On("ON DRAG", &SectionController::OnDrag);
    On("POINTER UP", &SectionController::OnPointerUp);
    On("SCROLL DONE", &SectionController::OnScrollDone);
    On("SCROLL FAILED", &SectionController::OnScrollFailed);
    _signal->Subscribe<GoingToSectionSignal>(this, &SectionController::MovingBetweenSections);
    _signal->Subscribe<SpinnerSwitched>(this, &SectionController::OnSpinnerSwitched);
    _signal->Subscribe<SetHudVisibilitySignal>(this, &SectionController::OnHudVisibilityChanged);
    // No section has this index, so the next CheckIndex fills in the position, the count and the
    // focus for the new window.
    _currentIndex = -1;
}

void SectionController::UnbindWindow() {
    // The three signals subscribed to in OnWindowBound are given up here, so that none of them
    // reaches the controller without a window.
    WiredController::UnbindWindow();
    _signal->Unsubscribe<GoingToSectionSignal>(this);
    _signal->Unsubscribe<SpinnerSwitched>(this);
    _signal->Unsubscribe<SetHudVisibilitySignal>(this);
}

void SectionController::OnUpdate() {
    // While a window fills the screen over the sections, what they show rests once it hides them: nobody sees it.
    if (SceneObject* content = Content())
        content->SetResting(_stage->CoveredScreen() && _orchestrator->CoversTheSections());
    // Before the push, so that a new section index goes out in the same frame.
    CheckIndex();
    PushState();
    // Cleared only after the push, so the view sees the mark that OnScrollFailed set, and sees it
    // once.
    _state.SectionScrollViewData.ForceScroll = false;
}

void SectionController::PushState() {
    // As `SetState`, with the window cast once for each window rather than in every frame.
    if (!Window)
        return;
    if (_stateWindow != Window) {
        // The cast is to a reference, so a window that does not take this data throws instead of
        // leaving a null sink.
        _stateSink = &dynamic_cast<ISetState<SectionWindowViewData>&>(*Window);
        _stateWindow = Window;
    }
    _stateSink->SetState(_state);
}

SceneObject* SectionController::Content() {
    // Looked for once for each window: it stays where the template put it.
    SceneObject* window = Window ? &Window->Object() : nullptr;
    SceneObject* content = _content.Get();
    // The remembered object counts only while it is still this window's child of that name. After
    // a change of window its parent differs, and the search runs again.
    if (window && (!content || content->Parent() != window || content->Name() != "Content"))
        _content = content = window->Find("Content");
    return window ? content : nullptr;
}

void SectionController::CheckIndex() {
    if (_currentIndex == _sectionsState->PositionIndex)
        return;
    _currentIndex = _sectionsState->PositionIndex;
    _state.SectionScrollViewData.CurrentPosition = _currentIndex;
    _state.SectionScrollViewData.SectionCount = SectionCount;
    _state.SectionViewData->FocusedIndex = _currentIndex;
    // SectionActivationView ignores a record that it already holds, so setting the fields alone
    // would not reach the sections.
    _state.SectionViewData->UpdateState.Invoke();
}

void SectionController::OnWindowMade(SceneObject& root) {
    // Windows made elsewhere are passed over: only a root that has a SectionView itself leads to a
    // refresh.
    if (root.GetComponent<SectionView>())
        Refresh();
}

void SectionController::Refresh() {
    CheckIndex();
    // Up for this one SetState only. If it stayed up, the push in OnUpdate would refresh all
    // sections in every frame.
    _state.Refresh = true;
    SetState(_state);
    _state.Refresh = false;
}

void SectionController::OnPointerDown() {
    if (_swipeService->SwipeBlocked)
        return;
    _signal->Fire<OnSectionScrollBeginSignal>();
    // Keeps the spin button blocked until OnScrollDone or OnScrollFailed clears it.
    _swipeService->SwipeAnimationInProgress = true;
    // While this is set, the scroll view's Render returns early, so no slide starts under the
    // finger.
    _state.SectionScrollViewData.PointerDown = true;
    // At once, so that the view sees a change even if the drag ends in this frame.
    SetState(_state);
}

void SectionController::OnDrag(const PointerUpEventData& drag) {
    if (_swipeService->SwipeBlocked)
        return;
    // The slide reports its steps as "ON DRAG" too, so the position and the shares follow it as
    // they follow a finger.
    _sectionsState->Position = drag.NormalizedScrollOffset;
    _signal->Fire<OnSectionScrollDragSignal>();
    // Clamped because a drag may go past the ends, and rounded so that tiny moves publish nothing:
    // 0.4121 and 0.4123 both become 0.412, and the second is dropped.
    const double scroll = RoundHalfEven(Clamp01(drag.NormalizedScrollOffset), 3);
    if (std::abs(_previousScroll - scroll) > 0.0001)
        PublishShares(_previousScroll = scroll);
}

void SectionController::PublishShares(double scroll) {
    constexpr double LowerBound = 0, UpperBound = 5;
    const double share = (scroll - LowerBound) / (UpperBound - LowerBound);
    const SectionScrollState shares{.Village = 1 - share, .Spinner = share};
    // Listeners should read the shares that the signal carries, since SectionsState still holds
    // the previous ones at this point.
    _signal->Fire(shares);
    _state.SizeAdjuster->Dirtied.Invoke();
    _sectionsState->ScrollState = shares;
    // Bit 0 stands for the village and bit 1 for the spinner, as SectionView tests them by its
    // index: shares of 1 and 0 give 1, two positive shares give 3.
    _state.SectionViewData->Active = (shares.Village > 0 ? 1 : 0) | (shares.Spinner > 0 ? 2 : 0);
    _state.SectionViewData->UpdateState.Invoke();
}

void SectionController::OnPointerUp(const PointerUpEventData& drag) {
    if (_swipeService->SwipeBlocked) {
        // A swipe begun before the sections were blocked goes back to where it began, and its end is reported so.
        if (std::exchange(_state.SectionScrollViewData.PointerDown, false)) {
            // The lowered PointerDown makes the data differ, so the view renders and slides to the
            // section in CurrentPosition.
            CheckIndex();
            SetState(_state);
        }
        return;
    }
    // The values of Side are index steps: from section 1, Left leads to 0, Same to 1 and Right to
    // 2.
    const int index = _sectionsState->PositionIndex + static_cast<int>(WhichSide(drag));
    // This changes the data even when the section stays the same, which is what slides a short
    // drag back to rest.
    _state.SectionScrollViewData.PointerDown = false;
    // The clamp keeps a swipe past either end on the last section there: Left from Shop stays on
    // Shop.
    _orchestrator->GoToSection(std::clamp<int>(index, SectionIndex::Shop, SectionIndex::Playroom),
                               SectionChangeType::Swipe, BlueprintType());
    // Takes over an index that GoToSection has already changed, so that the slide can start
    // without waiting for the next update.
    CheckIndex();
    SetState(_state);
}

SectionController::Side SectionController::WhichSide(const PointerUpEventData& drag) const {
    constexpr float FlickSpeed = 130, DeadZone = 0.25f;
    // A flick decides alone, however short the way. The velocity is the content's, so -150 means
    // that the content moves left and the section on the right comes in.
    if (std::abs(drag.Velocity) > FlickSpeed)
        return drag.Velocity < 0 ? Side::Right : Side::Left;
    const float rest = GetHorizontalNormalizedPosition(_sectionsState->PositionIndex);
    // Without a flick the distance from the rest position decides. From section 0, at rest at 0,
    // an offset of 0.3 gives Right and 0.1 gives Same.
    if (drag.NormalizedScrollOffset >= rest + DeadZone)
        return Side::Right;
    return drag.NormalizedScrollOffset > rest - DeadZone ? Side::Same : Side::Left;
}

void SectionController::OnScrollDone() {
    _audioController->PlaySound("SwitchScenes");
    // The count of -1 marks the end of a move. MovingBetweenSections lets it through and takes
    // GoingToSection back.
    _signal->Fire(GoingToSectionSignal{false, -1});
    _signal->Fire<OnSectionScrollDoneSignal>();
    _swipeService->SwipeAnimationInProgress = false;
    // Taken first, because it may ask for another section with a callback of its own.
    if (const auto finished = std::exchange(_sectionsState->FinishedScrolling, {}))
        finished();
}

void SectionController::OnScrollFailed() {
    // The next push carries this to the view, which then tries the slide again.
    _state.SectionScrollViewData.ForceScroll = true;
    _swipeService->SwipeAnimationInProgress = false;
}

void SectionController::MovingBetweenSections(const GoingToSectionSignal& signal) {
    // Counts of 0 and 1 are ignored. A jump of 2 or more passes and makes every section count as
    // active while it lasts; -1 passes to end that.
    if (signal.SectionsMoved <= 1 && signal.SectionsMoved != -1)
        return;
    _state.SectionViewData->GoingToSection = signal.InProgress;
    _state.SectionViewData->UpdateState.Invoke();
}

void SectionController::OnSpinnerSwitched(const SpinnerSwitched& signal) {
    // SwipeBlocked stops the handlers here at once. BlockScroll goes to the view with the next
    // push and turns its input off when the next touch begins.
    _swipeService->SwipeBlocked = signal.SpinnerType == SpinnerType::Pyramid;
    _state.SectionScrollViewData.BlockScroll = _swipeService->SwipeBlocked;
}

void SectionController::OnHudVisibilityChanged(const SetHudVisibilitySignal& signal) {
    _state.HudCanvasData->CanvasDisabled = !signal.State.Shows(SetHudVisibilitySignal::Hud);
    // The canvas record is shared and keeps its address, so the event has to announce the change.
    _state.HudCanvasData->Dirtied.Invoke();
}
