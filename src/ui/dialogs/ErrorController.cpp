#include "ui/dialogs/ErrorController.h"

REGISTER_SERVICE(ErrorController);
REGISTER_COMPONENT(ErrorWindow);
