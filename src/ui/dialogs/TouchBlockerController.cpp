/*
 * Registers the touch blocker's controller, its window kind and its window component.
 */
#include "ui/dialogs/TouchBlockerController.h"

#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(TouchBlockerController);
REGISTER_WINDOW_KIND(TouchBlocker, {.ScreenPiece = true});
REGISTER_COMPONENT(TouchBlockerWindow);
