/*
 * Turns one flag of a view's data into an enabled canvas or an active part.
 */
#include "ui/widgets/PlaceholderViews.h"

#include "engine/ui/Canvas.h"
#include "ui/views/KilnUiExtensions.h"

REGISTER_COMPONENT(EmptyView);
REGISTER_COMPONENT(PromoView);
REGISTER_COMPONENT(EmptyObjectView);
REGISTER_COMPONENT(LoaderView);
REGISTER_COMPONENT(CanvasView);
REGISTER_COMPONENT(CanvasObjectView);
REGISTER_COMPONENT(SimpleToggleView);

void CanvasView::Render() {
    // The flag is negative: false, its default, shows the canvas.
    _headerCanvas->SetEnabled(!State->CanvasDisabled);
}

void CanvasObjectView::Render() {
    _canvas->SetEnabled(State->Active);
}

void SimpleToggleView::Render() {
    _on->SetActive(State.On);
    // "Off" is optional, so a toggle may have "On" alone.
    KilnUiExtensions::TrySetActive(_off, !State.On);
}
