/*
 * Supplies the mapping of the level progress; a new field is saved only once it is listed here.
 */
#include "data/profile/PairtileCache.h"

#include "engine/json/JsonFields.h"

JSON_FIELDS(PairtileCache, Level, Difficulty, WinStreak, SuperUndoesUsed, UndoesUsed, MagnifiersUsed, WildCardsUsed,
            OutOfSpaceHelpers, LimitedSpaceWarningShown, BombTutorialShown, MagnetTutorialShown,
            OutOfSpaceTutorialShown, LifeAtStake)
