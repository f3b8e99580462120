#include "competition/achievements/window/AchievementNotificationPopupView.h"

#include "core/threading/AsyncProcessor.h"
#include "engine/animation/Animator.h"
#include "engine/base/Markup.h"
#include "engine/system/TimeSpan.h"
#include "engine/ui/Label.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(AchievementNotificationPopupView);

void AchievementNotificationPopupView::Configure(const Markup& markup) {
    UIView::Configure(markup);
    markup.Read("hide-after", HideAfter);
}

void AchievementNotificationPopupView::DoSetUp(IUIWindow& window) {
    _button->Clicked.Add(this, [this] { SendToWindow(EventClickedOnPopup); });
}

void AchievementNotificationPopupView::OnEnable() {
    UIView::OnEnable();
    _animator->StateEntered.Remove(this);
    _animator->StateEntered.Add(this, &AchievementNotificationPopupView::OnStateEntered);
}

void AchievementNotificationPopupView::OnDisable() {
    _animator->StateEntered.Remove(this);
    // So that the next showing plays again.
    _lastAnim = false;
    _async->CancelCallback(this, &AchievementNotificationPopupView::Hide);
}

void AchievementNotificationPopupView::Render() {
    if (State.ShowNotification != _lastAnim) {
        _async->CancelCallback(this, &AchievementNotificationPopupView::Hide);
        _animator->SetBool("Show", State.ShowNotification);
        _animator->SetTrigger("ReadyTrigger");
        _lastAnim = State.ShowNotification;
        if (State.ShowNotification)
            _async->Delay(TimeSpan::FromSeconds(HideAfter), this, &AchievementNotificationPopupView::Hide);
    }
    _title->SetText(State.Title);
    _subTitle->SetText(State.SubTitle);
    _extraStages->SetActive(State.Stage > 2);
    const Child<SceneObject>* markers[Markers] = {&_stage1, &_stage2, &_stage3, &_stage4, &_stage5};
    for (int index = 0; index < Markers; ++index)
        (*markers[index])->SetActive(index < State.Stage);
}

void AchievementNotificationPopupView::Hide() {
    SendToWindow(EventHide);
}

void AchievementNotificationPopupView::OnStateEntered(const AnimatorStateInfo& state) {
    if (state.IsName(DoneHideState))
        SendToWindow(EventHidingDone);
}

void AchievementNotificationPopupView::SendToWindow(const char* subtype) {
    if (FindWindow())
        UIViewExtensions::Send(*this, subtype, State, "");
}
