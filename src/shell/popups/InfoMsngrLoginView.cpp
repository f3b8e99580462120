/*
 * Registers the login bonus view, whose drawing sits in its header.
 */
#include "shell/popups/InfoMsngrLoginView.h"

REGISTER_COMPONENT(InfoMsngrLoginView);
