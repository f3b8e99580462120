// The village's kinds of window. Each moves beside its controller when the window is written.
#include "ui/windows/WindowKinds.h"

REGISTER_WINDOW_KIND(Village, {.Section = true});
REGISTER_WINDOW_KIND(BuildDialogue, {.PopupRank = 1});
REGISTER_WINDOW_KIND(Map, {.PopupRank = 34, .BackCloses = false, .TapOutsideCloses = false});
