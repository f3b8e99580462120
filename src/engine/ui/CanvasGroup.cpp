/*
 * Passes fading, grey and touch blocking down through `DrawState`, while interactability is found
 * by walking up the parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/base/Markup.h"
#include "engine/scene/SceneObject.h"

REGISTER_COMPONENT(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* holder = &object; holder; holder = holder->Parent()) {
        const auto* group = holder->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->_interactable)
            return false;
    }
    return true;
}

void CanvasGroup::Configure(const Markup& markup) {
    SetAlpha(markup.Get("alpha", _alpha));
    markup.Read("grey", _grey);
    markup.Read("interactable", _interactable);
    markup.Read("blocks-raycasts", _blocksRaycasts);
}

void CanvasGroup::Affect(DrawState& state) const {
    if (!IsEnabled())
        return;
    // Nested groups combine: 0.5 within 0.5 leaves 0.25, and an inner group cannot undo the grey
    // of an outer one.
    state.Opacity *= _alpha;
    state.Grey |= _grey;
    state.BlocksRaycasts &= _blocksRaycasts;
}
