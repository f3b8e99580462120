/*
 * Turns view data into sprites, texts and animator flags for one field of the tree and for the
 * buttons around it. TolProgressView is the hub: its Render splits one field's state among the
 * smaller views. Presses go the other way, from the button subscribed in DoSetUp out as a named
 * event that the screen's controller handles.
 */
#include "treeoflife/screen/TolScreenViews.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/events/ButtonDelegate.h"
#include "ui/events/UIViewExtensions.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(TolCollectorView);
REGISTER_COMPONENT(TolResourceView);
REGISTER_COMPONENT(TolCollectorTimeView);
REGISTER_COMPONENT(TolCarAnimationView);
REGISTER_COMPONENT(TolProgressView);
REGISTER_COMPONENT(TolProgressGroupView);
REGISTER_COMPONENT(TolClosedView);
REGISTER_COMPONENT(TolRefreshButtonView);
REGISTER_COMPONENT(TolManageCarsButton);
REGISTER_COMPONENT(TolTradeGoodsButton);
REGISTER_COMPONENT(TolSpecialDealButtonView);

void TolCollectorView::Render() {
    _carAmount->SetText(std::to_string(State.CarAmount));
    // With no image the icon keeps its last sprite.
    if (State.Image)
        _carIcon->SetSprite(State.Image);
    _picture->SetState({.User = State.User, .Disabled = State.User == nullptr});
}

void TolResourceView::Render() {
    if (State.Image)
        _image->SetSprite(State.Image);
}

void TolCollectorTimeView::Render() {
    _time->SetText(State.TimeLeft);
}

void TolCarAnimationView::OnSettingState(const ViewData& oldState, const ViewData& newState) {
    // The first state may have Driving false, the same as the default old state, so a comparison
    // alone would never pass it to the animator; _driveSet forces that first call.
    if (oldState.Driving != newState.Driving || !_driveSet)
        _animator->SetBool(AnimDriving, newState.Driving);
    _driveSet = true;
}

void TolCarAnimationView::Render() {
    _booster->SetActive(State.Boosted);
}

void TolProgressView::DoSetUp(IUIWindow& window) {
    // The lambda reads State when it runs, not at set-up, so the payload carries the Index the
    // field has at that moment.
    UIViewExtensions::TrySubscribe(_button.Get(), EventResourcePressed, [this] { return std::any(State); });
}

void TolProgressView::Render() {
    // Keeps the bar and the text within range: 130 counts as 100. Rounding down makes 99.7 fill
    // 0.997 of the bar but read 99%, so 100% appears only when the field is full.
    const float progress = std::clamp(State.Progress, 0.0f, 100.0f);
    _fill->SetFillAmount(progress / 100);
    _percent->SetText(Format("{}%", static_cast<int>(std::floor(progress))));
    _ownerPanel->SetActive(!State.Collector.Disabled);
    _time->SetState(State.TimeData);
    _collector->SetState(State.Collector);
    _resource->SetState(State.Resource);
    _carAnimation->SetState(State.CarAnimationData);
    _wholeObject->SetState(State.WholeObjectData);
    _price->SetState(State.Price);
    _finishNow->SetState(State.FinishNowData);
}

void TolClosedView::Render() {
    _text->SetText(State.Text);
    _header->SetText(State.TextHeader);
}

void TolRefreshButtonView::DoSetUp(IUIWindow& window) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventButtonPressed);
}

void TolRefreshButtonView::Render() {
    // The animator is touched only on a change; _animating starts false, so a first state without
    // animation makes no call.
    if (State.Animate == _animating)
        return;
    _animating = State.Animate;
    // The animator is an optional child and may be absent.
    if (_animator)
        _animator->SetBool(ANIMATE_CONST, _animating);
}

void TolManageCarsButton::DoSetUp(IUIWindow& window) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventButtonPressed);
}

void TolManageCarsButton::OnSettingState(const ViewData&, const ViewData& newState) {
    // The badge is fed here, from the incoming state, because this class's Render is empty.
    _badge->SetState(newState.NotificationData);
}

void TolTradeGoodsButton::DoSetUp(IUIWindow& window) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventButtonPressed);
}

void TolTradeGoodsButton::Render() {
    _badge->SetState(State.NotificationData);
}

void TolSpecialDealButtonView::DoSetUp(IUIWindow& window) {
    UIViewExtensions::TrySubscribe(_button.Get(), EventButtonPressed);
}

void TolSpecialDealButtonView::Render() {
    _timeLeft->SetText(State.TimeLeft);
}
