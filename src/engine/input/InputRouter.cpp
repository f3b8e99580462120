/*
 * Reads the frame's strokes, touches and wheel from `Input` and calls handlers on scene objects.
 * Each touch has a `Gesture`, which remembers from the press who awaits the release and the click,
 * and later who took the drag. Keys go first, to the target that had the keyboard before this
 * frame's presses; `Input` holds back strokes that follow a new press, so they meet the target
 * which that press chose.
 */
#include "engine/input/InputRouter.h"

#include "engine/input/IRaycastFilter.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Stage.h"

namespace {

SceneObject* FindDragTaker(const PointerEvent& event) {
    for (SceneObject* object = event.Hit.Get(); object; object = object->Parent())
        for (const auto& component : object->Components())
            if (const auto* handler = Pointer::AsListening<IDragHandler>(*component))
                if (handler->WantsDrag(event))
                    return object;
    return nullptr;
}

// Filters on the hit object and on all its ancestors must agree; one refusal is enough.
bool PassesRaycastFilters(const SceneObject& hit, Vec2 point) {
    for (const SceneObject* object = &hit; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (const auto* filter = Pointer::AsListening<IRaycastFilter>(*component))
                if (!filter->IsRaycastLocationValid(point))
                    return false;
    return true;
}

} // namespace

SceneObject* InputRouter::ObjectAt(Vec2 point) const {
    if (!Rect{{}, CanvasSize}.Contains(point))
        return nullptr;
    // A graphic refused by a filter does not end the search: the next one under the point gets its
    // turn.
    for (const Graphic* graphic : _stage->Raycast(point))
        if (PassesRaycastFilters(graphic->Object(), point))
            return &graphic->Object();
    return nullptr;
}

void InputRouter::SetKeyboardTarget(KeyboardTarget* target) {
    // The new target is in place before the former one is told, so `OnKeyboardLost` already sees
    // the change. Setting the same target again notifies nobody.
    KeyboardTarget* former = std::exchange(_keyboardTarget, target).Get();
    if (former && former != target)
        former->OnKeyboardLost();
}

void InputRouter::Dispatch() {
    DispatchKeys();
    for (const Touch& touch : _input->Touches())
        DispatchTouch(touch);

    if (_input->Wheel() != Vec2()) {
        const Vec2 point = _input->PointerPosition();
        const PointerEvent event{
            .Position = point, .Delta = _input->Wheel(), .PressPosition = point, .Hit = ObjectAt(point)};
        Pointer::Bubble(event.Hit.Get(), &IScrollHandler::OnScroll, event);
    }
}

void InputRouter::DispatchKeys() {
    for (const KeyStroke& stroke : _input->KeyStrokes())
        if (_keyboardTarget && stroke.Code != Key::Escape)
            Faults::Guard([&] { _keyboardTarget->OnKeyStroke(stroke); });

    if (_keyboardTarget && _input->WasPressed(Key::Escape)) {
        _input->Consume(Key::Escape);
        SetKeyboardTarget(nullptr);
    }
}

void InputRouter::DispatchTouch(const Touch& touch) {
    Gesture& gesture = _gestures[touch.Id];
    gesture.Event.TouchId = touch.Id;
    gesture.Event.Position = touch.Position;
    gesture.Event.Delta = touch.Delta;

    // A touch that moved and ended in the same frame gets `Move` before `End`, so a quick swipe
    // can still become a drag instead of a click.
    if (touch.Phase == TouchPhase::Began)
        Begin(gesture);
    else if (touch.Delta != Vec2())
        Move(gesture);

    if (touch.IsOver()) {
        gesture.Event.Interrupted = touch.Phase == TouchPhase::Canceled;
        End(gesture);
        _gestures.erase(touch.Id);
    }
}

void InputRouter::Begin(Gesture& gesture) {
    PointerEvent& event = gesture.Event;
    SceneObject* hit = ObjectAt(event.Position);
    event.PressPosition = event.Position;
    event.Hit = hit;
    gesture.AwaitsUp = Pointer::FindReceiver<IPointerUpHandler>(hit);
    gesture.AwaitsClick = Pointer::FindReceiver<IPointerClickHandler>(hit);

    // Comes before the press is delivered, so that a handler which takes the keyboard in
    // `OnPointerDown` keeps it.
    if (_keyboardTarget && !(hit && hit->IsInside(_keyboardTarget->Object())))
        SetKeyboardTarget(nullptr);
    Pointer::Bubble(hit, &IPointerDownHandler::OnPointerDown, event);
    Pointer::Bubble(hit, &IPotentialDragHandler::OnPotentialDrag, event);
}

void InputRouter::Move(Gesture& gesture) {
    if (!gesture.IsDrag) {
        // Asked again on every move until someone agrees. By default that takes 20 units from the
        // press: a move of (12, 16) is just enough.
        gesture.Dragged = FindDragTaker(gesture.Event);
        if (!gesture.Dragged)
            return;
        gesture.IsDrag = true;
        // The object that loses the touch gets its up now, marked as interrupted on a copy so that
        // the drag's own events are not. Clearing `AwaitsUp` keeps `End` from sending it a second
        // time.
        if (gesture.AwaitsUp != gesture.Dragged) {
            PointerEvent takenOver = gesture.Event;
            takenOver.Interrupted = true;
            Pointer::Send(std::exchange(gesture.AwaitsUp, nullptr).Get(), &IPointerUpHandler::OnPointerUp, takenOver);
        }
        Pointer::Send(gesture.Dragged.Get(), &IBeginDragHandler::OnBeginDrag, gesture.Event);
    }
    Pointer::Send(gesture.Dragged.Get(), &IDragHandler::OnDrag, gesture.Event);
}

void InputRouter::End(Gesture& gesture) {
    const PointerEvent& event = gesture.Event;
    // Decided before the up event, whose handlers may change what lies under the point. Receivers
    // are compared, not graphics, so a press on a button's label and a release on its icon still
    // click.
    const bool clicks = !gesture.IsDrag && !event.Interrupted &&
                        gesture.AwaitsClick == Pointer::FindReceiver<IPointerClickHandler>(ObjectAt(event.Position));

    Pointer::Send(gesture.AwaitsUp.Get(), &IPointerUpHandler::OnPointerUp, event);
    if (clicks)
        Pointer::Send(gesture.AwaitsClick.Get(), &IPointerClickHandler::OnPointerClick, event);
    Pointer::Send(gesture.Dragged.Get(), &IEndDragHandler::OnEndDrag, event);
}
