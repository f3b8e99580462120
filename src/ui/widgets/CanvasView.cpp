/*
 * Registers the view that switches a canvas from its data.
 */
#include "ui/widgets/CanvasView.h"

REGISTER_COMPONENT(CanvasView);
