/*
 * Copies the message from the state into the box's label.
 */
#include "events/core/views/InfoPopupView.h"

#include "engine/ui/Label.h"

REGISTER_COMPONENT(InfoPopupView);

void InfoPopupView::Render() {
    _infoText->SetText(State.InfoText);
}
