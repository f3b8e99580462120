/*
 * Lists the fields under which a mission and its set are stored as JSON, and registers the set as
 * a profile record.
 */
#include "game/engagement/missions/DailyMissionsCache.h"

#include "data/profile/ProfileParts.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(DailyMissionProgress, MissionType, DifficultyType, PrizeAmount, PrizeCurrency, Target, Progress, Claimed,
            Started, Finished, Spot, Seen, NotificationSeen)
JSON_FIELDS(DailyMissionsCache, Created, InProgress, NumCompleted)

REGISTER_PROFILE_PART(240, ProfileParts::Record<DailyMissionsCache>("DailyMissionsCache"));
