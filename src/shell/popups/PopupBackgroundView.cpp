/*
 * Fades the dimmer in and out as the orchestrator reports through its background listener, which
 * is held only while the view is enabled. Each report first puts the window in its place among the
 * layers, then starts a fade, unless the last one already went the same way.
 */
#include "shell/popups/PopupBackgroundView.h"

#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "shell/popups/PopupOrchestrator.h"

REGISTER_COMPONENT(PopupBackgroundView);

void PopupBackgroundView::OnCreated() {
    // Read before the image is made invisible, since this alpha is what the fade in aims for.
    _transparency = _image->Alpha();
    _image->SetAlpha(0);
    _image->SetRaycastTarget(false);
}

void PopupBackgroundView::OnEnable() {
    UIViewBase::OnEnable();
    _popupOrchestrator->AddBackgroundListener(WeakCallback<bool>(this, &PopupBackgroundView::CheckPopups));
}

void PopupBackgroundView::OnDisable() {
    _popupOrchestrator->RemoveBackgroundListener();
}

void PopupBackgroundView::CheckPopups(bool hasPopups) {
    Place();
    OpenAnim(hasPopups);
}

// A popup that opened over a covered sub-popup has nothing else behind it to dim what it covers, nor to catch the taps
// beside it.
void PopupBackgroundView::Place() {
    SceneObject& window = *Object().Parent();
    auto* canvas = window.GetComponent<Canvas>();
    SceneObject* popup = _popupOrchestrator->WindowOverCovered();
    const auto* popups = popup && popup->Parent() ? popup->Parent()->GetComponentInParent<Canvas>() : nullptr;
    if (popups && canvas) {
        // Saved on the first move only; a second move would record the popups' layer as the home.
        if (!_layer) {
            _layer = window.Parent();
            _layerIndex = window.SiblingIndex();
            _layerOrder = canvas->SortingOrder();
        }
        // Drawn with the popups, in their order.
        window.SetParent(*popup->Parent());
        canvas->SetSortingOrder(popups->SortingOrder());
        window.SetAsLastSibling();
        // Going last first keeps the dimmer out of the popup's index. With the dimmer at 2 and the
        // popup at 3, the popup drops to 2, the dimmer takes 2, and the popup is pushed back to 3,
        // right in front.
        window.SetSiblingIndex(popup->SiblingIndex());
    } else if (_layer) {
        window.SetParent(*std::exchange(_layer, nullptr));
        window.SetSiblingIndex(_layerIndex);
        canvas->SetSortingOrder(_layerOrder);
    }
}

void PopupBackgroundView::OpenAnim(bool open) {
    const AnimAction action = open ? AnimAction::Open : AnimAction::Close;
    // A sub-popup alone brings its own dimmer.
    if (action == _lastAction || (open && !_popupOrchestrator->HasPopup()))
        return;
    _lastAction = action;
    CancelAnimation();
    _fade = Fade(open);
}

Async<> PopupBackgroundView::Fade(bool open) {
    // Taps are caught during both fades, and after the end only if the dimmer stays.
    _image->SetRaycastTarget(true);
    // Starting from the present alpha lets a fade that interrupts another go on without a jump.
    const float from = _image->Alpha();
    for (float time = 0; time <= _aniamtionLength;) {
        time += Time::Delta();
        const float progress = (open ? _showCurve : _hideCurve).Evaluate(time / _aniamtionLength);
        _image->SetAlpha(LerpUnclamped(from, open ? _transparency : 0.f, progress));
        co_await NextFrame();
    }
    _image->SetRaycastTarget(open);
}
