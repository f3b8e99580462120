/*
 * Writes its sorting into the `DrawState` that `DrawList` hands down the tree by value. The
 * objects also keep a summary of the highest canvas place below them, so whatever changes the
 * layer or order here drops that summary.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Markup.h"
#include "engine/scene/SceneObject.h"

REGISTER_COMPONENT(Canvas);

void Canvas::Configure(const Markup& markup) {
    markup.Read("layer", _layer);
    markup.Read("order", _order);
    markup.Read("by-depth", _byDepth);
    _overridesSorting = markup.Has("layer") || markup.Has("order");
    Object().ForgetDrawingSummary();
}

void Canvas::SetOverrideSorting(bool overrides) {
    _overridesSorting = overrides;
    Object().ForgetDrawingSummary();
}

void Canvas::SetSortingLayer(int layer) {
    _layer = layer;
    Object().ForgetDrawingSummary();
}

void Canvas::SetSortingOrder(int order) {
    _order = order;
    Object().ForgetDrawingSummary();
}

void Canvas::Affect(DrawState& state) const {
    // A nested canvas without an override leaves the layer and order already in the state.
    if (_overridesSorting || !state.InsideCanvas) {
        state.Layer = _layer;
        state.Order = _order;
    }
    if (_overridesSorting)
        state.Clip = DrawState::Unclipped;
    state.InsideCanvas = true;
    state.SortsByDepth |= _byDepth;
    state.Hidden |= !IsEnabled();
}
