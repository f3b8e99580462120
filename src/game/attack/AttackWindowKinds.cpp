// The kinds of window of the attack and the raid. Each moves beside its controller when the window is written.
#include "ui/windows/WindowKinds.h"

REGISTER_WINDOW_KIND(Raid, {.Section = true});
