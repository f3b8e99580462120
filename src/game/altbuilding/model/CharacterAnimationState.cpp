/*
 * Filters the animator's state exits down to one configured state and passes them on with a status
 * and trigger.
 */
#include "game/altbuilding/model/CharacterAnimationState.h"

#include "engine/animation/Animator.h"
#include "engine/base/Markup.h"
#include "engine/scene/SceneObject.h"

REGISTER_COMPONENT(CharacterAnimationState);

void CharacterAnimationState::Configure(const Markup& markup) {
    markup.Read("state", _state);
    markup.Read("trigger", _trigger);
    markup.Read("has-second-animation", _hasSecondAnimation);
}

void CharacterAnimationState::OnCreated() {
    Object().RequireComponent<Animator>().StateExited.Add(this, [this](const AnimatorStateInfo& left) {
        // The animator reports every state it leaves, so several of these components can share one
        // animator, each answering for its own state.
        if (left.IsName(_state))
            OnAnimationDone.Invoke({Status(), _trigger});
    });
}

AnimationStatus CharacterAnimationState::Status() const {
    using enum AnimationStatus;
    // An empty trigger means no effects: the status then depends only on whether a second
    // animation follows.
    if (_trigger.empty())
        return _hasSecondAnimation ? TransitionToSecondAnim : Done;
    return _hasSecondAnimation ? EffectsAndTransition : EffectsDone;
}
