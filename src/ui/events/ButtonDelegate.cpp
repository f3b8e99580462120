/*
 * Turns pointer events into a press animation and, at the moment `Trigger` selects, into
 * `Execute`, which invokes `Clicked` and sends the markup's event. The pointer methods go through
 * `ActOn`. With `WaitForAnimation` that only plays the sound, and `Execute` follows when the
 * animator leaves "FullUp".
 */
#include "ui/events/ButtonDelegate.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Markup.h"
#include "engine/host/Lifecycle.h"
#include "engine/ui/Label.h"
#include "ui/events/UIViewExtensions.h"
#include "ui/windows/InteractionMutex.h"

REGISTER_COMPONENT(ButtonDelegate);

namespace {

constexpr std::string_view PressBool = "Pressed";
constexpr std::string_view HalfPressTrigger = "HalfFlag";
constexpr std::string_view IdleKey = "Idle";
constexpr std::string_view FullUpKey = "FullUp";

} // namespace

ButtonDelegate::ButtonDelegate() = default;

void ButtonDelegate::Configure(const Markup& markup) {
    Button::Configure(markup);
    markup.Read("event", _event);
    markup.Read("trigger", Trigger);
    markup.Read("wait-for-animation", WaitForAnimation);
}

void ButtonDelegate::OnCreated() {
    _animator = Object().GetComponent<Animator>();
    if (!_animator)
        return;
    // `AnimationHalfPress` sets this flag in "Idle" and nothing else clears it, so it has to be
    // reset on the way back for the next half press to show.
    _animator->StateEntered.Add(this, [this](const AnimatorStateInfo& state) {
        if (state.IsName(IdleKey))
            _animator->SetBool(HalfPressTrigger, false);
    });
    // The wait may outlast the button's use, so a button disabled in the meantime does not act.
    _animator->StateExited.Add(this, [this](const AnimatorStateInfo& state) {
        if (WaitForAnimation && IsEnabled() && state.IsName(FullUpKey))
            Execute();
    });
    // The release may never arrive once the focus is gone; without this "Pressed" would stay set.
    _lifecycle->FocusChanged.Add(this, [this](bool focused) {
        if (!focused)
            AnimationPressUp();
    });
}

// Ends a press under way, so that the button does not come back still held down.
void ButtonDelegate::OnDisable() {
    AnimationPressUp();
    Button::OnDisable();
}

void ButtonDelegate::ShowState() {
    if (_animator)
        _animator->SetBool("Disabled", !IsInteractable());
}

bool ButtonDelegate::HasLabel() const {
    if (!_text)
        Log::Warning("Button delegate _text is null!");
    return static_cast<bool>(_text);
}

std::string ButtonDelegate::Text() const {
    return HasLabel() ? _text->Text() : "";
}

void ButtonDelegate::TrySetText(std::string_view text) {
    if (HasLabel())
        _text->SetText(text);
}

bool ButtonDelegate::IsReady() const {
    return !_animator || (_animator->IsInState(IdleKey) && CanBeUsed());
}

// Listeners of `Clicked` run first, and the view's state is read after them, so the event carries
// whatever they changed.
void ButtonDelegate::Execute() {
    Clicked.Invoke();
    if (!_event.empty())
        UIViewExtensions::Send(*this, _event, UIViewExtensions::NearestState(*this));
}

// The pointer methods pass `OnClick`, `OnPress` or `OnRelease`, never `OnUpAndDown`. A button with
// that trigger therefore gets neither sound nor `Execute` from here; `OnDown` and `OnUp` are
// invoked by the pointer methods themselves.
void ButtonDelegate::ActOn(TriggerType trigger) {
    if (Trigger != trigger)
        return;
    PlaySound();
    if (!WaitForAnimation)
        Execute();
}

void ButtonDelegate::OnPointerClick(const PointerEvent& event) {
    if (CanBeUsed())
        ActOn(TriggerType::OnClick);
}

void ButtonDelegate::OnPointerDown(const PointerEvent& event) {
    if (!CanBeUsed())
        return AnimationHalfPress();
    AnimationPressDown();
    ActOn(TriggerType::OnPress);
    if (Trigger == TriggerType::OnUpAndDown && !WaitForAnimation)
        OnDown.Invoke();
}

// The animation is released before the check, so a button that became unusable while held still
// springs back. `OnUp` is then left out, so a listener can't count on one for each `OnDown`.
void ButtonDelegate::OnPointerUp(const PointerEvent& event) {
    AnimationPressUp();
    if (!CanBeUsed())
        return;
    ActOn(TriggerType::OnRelease);
    if (Trigger == TriggerType::OnUpAndDown && !WaitForAnimation)
        OnUp.Invoke();
}

void ButtonDelegate::AnimationHalfPress() {
    if (_animator && _animator->IsInState(IdleKey))
        _animator->SetBool(HalfPressTrigger, true);
}

// Starts only from "Idle": a press that comes while an animation is still playing leaves the
// animator alone.
void ButtonDelegate::AnimationPressDown() {
    if (_mutex && _mutex->IsLocked())
        AnimationHalfPress();
    else if (_animator && _animator->IsInState(IdleKey))
        _animator->SetBool(PressBool, true);
}

void ButtonDelegate::AnimationPressUp() {
    if (_animator)
        _animator->SetBool(PressBool, false);
}
