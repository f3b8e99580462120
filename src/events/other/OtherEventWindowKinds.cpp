// The travel and village-done events' kinds of window. Each moves beside its controller when the window is written.
#include "ui/windows/WindowKinds.h"

REGISTER_WINDOW_KIND(VillageDoneEvent, {.PopupRank = 53});
