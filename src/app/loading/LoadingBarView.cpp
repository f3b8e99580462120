/*
 * Registers `LoadingBarView` with the engine as a component, and nothing else.
 */
#include "app/loading/LoadingBarView.h"

REGISTER_COMPONENT(LoadingBarView);
