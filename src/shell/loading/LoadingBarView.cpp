/*
 * Registers the loading bar, whose drawing code is in the header.
 */
#include "shell/loading/LoadingBarView.h"

REGISTER_COMPONENT(LoadingBarView);
