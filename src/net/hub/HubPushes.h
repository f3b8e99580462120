#pragma once

#include "net/hub/HubEnums.h"
#include "net/hub/HubRecord.h"
#include "net/hub/HubRequests.h"

#include <cstdint>
#include <string>
#include <vector>

// The records that the hub pushes: the one argument of each method that it calls on the game.

/// A team's chat line, new or changed. `Time` is in Unix seconds.
struct ChatUpdatedRequest {
    int64_t Id = 0;
    int64_t Time = 0;
    std::string UserId;
    std::string Message;
    bool Deleted = false;
    std::string Details;
    int64_t Type = 0;
    HUB_RECORD(ChatUpdatedRequest, Id, Time, UserId, Message, Deleted, Details, Type);
};

/// A plea for lives, new or with more given to it.
struct PleadUpdatedRequest {
    int64_t Id = 0;
    int64_t Time = 0;
    bool Deleted = false;
    std::string RequesterUserId;
    std::string UpdaterUserId;
    int64_t Progress = 0;
    int64_t Target = 0;
    HUB_RECORD(PleadUpdatedRequest, Id, Time, Deleted, RequesterUserId, UpdaterUserId, Progress, Target);
};

struct ReceiveTeamInviteRequestTeamInfo {
    int64_t TeamId = 0;
    std::string Name;
    std::string Badge;
    HUB_RECORD(ReceiveTeamInviteRequestTeamInfo, TeamId, Name, Badge);
};

struct ReceiveTeamInviteRequestInviterInfo {
    std::string UserId;
    std::string FbId;
    std::string Name;
    int64_t Experience = 0;
    int64_t PlayerExperience = 0;
    int AvatarId = 0;
    HUB_RECORD(ReceiveTeamInviteRequestInviterInfo, UserId, FbId, Name, Experience, PlayerExperience, AvatarId);
};

struct TeamInviteReceivedRequest {
    int64_t Id = 0;
    ReceiveTeamInviteRequestTeamInfo Team;
    ReceiveTeamInviteRequestInviterInfo Inviter;
    HUB_RECORD(TeamInviteReceivedRequest, Id, Team, Inviter);
};

/// Another player came online, went away, or changed their standing in a team.
struct UserStatusChangedRequest {
    StatusChange Event = StatusChange::Unknown;
    std::string UserId;
    std::string FbId;
    std::string Name;
    int64_t Tickets = 0;
    int64_t BingoCollections = 0;
    int64_t Experience = 0;
    int64_t PlayerExperience = 0;
    int AvatarId = 0;
    int64_t Donations = 0;
    HUB_RECORD(UserStatusChangedRequest, Event, UserId, FbId, Name, Tickets, BingoCollections, Experience,
               PlayerExperience, AvatarId, Donations);
};

struct TeamEventUpdatedRequest {
    int64_t EventId = 0;
    std::string UserId;
    int64_t TeamPoints = 0;
    int64_t UserPoints = 0;
    HUB_RECORD(TeamEventUpdatedRequest, EventId, UserId, TeamPoints, UserPoints);
};

struct EventMilestoneReachedRequest {
    int64_t EventId = 0;
    std::string UserId;
    int Count = 0;
    HUB_RECORD(EventMilestoneReachedRequest, EventId, UserId, Count);
};

struct TeamTournamentParticipant {
    int64_t TeamId = 0;
    int64_t Points = 0;
    HUB_RECORD(TeamTournamentParticipant, TeamId, Points);
};

struct TeamTournamentUpdatedRequest {
    int64_t TournamentId = 0;
    std::vector<TeamTournamentParticipant> ChangedTeams;
    HUB_RECORD(TeamTournamentUpdatedRequest, TournamentId, ChangedTeams);
};

/// A direct message, new or deleted. `Time` is in Unix seconds.
struct DmUpdatedRequest {
    int64_t Id = 0;
    int64_t Time = 0;
    std::string FromUserId;
    std::string Content;
    bool Deleted = false;
    HUB_RECORD(DmUpdatedRequest, Id, Time, FromUserId, Content, Deleted);
};

/// The hub asks whether the game is still there; it answers with a `PongRequest` of the same payload.
struct PingRequest {
    std::string Payload;
    HUB_RECORD(PingRequest, Payload);
};

// The hub may push these four, but the game hears none of them.

struct TeamUpdatedRequest : TeamRequestData {
    int64_t TeamId = 0;
    HUB_RECORD(TeamUpdatedRequest, TeamId, Name, Description, Badge, JoinType, Tier, Region);
};

struct TeamDeletedRequest {
    int64_t TeamId = 0;
    HUB_RECORD(TeamDeletedRequest, TeamId);
};

struct TeamInviteRemovedRequest {
    int64_t InviteId = 0;
    HUB_RECORD(TeamInviteRemovedRequest, InviteId);
};

struct StatsUpdatedRequest {
    std::string UserId;
    int64_t Tickets = 0;
    int64_t Experience = 0;
    int64_t PlayerExperience = 0;
    int AvatarId = 0;
    int64_t BingoCollections = 0;
    HUB_RECORD(StatsUpdatedRequest, UserId, Tickets, Experience, PlayerExperience, AvatarId, BingoCollections);
};
