/*
 * Intersects the clip already in the state with the world bounds of the inset rectangle, so it can
 * only shrink.
 */
#include "engine/ui/RectMask.h"

#include "engine/base/Markup.h"
#include "engine/scene/SceneObject.h"

REGISTER_COMPONENT(RectMask);

void RectMask::Configure(const Markup& markup) {
    markup.Read("inset", _inset);
}

void RectMask::Affect(DrawState& state) const {
    if (IsEnabled())
        state.Clip = state.Clip.Intersection(Object().LocalToWorld().Bounds(Object().LocalRect().Inset(_inset)));
}
