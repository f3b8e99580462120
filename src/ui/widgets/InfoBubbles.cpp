/*
 * Opens and closes bubbles by a pair of animator triggers, with a delayed coroutine that closes
 * them again. The simple bubble is driven by calls and its button, and keeps its own flag for
 * being open. The temporary one is driven by its data: rendering opens or closes it, and closing
 * writes back to that data.
 */
#include "ui/widgets/InfoBubbles.h"

#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/base/Markup.h"
#include "engine/ui/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

REGISTER_COMPONENT(SimpleInfoBubble);
REGISTER_COMPONENT(TempInfoBubble);

namespace {

/// Sets one trigger and clears the other, which might still be waiting to be used.
void SwingBubble(Animator& animator, bool open) {
    animator.ResetTrigger(open ? "Close" : "Open");
    animator.SetTrigger(open ? "Open" : "Close");
}

} // namespace

void SimpleInfoBubble::Configure(const Markup& markup) {
    markup.Read("delay", _delay);
}

void SimpleInfoBubble::OnCreated() {
    _button->Clicked.Add(this, &SimpleInfoBubble::PressedButton);
    _scroll = Object().GetComponentInParent<ScrollView>();
}

void SimpleInfoBubble::OnEnable() {
    UIView::OnEnable();
    // Hide, which OnDisable calls, leaves "Close" set. Clearing both triggers keeps an old one
    // from moving the bubble once it is enabled again.
    _animator->ResetTrigger("Open");
    _animator->ResetTrigger("Close");
}

void SimpleInfoBubble::Update() {
    UIView::Update();
    if (_showing && _scroll && _scroll->IsDragging())
        Hide();
}

void SimpleInfoBubble::Render() {
    _infoText->SetText(State.InfoText);
}

void SimpleInfoBubble::PressedButton() {
    _showing ? Hide() : Show();
}

void SimpleInfoBubble::Show() {
    if (std::exchange(_showing, true) && !State.Disabled)
        return;
    SwingBubble(*_animator, true);
    // An earlier countdown would close the bubble too soon, so it ends before a new one starts.
    _hiding.Cancel();
    _hiding = HideLater();
}

void SimpleInfoBubble::Hide() {
    _hiding.Cancel();
    SwingBubble(*_animator, false);
    _showing = false;
}

Async<> SimpleInfoBubble::HideLater() {
    co_await Delay(_delay);
    Hide();
}

void TempInfoBubble::Configure(const Markup& markup) {
    markup.Read("delay", _delay);
}

void TempInfoBubble::Render() {
    // Each render starts the delay afresh, or stops it when the bubble is to close.
    _hiding.Cancel();
    if (!State->Show)
        return Hide();
    _popup->SetActive(true);
    SwingBubble(*_animator, true);
    _hiding = HideLater();
}

void TempInfoBubble::Hide() {
    SwingBubble(*_animator, false);
    _popup->SetActive(false);
    // Hide is public and may run without data. Clearing the flag keeps a later render of the same
    // data from opening the bubble again.
    if (State)
        State->Show = false;
}

Async<> TempInfoBubble::HideLater() {
    co_await Delay(_delay);
    Hide();
}
