#pragma once

#include "net/hub/HubPushes.h"

/// The realtime hub tells of another player's coming, going, or standing in a team.
struct UserStatusChangedReceivedSignal {
    UserStatusChangedRequest UserStatus;
};
