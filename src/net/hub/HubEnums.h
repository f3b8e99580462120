#pragma once

#include "engine/base/Enum.h"

// The enumerations that the hub's records carry, as numbers. A number without a member still reads.

NAMED_ENUM(StatusChange, Unknown = 0, LoggedOn = 1, LoggedOff = 2, JoinedTeam = 3, LeftTeam = 4, WantsToJoinTeam = 5,
           InvitedToTeam = 6, DeletedJoinRequest = 7, DeletedInvite = 8, AdminRightsGranted = 10,
           AdminRightsRemoved = 11, OwnerRightsGranted = 12);
NAMED_ENUM(TeamJoinType, None = 0, Closed = 1, Open = 2);
NAMED_ENUM(JoinTeamResult, Joined = 1, RequestSent = 2);
NAMED_ENUM(TeamMemberRole, None = 0, WantsToJoin = 1, Member = 2, Admin = 3, Owner = 4, Banned = 5);
NAMED_ENUM(DetailedChatMessageType, Normal = 0, CollectionCompleted = 1, CollectionSwap = 2, CollectionNeed = 3);
