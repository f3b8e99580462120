/*
 * Fills the mission banner's texts and reports when its hiding animation has ended, which it
 * learns from the animator entering "DoneHide".
 */
#include "game/engagement/banners/MissionNotificationPopupView.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "ui/events/ButtonDelegate.h"

REGISTER_COMPONENT(NotificationPopupAnimationState);
REGISTER_COMPONENT(MissionNotificationPopupView);

void NotificationPopupAnimationState::OnCreated() {
    _animator->StateEntered.Add(this, &NotificationPopupAnimationState::OnStateEntered);
}

void NotificationPopupAnimationState::OnStateEntered(const AnimatorStateInfo& state) {
    // Other states are ignored. The callback is checked too, because calling an empty
    // std::function throws, and it stays empty until FollowHiding has run with true.
    if (state.IsName(DoneState) && OnAnimationDone)
        OnAnimationDone();
}

MissionNotificationPopupView::MissionNotificationPopupView()
    : BannerView({EventClicked, EventHide, EventHidingDone}, 5) {}

void MissionNotificationPopupView::FollowHiding(bool follow) {
    // The callback is weak, and handed over again on each enabling.
    if (follow)
        _animation->OnAnimationDone = WeakCallback(this, &MissionNotificationPopupView::HidingDone);
}

void MissionNotificationPopupView::RenderContent() {
    _title->SetText(State.Title);
    _subTitle->SetText(State.SubTitle);
}
