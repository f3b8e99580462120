#include "game/engagement/banners/MissionNotificationPopupView.h"

#include "core/threading/AsyncProcessor.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(NotificationPopupAnimationState);
REGISTER_COMPONENT(MissionNotificationPopupView);

void NotificationPopupAnimationState::OnCreated() {
    _animator->StateEntered.Add(this, &NotificationPopupAnimationState::OnStateEntered);
}

void NotificationPopupAnimationState::OnStateEntered(const AnimatorStateInfo& state) {
    if (state.IsName(DoneState) && OnAnimationDone)
        OnAnimationDone();
}

void MissionNotificationPopupView::Configure(const Markup& markup) {
    UIView::Configure(markup);
    markup.Read("hide-after", HideAfter);
}

void MissionNotificationPopupView::DoSetUp(IUIWindow& window) {
    _button->Clicked.Add(this, [this] { SendToWindow(EventClicked); });
}

void MissionNotificationPopupView::OnEnable() {
    UIView::OnEnable();
    _animation->OnAnimationDone = WeakCallback(this, &MissionNotificationPopupView::OnAnimationDone);
}

void MissionNotificationPopupView::OnDisable() {
    _lastAnim = false;
    _async->CancelCallback(this, &MissionNotificationPopupView::Hide);
}

void MissionNotificationPopupView::Render() {
    if (State.ShowNotification != _lastAnim) {
        _async->CancelCallback(this, &MissionNotificationPopupView::Hide);
        _animator->SetBool("Show", State.ShowNotification);
        _animator->SetTrigger("ReadyTrigger");
        _lastAnim = State.ShowNotification;
        if (State.ShowNotification)
            _async->Delay(TimeSpan::FromSeconds(HideAfter), this, &MissionNotificationPopupView::Hide);
    }
    _title->SetText(State.Title);
    _subTitle->SetText(State.SubTitle);
}

void MissionNotificationPopupView::Hide() {
    SendToWindow(EventHide);
}

void MissionNotificationPopupView::OnAnimationDone() {
    SendToWindow(EventHidingDone);
}

void MissionNotificationPopupView::SendToWindow(const char* subtype) {
    if (FindWindow())
        UIViewExtensions::Send(*this, subtype, State, "");
}
