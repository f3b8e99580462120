/*
 * Turns raw touches and positions into signals, window events, opened links and visibility
 * reports. A swipe is measured from finger down to finger up and judged once, on release. The
 * clickout and visibility views instead look anew at every update, and the raycast filter merely
 * answers when asked.
 */
#include "ui/widgets/TouchViews.h"

#include "engine/base/Markup.h"
#include "engine/di/SignalBus.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "platform/browser/IBrowser.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(SwipeView);
REGISTER_COMPONENT(ClickoutView);
REGISTER_COMPONENT(OpenHyperLink);
REGISTER_COMPONENT(RaycastFilterView);
REGISTER_COMPONENT(GraphicStub);
REGISTER_COMPONENT(VisibleView);

void SwipeView::Configure(const Markup& markup) {
    markup.Read("horizontal", Horizontal);
    markup.Read("vertical", Vertical);
    markup.Read("signal", SignalCallback);
    markup.Read("min-distance", _minDistanceForSwipe);
}

void SwipeView::DetectSwipe(Vec2 movement) {
    const Vec2 distance{std::abs(movement.X), std::abs(movement.Y)};
    // The longer axis must exceed the limit: with 20, a move of exactly 20 is ignored.
    if (std::max(distance.X, distance.Y) <= _minDistanceForSwipe)
        return;
    // A tie counts as horizontal. A mainly vertical move with Vertical off sends nothing, even if
    // Horizontal is on.
    if (distance.Y > distance.X) {
        if (Vertical)
            SendSwipe(movement.Y < 0 ? SwipeDirection::Up : SwipeDirection::Down);
    } else if (Horizontal) {
        // A finger going from X 100 to 60 moves by -40, which gives Right.
        SendSwipe(movement.X < 0 ? SwipeDirection::Right : SwipeDirection::Left);
    }
}

void SwipeView::SendSwipe(SwipeDirection direction) {
    if (!SignalCallback.empty())
        _signalBus->Fire(SwipeSignal{SignalCallback, direction});
}

void ClickoutView::Update() {
    const Touch* touch = _input->FirstTouch();
    if (touch && touch->Phase == TouchPhase::Began && !Object().ContainsPoint(touch->Position))
        UIViewExtensions::Send(*this, EventClickout, {}, "");
}

void OpenHyperLink::OnCreated() {
    _textRichLabel->SetRaycastTarget(true);
}

void OpenHyperLink::OnPointerClick(const PointerEvent& event) {
    if (const auto address = _textRichLabel->LinkAt(event.Position))
        _browser->OpenURL(*address);
}

bool RaycastFilterView::IsRaycastLocationValid(Vec2 screenPoint) const {
    // True means that the blocker takes the touch. It is false only when the view is active, its
    // state enabled, a hole exists and the point lies inside it.
    return !IsActiveAndEnabled() || !_transform || !State.Enabled || !_transform->ContainsPoint(screenPoint);
}

void VisibleView::Update() {
    if (!BoundRect)
        return;
    const bool visible = BoundRect->WorldRect().Overlaps(Object().WorldRect());
    // The flag starts false, so an object that does not overlap at first reports nothing until it
    // does.
    if (std::exchange(_visible, visible) != visible)
        VisibleState.Invoke(visible);
}
