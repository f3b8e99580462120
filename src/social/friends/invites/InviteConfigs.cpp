/*
 * Names the two reward lists for JSON and registers the key that holds them.
 */
#include "social/friends/invites/InviteConfigs.h"

#include "data/configs/DynamicConfigRegistration.h"
#include "engine/json/JsonFields.h"

JSON_FIELDS(SuperInviteDynamicRewards, FirstFriend, SecondFriend)

REGISTER_DYNAMIC_CONFIG(DynamicConfigKeys::InviteRewards);
