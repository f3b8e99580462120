/*
 * Compares an animator's current state with the subscribed point at each `Update` and leaves the
 * reaction to the subclass's `Fire`, which dispatches a window event or runs an action.
 */
#include "ui/events/AnimatorStateSubscription.h"

#include "engine/animation/Animator.h"
#include "ui/events/UIEventDispatcher.h"

AbstractAnimatorStateSubscription::AbstractAnimatorStateSubscription(Animator* animator,
                                                                     AnimatorSubscription subscription)
    : Subscription(std::move(subscription)), _animator(animator) {}

// For a point at 1, the times 0.98, 1.005, 1.008 and 1.3 fire at the second and third only. A jump
// from 0.98 to 1.3 fires once, at 1.3, because `_reached` was still false.
void AbstractAnimatorStateSubscription::Update() {
    constexpr float Window = 0.01f;
    if (!_animator || !_animator->IsEnabled())
        return;
    const AnimatorStateInfo state = _animator->CurrentState();
    const float past = state.NormalizedTime - Subscription.NormalizedTime;
    if (std::exchange(_lastState, state.Name) != state.Name || past <= -Window)
        _reached = false;
    if (past <= -Window || (!Subscription.StateName.empty() && !state.IsName(Subscription.StateName)))
        return;
    if (!std::exchange(_reached, true) || past < Window)
        Fire();
}

void AnimatorStateSubscription::Fire() {
    _window->EventDispatcher().Dispatch({Subscription, std::string(UIEventType::Animator)});
}

void AnimatorEventStateSubscription::Fire() {
    if (_action)
        _action();
}
