#pragma once

#include "net/hub/HubPushes.h"

/// The realtime hub tells that a team mate reached a milestone of a team event.
struct EventMilestoneReachedSignal {
    EventMilestoneReachedRequest Request;
};
