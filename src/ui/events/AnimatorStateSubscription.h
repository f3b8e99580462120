#pragma once

#include "ui/events/AnimatorSubscription.h"
#include "ui/views/ViewContracts.h"

class Animator;

/// Fires in every frame in which an animator is at a point of a state, and in a frame that jumps over that point.
class AbstractAnimatorStateSubscription : public IUpdatableSubscription {
public:
    AbstractAnimatorStateSubscription(Animator* animator, AnimatorSubscription subscription);
    void Update() final;

protected:
    virtual void Fire() = 0;

    const AnimatorSubscription Subscription;

private:
    Ref<Animator> _animator;
    std::string _lastState;
    /// The point has been reached since the state began.
    bool _reached = false;
};

/// Sends an "ANIMATOR" event to a window.
class AnimatorStateSubscription final : public AbstractAnimatorStateSubscription {
public:
    AnimatorStateSubscription(IUIWindow& window, Animator* animator, AnimatorSubscription subscription)
        : AbstractAnimatorStateSubscription(animator, std::move(subscription)), _window(window) {}

private:
    void Fire() override;

    Ref<IUIWindow> _window;
};

class AnimatorEventStateSubscription final : public AbstractAnimatorStateSubscription {
public:
    AnimatorEventStateSubscription(std::function<void()> action, Animator* animator, AnimatorSubscription subscription)
        : AbstractAnimatorStateSubscription(animator, std::move(subscription)), _action(std::move(action)) {}

private:
    void Fire() override;

    std::function<void()> _action;
};
