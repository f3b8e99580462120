// The bingo's kinds of window. Each moves beside its controller when the window is written.
#include "ui/windows/WindowKinds.h"

REGISTER_WINDOW_KIND(BingoEventInfo, {.SubPopup = true, .Dimmed = false});
REGISTER_WINDOW_KIND(BingoLeaderboard, {.SubPopup = true});
REGISTER_WINDOW_KIND(BingoOutOfTokens, {.SubPopup = true});
REGISTER_WINDOW_KIND(BingoPayout, {.SubPopup = true});
