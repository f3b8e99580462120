/*
 * Shows, hides and reports the view through the one target that the markup chose: the object, its
 * canvas group or its canvas. IsActive reads what SetActive writes, so InnerRender can compare it
 * with `Disabled` and switch only on a difference.
 */
#include "ui/views/RefreshUIView.h"

#include "engine/base/Markup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

void RefreshUIViewBase::Configure(const Markup& markup) {
    markup.Read("hide-by", _hideBy);
}

bool RefreshUIViewBase::IsActive() const {
    // Any alpha above 0 counts as shown, so a group faded to 0.3 is active.
    if (_hideBy == HideBy::Group)
        return Object().RequireComponent<CanvasGroup>().Alpha() > 0;
    return _hideBy == HideBy::Canvas ? Object().RequireComponent<Canvas>().IsEnabled() : Object().IsActiveSelf();
}

void RefreshUIViewBase::SetActive(bool state) {
    if (_hideBy == HideBy::Group) {
        auto& group = Object().RequireComponent<CanvasGroup>();
        group.SetAlpha(state ? 1 : 0);
        group.SetInteractable(state);
        group.SetBlocksRaycasts(state);
    } else if (_hideBy == HideBy::Canvas) {
        Object().RequireComponent<Canvas>().SetEnabled(state);
    } else {
        Object().SetActive(state);
    }
}
