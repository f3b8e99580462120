// The trading event's kinds of window. Each moves beside its controller when the window is written.
#include "ui/windows/WindowKinds.h"

REGISTER_WINDOW_KIND(TradingEvent, {.PopupRank = 56});
REGISTER_WINDOW_KIND(TradingEventExchange, {.PopupRank = 57});
