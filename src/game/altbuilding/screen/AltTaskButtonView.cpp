/*
 * Sends EventTasksButtonClick with the current State when the button is clicked, and hands the
 * nested notification data to its own view each time a state is set.
 */
#include "game/altbuilding/screen/AltTaskButtonView.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(AltTaskButtonView);

AltTaskButtonView::AltTaskButtonView() = default;

void AltTaskButtonView::OnCreated() {
    _button->Clicked.Add(this, [this] { UIViewExtensions::Send(*this, EventTasksButtonClick, State); });
}

void AltTaskButtonView::SetState(const std::shared_ptr<ViewData>& state) {
    RefreshUIView::SetState(state);
    // Without a state there is no notification data to hand on.
    if (State)
        _notificationView->SetState(State->NotificationViewData);
}

void AltTaskButtonView::Render() {
    _animator->SetBool("Animate", State->Animate);
}
