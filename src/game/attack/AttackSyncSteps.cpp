// The victim and the village news come again with every small answer, so that an attack or a raid that the player
// has just made deals the next victim at once.
#include "net/sync/SyncSteps.h"

REGISTER_SYNC_STEP(600, {.Key = "Victims", .InSmallAnswer = true});
REGISTER_SYNC_STEP(610, {.Key = "VillageNews", .InSmallAnswer = true});
