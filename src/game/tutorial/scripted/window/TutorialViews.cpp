/*
 * Renders the parts of the scripted tutorial's overlay from their records. Most views simply copy
 * State into their children, and the placed ones also run Place and Sort. The pointer is the
 * exception, as it keeps state between renders: a pending wait in _pendingShow and a subscription
 * noted in _hearsSpins. Both end in OnDisable.
 */
#include "game/tutorial/scripted/window/TutorialViews.h"

#include "engine/async/Wait.h"
#include "engine/di/SignalBus.h"

struct SpinSignal;

REGISTER_COMPONENT(TutorialPopupView);
REGISTER_COMPONENT(TutorialTolPopupView);
REGISTER_COMPONENT(TutorialWelcomeView);
REGISTER_COMPONENT(TutorialAutospinView);
REGISTER_COMPONENT(TutorialGrayView);
REGISTER_COMPONENT(TutorialPointerView);
REGISTER_COMPONENT(TutorialHighlightView);
REGISTER_COMPONENT(TutorialArrowView);

namespace {

// The order is written only together with the override; without it the canvas keeps its old
// number.
void Sort(Canvas& canvas, bool overrides, int order) {
    canvas.SetOverrideSorting(overrides);
    if (overrides)
        canvas.SetSortingOrder(order);
}

} // namespace

void TutorialTolPopupView::Render() {
    _text->SetText(State.Text);
    Button->Object().SetActive(State.Button);
    SceneObject& popup = Object();
    // The template's own position is remembered before the first move, because the last line
    // overwrites it and a later record without Bottom needs it back.
    if (!_top)
        _top = popup.AnchoredPosition();
    // Over a window the popup would hide its ribbon and close button, so the script may send it to the bottom.
    const bool low = State.Bottom.has_value();
    // Anchors and pivot move to the same edge, so the offset is measured from there. A Bottom of
    // 40 puts the popup's lower edge 40 units above the parent's.
    popup.SetAnchors({0.5f, low ? 0.f : 1.f}, {0.5f, low ? 0.f : 1.f});
    popup.SetPivot({0.5f, low ? 0.f : 1.f});
    popup.SetAnchoredPosition(low ? Vec2{0, *State.Bottom} : *_top);
}

void TutorialPopupView::Render() {
    // Everything optional is switched off first, then turned on again as the record asks. Text and
    // button are independent: an empty title hides the popup body, yet the button can still show.
    _popup->SetActive(false);
    Button->Object().SetActive(false);
    _maxIconObject->SetActive(State.IconActive);
    _background->SetEnabled(false);
    _background->SetRaycastTarget(false);
    if (!State.Title.empty()) {
        _text->SetText(State.Title);
        if (State.HasPosition)
            _unitPositioner->UpdateRect(*_scaler, State.Position);
        _popup->SetActive(true);
    }
    if (State.Button) {
        _background->SetEnabled(true);
        _background->SetRaycastTarget(true);
        Button->Object().SetActive(true);
    }
}

void TutorialWelcomeView::Render() {
    _text->SetText(State.Title);
    _subText->SetText(State.SubTitle);
}

void TutorialAutospinView::Render() {
    _text->SetText(State.Title);
    _subtext->SetText(State.SubTitle);
    _spinnerAutospin->SetActive(State.MechanicType == MechanicType::Spinner);
    _dealerAutodeal->SetActive(State.MechanicType == MechanicType::Cards);
    Button->Object().SetActive(State.Button);
    // The background catches touches only when there is a button to dismiss the dialog with.
    _background->SetRaycastTarget(State.Button);
}

void TutorialGrayView::Render() {
    _spinner->SetActive(State.HighlightSpinner);
    _blockInput->SetActive(State.InputBlock);
    Sort(*_canvas, State.OverrideSorting, State.Order);
}

void TutorialPointerView::Render() {
    // Cancelling the earlier wait first keeps an old timer from showing the hand in the middle of
    // the new one.
    HidePointer();
    _pointer->SetRotation(State.Position.Rotation);
    Place();
    // A hand for the spin button waits now and again after each spin, and any other hand without a
    // button waits once. A button with another callback gets no wait: with a Time of 3 its hand
    // still shows at once.
    if (State.Button && State.ButtonCallback == "SpinSignal" && State.Time > 0) {
        // The exchange keeps repeated renders from subscribing twice.
        if (!std::exchange(_hearsSpins, true))
            _signal->Subscribe<SpinSignal>(this, &TutorialPointerView::Spin);
        Spin();
    } else if (!State.Button && State.Time > 0) {
        _pendingShow = ShowPointerAfter(State.Time);
    } else {
        ShowPointer();
    }
}

// The hand goes while the reels turn, and comes back a while after.
void TutorialPointerView::Spin() {
    HidePointer();
    if (State.Time > 0) {
        _pendingShow = ShowPointerAfter(State.Time);
    }
}

Async<> TutorialPointerView::ShowPointerAfter(float seconds) {
    co_await Delay(seconds);
    ShowPointer();
}

void TutorialPointerView::ShowPointer() {
    if (!IsEnabled())
        return;
    _pointerImage->Object().SetActive(true);
    Sort(*_canvas, State.OverrideSorting, State.Order);
    _animator->SetEnabled(true);
    if (!State.Animation.empty())
        _animator->SetTrigger(State.Animation);
}

void TutorialPointerView::HidePointer() {
    _pendingShow.Cancel();
    _pointerImage->Object().SetActive(false);
    _animator->SetEnabled(false);
}

// Clearing the mark along with the subscription lets the next Render subscribe afresh.
void TutorialPointerView::OnDisable() {
    HidePointer();
    if (std::exchange(_hearsSpins, false))
        _signal->Unsubscribe<SpinSignal>(this);
    TutorialPlacedView::OnDisable();
}

void TutorialHighlightView::Render() {
    Place();
    Sort(*_canvas, State.OverrideSorting, State.Order);
}

void TutorialArrowView::Render() {
    _pointer->SetRotation(State.Position.Rotation);
    Place();
    Sort(*_canvas, State.OverrideSorting, State.Order);
}
