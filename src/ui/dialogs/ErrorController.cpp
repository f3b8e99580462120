/*
 * Registers the error popup's controller, window kind and window component.
 */
#include "ui/dialogs/ErrorController.h"

#include "ui/windows/WindowKinds.h"

REGISTER_SERVICE(ErrorController);
REGISTER_WINDOW_KIND(ErrorPopup, {.PopupRank = 127, .SubPopup = true});
REGISTER_COMPONENT(ErrorWindow);
