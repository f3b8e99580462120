#include "shell/popups/PopupBackgroundView.h"

#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "shell/popups/PopupOrchestrator.h"

REGISTER_COMPONENT(PopupBackgroundView);

void PopupBackgroundView::OnCreated() {
    _transparency = _image->Alpha();
    _image->SetAlpha(0);
    _image->SetRaycastTarget(false);
}

void PopupBackgroundView::OnEnable() {
    UIViewBase::OnEnable();
    _popupOrchestrator->AddBackgroundListener(WeakCallback<bool>(this, &PopupBackgroundView::OpenAnim));
}

void PopupBackgroundView::OnDisable() {
    _popupOrchestrator->RemoveBackgroundListener();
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
    _image->SetRaycastTarget(true);
    const float from = _image->Alpha();
    for (float time = 0; time <= _aniamtionLength;) {
        time += Time::Delta();
        const float progress = (open ? _showCurve : _hideCurve).Evaluate(time / _aniamtionLength);
        _image->SetAlpha(LerpUnclamped(from, open ? _transparency : 0.f, progress));
        co_await NextFrame();
    }
    _image->SetRaycastTarget(open);
}
