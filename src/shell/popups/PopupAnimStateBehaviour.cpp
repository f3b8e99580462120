/*
 * Calls `OnAnimationDone`, if it is set, once the animator on the same object exits the named
 * state; the callback is looked up at that moment.
 */
#include "shell/popups/PopupAnimStateBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/base/Markup.h"
#include "engine/scene/SceneObject.h"

REGISTER_COMPONENT(PopupAnimStateBehaviour);

void PopupAnimStateBehaviour::Configure(const Markup& markup) {
    Object().RequireComponent<Animator>().StateExited.Add(
        this, [this, name = markup.Require("state")](const AnimatorStateInfo& state) {
            if (OnAnimationDone && state.IsName(name))
                OnAnimationDone();
        });
}
