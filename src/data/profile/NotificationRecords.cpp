/*
 * Supplies the JSON mapping of the two saved notification records and registers the settings as a
 * service.
 */
#include "data/profile/NotificationRecords.h"

#include "engine/di/Service.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(NotificationRegistrationData, Registered, Token)
JSON_FIELDS(NotificationRewardData, RewardClaimed, RewardRequested)

REGISTER_SERVICE(NotificationSettings);
