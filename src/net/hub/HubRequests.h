#pragma once

#include "net/hub/HubEnums.h"
#include "net/hub/HubRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// The records that the game sends: the one argument of each hub method that it calls.

/// What founding or editing a team says about it.
struct TeamRequestData {
    std::string Name;
    std::string Description;
    std::string Badge;
    TeamJoinType JoinType = TeamJoinType::None;
    int64_t Tier = 0;
    std::string Region;
    HUB_RECORD(TeamRequestData, Name, Description, Badge, JoinType, Tier, Region);
};

struct CreateTeamRequest : TeamRequestData {
    HUB_RECORD(CreateTeamRequest, Name, Description, Badge, JoinType, Tier, Region);
};

struct EditTeamRequest : TeamRequestData {
    int64_t TeamId = 0;
    HUB_RECORD(EditTeamRequest, TeamId, Name, Description, Badge, JoinType, Tier, Region);
};

struct DeleteTeamRequest {
    int64_t TeamId = 0;
    HUB_RECORD(DeleteTeamRequest, TeamId);
};

struct JoinTeamRequest {
    int64_t TeamId = 0;
    HUB_RECORD(JoinTeamRequest, TeamId);
};

/// Leaves the player's own team, so it names none.
struct LeaveTeamRequest {
    HUB_RECORD(LeaveTeamRequest);
};

struct ConfirmJoinRequest {
    std::string UserId;
    HUB_RECORD(ConfirmJoinRequest, UserId);
};

struct DeleteJoinRequest {
    int64_t TeamId = 0;
    std::string UserId;
    HUB_RECORD(DeleteJoinRequest, TeamId, UserId);
};

struct InviteToTeamRequest {
    std::string UserId;
    std::string FbId;
    std::string Name;
    int64_t BingoCollections = 0;
    int64_t Tickets = 0;
    int64_t Experience = 0;
    int64_t PlayerExperience = 0;
    int AvatarId = 0;
    HUB_RECORD(InviteToTeamRequest, UserId, FbId, Name, BingoCollections, Tickets, Experience, PlayerExperience,
               AvatarId);
};

struct DeleteInviteRequest {
    int64_t InviteId = 0;
    HUB_RECORD(DeleteInviteRequest, InviteId);
};

struct BanFromTeamRequest {
    std::string UserId;
    HUB_RECORD(BanFromTeamRequest, UserId);
};

struct GrantAdminRightsRequest {
    std::string MemberUserId;
    HUB_RECORD(GrantAdminRightsRequest, MemberUserId);
};

struct RemoveAdminRightsRequest {
    std::string MemberUserId;
    HUB_RECORD(RemoveAdminRightsRequest, MemberUserId);
};

struct SendChatRequest {
    std::string Message;
    std::string Details;
    int64_t Type = 0;
    HUB_RECORD(SendChatRequest, Message, Details, Type);
};

struct DeleteChatRequest {
    int64_t MessageId = 0;
    HUB_RECORD(DeleteChatRequest, MessageId);
};

/// Asks the team for lives.
struct PleadRequest {
    int64_t TargetAmount = 0;
    HUB_RECORD(PleadRequest, TargetAmount);
};

/// Gives lives to another member's plea.
struct DonateRequest {
    int64_t PleadId = 0;
    int64_t Amount = 1;
    int64_t DonationLimit = 0;
    HUB_RECORD(DonateRequest, PleadId, Amount, DonationLimit);
};

struct UpdateEventProgressRequest {
    int64_t EventId = 0;
    int64_t DeltaPoints = 0;
    HUB_RECORD(UpdateEventProgressRequest, EventId, DeltaPoints);
};

struct ReachEventMilestoneRequest {
    int64_t EventId = 0;
    int Count = 0;
    HUB_RECORD(ReachEventMilestoneRequest, EventId, Count);
};

struct UpdateTournamentProgressRequest {
    int64_t TournamentId = 0;
    int64_t DeltaPoints = 0;
    int64_t EnergyUsed = 0;
    HUB_RECORD(UpdateTournamentProgressRequest, TournamentId, DeltaPoints, EnergyUsed);
};

/// The player's figures, which their team mates see. Those that the features keep (`HubFigures`) follow these.
struct UpdateStatsRequest {
    int64_t Tickets = 0;
    int64_t Experience = 0;
    int64_t PlayerExperience = 0;
    int AvatarId = 0;
    HUB_RECORD(UpdateStatsRequest, Tickets, Experience, PlayerExperience, AvatarId);
};

struct PongRequest {
    std::string Payload;
    HUB_RECORD(PongRequest, Payload);
};

struct SendDmRequest {
    std::string ToUserId;
    std::string Content;
    HUB_RECORD(SendDmRequest, ToUserId, Content);
};

/// A direct message to every team mate but those excluded.
struct SendTeamDmRequest {
    std::vector<std::string> ExcludeUserIds;
    std::string Content;
    HUB_RECORD(SendTeamDmRequest, ExcludeUserIds, Content);
};

struct DeleteDmRequest {
    int64_t DmId = 0;
    HUB_RECORD(DeleteDmRequest, DmId);
};

/// For trying the game against a slow or failing hub: the hub waits, throws, or answers with that code.
struct LagRequest {
    int DelayMillis = 0;
    bool ThrowException = false;
    int64_t ReturnErrorCode = 1;
    HUB_RECORD(LagRequest, DelayMillis, ThrowException, ReturnErrorCode);
};
