/*
 * Destroys the buttons a holder had before attaching new ones, so that they don't pile up.
 */
#include "game/altbuilding/decor/LocationButtonHolderView.h"

REGISTER_COMPONENT(LocationButtonHolderView);

void LocationButtonHolderView::Hold(SceneObject& buttons, SceneObject& holder, Ref<SceneObject>& held) {
    if (held)
        held->Destroy();
    held = buttons;
    buttons.SetParent(holder, false);
}
