// The card dealer's kind of window, which moves beside its controller when the window is written.
#include "ui/windows/WindowKinds.h"

REGISTER_WINDOW_KIND(Cards, {.Section = true});
