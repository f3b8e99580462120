/*
 * Pairs each push name with a request type and a signal type. The registrations stand at file
 * scope, so no function here has to be called to make them. The names are plain strings, which the
 * compiler cannot check against the types beside them.
 */
#include "net/hub/HubPushRegistry.h"
#include "net/signals/EventMilestoneReachedSignal.h"
#include "net/signals/TeamHubSignals.h"
#include "net/signals/UserStatusChangedReceivedSignal.h"

// What the hub pushes about the player's team, its mates, its events and its direct messages.

REGISTER_HUB_PUSH("ChatUpdated", ChatUpdatedRequest, OnChatMessageUpdateSignal);
REGISTER_HUB_PUSH("PleadUpdated", PleadUpdatedRequest, OnPleadUpdateSignal);
REGISTER_HUB_PUSH("TeamInviteReceived", TeamInviteReceivedRequest, TeamInviteReceivedSignal);
REGISTER_HUB_PUSH("UserStatusChanged", UserStatusChangedRequest, UserStatusChangedReceivedSignal);
REGISTER_HUB_PUSH("TeamEventUpdated", TeamEventUpdatedRequest, TeamEventUpdatedRequestSignal);
REGISTER_HUB_PUSH("EventMilestoneReached", EventMilestoneReachedRequest, EventMilestoneReachedSignal);
REGISTER_HUB_PUSH("TeamTournamentUpdated", TeamTournamentUpdatedRequest, OnTeamTournamentDataUpdateSignal);
REGISTER_HUB_PUSH("DmUpdated", DmUpdatedRequest, OnDmUpdatedSignal);
