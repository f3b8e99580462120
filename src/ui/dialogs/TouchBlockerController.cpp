#include "ui/dialogs/TouchBlockerController.h"

REGISTER_SERVICE(TouchBlockerController);
REGISTER_COMPONENT(TouchBlockerWindow);
