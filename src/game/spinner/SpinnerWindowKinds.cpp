// The slot machine's kinds of window. Each moves beside its controller when the window is written.
#include "ui/windows/WindowKinds.h"

REGISTER_WINDOW_KIND(Spinner, {.Section = true});
REGISTER_WINDOW_KIND(SpinBetUnlockedInfo, {.PopupRank = 88});
REGISTER_WINDOW_KIND(CompanionInfo, {.PopupRank = 16});
