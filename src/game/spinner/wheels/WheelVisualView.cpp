/*
 * Starts the wheel's turn and reports its progress as events. Rendering a state of Ready starts
 * the turn and reports Spinning, the end of the turn reports Done, and the animator leaving its
 * named states reports Show or Finish. The controller feeds those reports back as the next state,
 * which closes the loop.
 */
#include "game/spinner/wheels/WheelVisualView.h"

#include "assets/holders/CataloguedSpriteAtlasRefHolder.h"
#include "engine/animation/Animator.h"
#include "engine/base/Markup.h"
#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "game/spinner/wheels/WheelAnimation.h"
#include "ui/events/UIViewExtensions.h"

REGISTER_COMPONENT(WheelVisualView);
REGISTER_COMPONENT(WheelAnimationState);

void AnimatorStateExitReporter::Configure(const Markup& markup) {
    markup.Read("states", _states);
}

void AnimatorStateExitReporter::OnCreated() {
    _animator->StateExited.Add(this, &AnimatorStateExitReporter::OnStateExited);
}

void AnimatorStateExitReporter::OnStateExited(const AnimatorStateInfo& state) {
    if (std::ranges::find(_states, state.Name) != _states.end())
        Exited(state.Name);
}

// Leaving "DailySpinShow" gives Show, which lets the controller enable the collect button; leaving
// "Collect", if it is listed, gives Finish, which dismisses the window.
void WheelAnimationState::Exited(const std::string& state) {
    if (OnAnimationDone)
        OnAnimationDone(state == "DailySpinShow" ? WheelSpinState::Show : WheelSpinState::Finish);
}

void WheelVisualView::Configure(const Markup& markup) {
    markup.Read("duration", _duration);
    markup.Read("delay", _delay);
    markup.Read("cycles", _cycles);
}

void WheelVisualView::OnEnable() {
    _wheelAnimation->Done.Add(this, [this] { Report(WheelSpinState::Done); });
    // Assigning replaces the callback of an earlier enabling, so reports do not double. The Done
    // listener is added instead, which is why OnDisable has to remove it.
    if (Animator* animator = _animator.Get())
        for (WheelAnimationState* state : animator->Object().GetComponentsInChildren<WheelAnimationState>())
            state->OnAnimationDone = WeakCallback<WheelSpinState>(this, &WheelVisualView::Report);
    UIView::OnEnable();
}

void WheelVisualView::OnDisable() {
    _wheelAnimation->Done.Remove(this);
}

void WheelVisualView::Render() {
    // _shownLook starts empty, so the first render loads pictures even for the plain look. Later
    // renders load when the look changes.
    if (std::exchange(_shownLook, State.GoldenSpin) != State.GoldenSpin)
        _loading = LoadPictures(State.GoldenSpin);
    if (State.WheelState != WheelSpinState::Ready)
        return;
    // The turn takes whole degrees, so the fraction is dropped: 67.5 becomes 67.
    const int position = static_cast<int>(State.WheelAngle);
    _wheelAnimation->SetAndPlay(position, _duration + _delay, _delay, _cycles, State.GoldenSpin);
    // Moves the controller off Ready, so that later renders do not ask for the turn again.
    Report(WheelSpinState::Spinning);
}

Async<> WheelVisualView::LoadPictures(bool golden) {
    const auto load = [](std::string name) {
        return CataloguedSpriteAtlasRefHolder::LoadSprite({"daily_spin", std::move(name)});
    };
    const std::pair<Child<Image>*, std::string> pictures[] = {
        {&_wheelImage, golden ? "gold_p2" : "wheel_p2"},
        {&_wheelContainer, golden ? "gold_p1" : "wheel_p1"},
        {&_wheelMiddle, golden ? "gold_p2" : "wheel_p2"},
        {&_wheelRoad, golden ? "foreground_gold" : "foreground_simple"},
    };
    // The pictures load one after another and each appears as it arrives. One that yields no
    // sprite leaves the image as it was.
    for (const auto& [image, name] : pictures)
        if (SpritePtr sprite = co_await load(name))
            (*image)->SetSprite(std::move(sprite));
}

void WheelVisualView::Report(WheelSpinState state) {
    UIViewExtensions::Send(*this, WheelStateUpdate, WheelSpinEventData{state}, "");
}
