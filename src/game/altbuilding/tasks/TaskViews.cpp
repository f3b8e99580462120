/*
 * Draws one task row and plays its entrance or exit. A press sends the row's data to the
 * controller, and a finished exit hides the row and reports back.
 */
#include "game/altbuilding/tasks/TaskViews.h"

#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/ui/Label.h"
#include "ui/assetviews/UniversalViews.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(SubTaskItemView);
REGISTER_COMPONENT(SubTasksView);

SubTaskItemView::SubTaskItemView() = default;

SceneObject& SubTaskItemView::PayButton() const {
    return _button->Object();
}

void SubTaskItemView::OnCreated() {
    _button->Clicked.Add(this, [this] {
        // The position goes into a copy, so the row's own state stays as the controller set it.
        ViewData pressed = State;
        pressed.Position = _coin->WorldRect().Center();
        UIViewExtensions::Send(*this, EventPressed, pressed);
    });
}

void SubTaskItemView::Render() {
    _icon->SetState({State.IconData});
    _title->SetText(State.Title);
    _description->SetText(State.Description);
    _description->Object().SetActive(!State.Description.empty());
    _price->SetText(State.Price);
    _cleaningJob->SetActive(State.ShowIcoCleaningJob);
    // Disappearing takes precedence: a row with both flags set plays no offer animation.
    if (State.AnimateDisappear)
        _disappearing = Disappear();
    else if (State.AnimateOffer)
        _animator->SetTrigger("Offer");
}

Async<> SubTaskItemView::Disappear() {
    _animator->SetTrigger("Disappear");
    // The wait follows the clip's real length, but the clip must keep this name.
    co_await Delay(_animator->ClipLength("TaskItemDisappear"));
    // Hiding the row would cancel this routine.
    _disappearing = {};
    Object().SetActive(false);
    // TasksController waits for this event to end its animation state and look for new tasks.
    UIViewExtensions::Send(*this, EventAnimationDone);
}
