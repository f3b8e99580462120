// The building event's kinds of window that have no window of their own.
#include "ui/windows/WindowKinds.h"

REGISTER_WINDOW_KIND(BuildingEventBuildingAvailable, {.SubPopup = true});
