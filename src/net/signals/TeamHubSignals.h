#pragma once

#include "net/hub/HubPushes.h"

// What the realtime hub pushes about the player's team, as the main thread hears it.

struct OnChatMessageUpdateSignal {
    ChatUpdatedRequest ChatData;
};

struct OnPleadUpdateSignal {
    PleadUpdatedRequest PleadData;
};

struct TeamInviteReceivedSignal {
    TeamInviteReceivedRequest InviteData;
};

struct TeamEventUpdatedRequestSignal {
    TeamEventUpdatedRequest Request;
};

struct OnTeamTournamentDataUpdateSignal {
    TeamTournamentUpdatedRequest Team;
};

struct OnDmUpdatedSignal {
    DmUpdatedRequest Dm;
};
