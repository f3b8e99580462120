/*
 * Fills an achievement banner with its texts and stage markers, and reports the end of hiding when
 * the animator enters the matching state. That report depends on FollowHiding having attached the
 * listener.
 */
#include "competition/achievements/window/AchievementNotificationPopupView.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "ui/events/ButtonDelegate.h"

REGISTER_COMPONENT(AchievementNotificationPopupView);

AchievementNotificationPopupView::AchievementNotificationPopupView()
    : BannerView({EventClickedOnPopup, EventHide, EventHidingDone}, 5) {}

void AchievementNotificationPopupView::FollowHiding(bool follow) {
    // Removing first keeps a repeated call from attaching the listener twice.
    _animator->StateEntered.Remove(this);
    if (follow)
        _animator->StateEntered.Add(this, &AchievementNotificationPopupView::OnStateEntered);
}

void AchievementNotificationPopupView::RenderContent() {
    _title->SetText(State.Title);
    _subTitle->SetText(State.SubTitle);
    // Shown from stage 3 on, the point at which the service opens two more stages.
    _extraStages->SetActive(State.Stage > 2);
    // The array order is the display order: a stage of 4 lights the first four markers and turns
    // the fifth off.
    const Child<SceneObject>* markers[Markers] = {&_stage1, &_stage2, &_stage3, &_stage4, &_stage5};
    for (int index = 0; index < Markers; ++index)
        (*markers[index])->SetActive(index < State.Stage);
}

void AchievementNotificationPopupView::OnStateEntered(const AnimatorStateInfo& state) {
    // Other animator states arrive here too and are ignored.
    if (state.IsName(DoneHideState))
        HidingDone();
}
