// The pyramid's kinds of window. Each moves beside its controller when the window is written.
#include "ui/windows/WindowKinds.h"

REGISTER_WINDOW_KIND(PyramidOffer, {.PopupRank = 93, .TapOutsideCloses = false});
