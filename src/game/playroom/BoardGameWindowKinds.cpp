// The board game's kinds of window. Each moves beside its controller when the window is written.
#include "ui/windows/WindowKinds.h"

REGISTER_WINDOW_KIND(BoardGameLocked, {.PopupRank = 40});
REGISTER_WINDOW_KIND(BoardGameHype, {.PopupRank = 41});
REGISTER_WINDOW_KIND(BoardGameReward, {.SubPopup = true});
REGISTER_WINDOW_KIND(BoardGameMap, {.SubPopup = true, .BackCloses = false});
REGISTER_WINDOW_KIND(BoardGameAllBoardsComplete, {.SubPopup = true});
REGISTER_WINDOW_KIND(BoardGameOutOfRolls, {.SubPopup = true});
REGISTER_WINDOW_KIND(BoardChestClaim, {.SubPopup = true, .BackCloses = false, .TapOutsideCloses = false});
REGISTER_WINDOW_KIND(BoardLargePrize, {.SubPopup = true, .BackCloses = false});
