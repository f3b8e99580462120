// The slot machine's kinds of window whose window is not written. Each moves beside its controller when it is.
#include "ui/windows/WindowKinds.h"

REGISTER_WINDOW_KIND(CompanionInfo, {.PopupRank = 16});
