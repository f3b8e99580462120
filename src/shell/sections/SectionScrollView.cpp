/*
 * Reports drags and slides to the window as events, and slides to the section that its data names.
 * A slide ends with "SCROLL DONE", or with "SCROLL FAILED" if it could not start. PointerDown in
 * the data decides who moves the view: the finger while it is set, the animation afterwards.
 */
#include "shell/sections/SectionScrollView.h"

#include "engine/di/SignalBus.h"
#include "shell/tutorials/ITutorialHolds.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/InteractionMutex.h"
#include "ui/windows/SectionsState.h"

REGISTER_COMPONENT(SectionScrollView);

void SectionScrollView::OnCreated() {
    _rect->ValueChanged.Add(this, [this] { ReportPosition("ON DRAG", _rect->Velocity().X); });
    // A slide reports velocity 0, so its own speed is never taken for a flick.
    _tween->OnRectChang.Add(this, [this] { ReportPosition("ON DRAG", 0); });
    _tween->OnTweenDone.Add(this, [this] { UIViewExtensions::Send(*this, "SCROLL DONE"); });
}

void SectionScrollView::Update() {
    UIView::Update();
    // A finger that rests before it lets go has not flicked.
    if (_rect->IsDragging())
        _lastVelocityX = _rect->Velocity().X;
}

void SectionScrollView::Render() {
    if (State.PointerDown)
        return;
    // Starts from where the view is now, so that a released drag goes on without a jump.
    _tween->Tweens.SetStartValue(_rect->NormalizedPosition().X);
    _tween->Tweens.SetEndValue(static_cast<float>(State.CurrentPosition) / static_cast<float>(State.SectionCount - 1));
    // Content without width cannot slide. The window answers the event with ForceScroll, which
    // leads back here.
    if (std::abs(_rect->Content().SizeDelta().X) < 0.001f)
        return UIViewExtensions::Send(*this, "SCROLL FAILED");
    _tween->Play();
    _signal->Fire<OnSectionScrollBeginSignal>();
}

void SectionScrollView::OnPotentialDrag(const PointerEvent& event) {
    CheckIfLocked();
    _lastVelocityX = 0;
}

void SectionScrollView::OnBeginDrag(const PointerEvent& event) {
    CheckIfLocked();
    // With false, so that a slide caught by the finger does not report "SCROLL DONE".
    _tween->Stop(false);
    UIViewExtensions::Send(*this, "POINTER DOWN");
}

void SectionScrollView::OnEndDrag(const PointerEvent& event) {
    ReportPosition("POINTER UP", _lastVelocityX);
}

void SectionScrollView::CheckIfLocked() {
    // Decided when a touch or drag begins; a lock that comes later does not cut off a drag under
    // way.
    _rect->SetInputEnabled(!_mutex->IsLocked() && !State.BlockScroll && !_tutorial->IsInputBlocked());
}

void SectionScrollView::ReportPosition(std::string_view subtype, float velocity) {
    _lastVelocityX = velocity;
    UIViewExtensions::Send(*this, subtype, PointerUpEventData{velocity, _rect->NormalizedPosition().X});
}
