#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server {

struct Backend;

/// The other players: scripted people with names, avatars and levels, in teams with a chat history, made once from
/// the seed of `World.json` and kept in the database, and newcomers who join after each real player. Real players join
/// them in the same tables, which are the world's alone: `teams`, `team_members` (with role, donations and time of
/// joining), `team_chat`, `team_status`, `pleas` and `plea_donors`. A user id (`UserIds`) is also the friend code by
/// which the game finds a player. How they act is `Peers`; what they say and do reaches the real players through the
/// hub.
namespace World {

// Numbers as the game reads them.
enum class Role : int { None = 0, WantsToJoin = 1, Member = 2, Admin = 3, Owner = 4, Banned = 5 };
enum class JoinType : int { None = 0, Closed = 1, Open = 2 };
enum class StatusChange : int {
    LoggedOn = 1,
    LoggedOff = 2,
    JoinedTeam = 3,
    LeftTeam = 4,
    WantsToJoinTeam = 5,
    InvitedToTeam = 6,
    DeletedJoinRequest = 7,
    DeletedInvite = 8,
    AdminRightsGranted = 10,
    AdminRightsRemoved = 11,
    OwnerRightsGranted = 12
};

/// A team holds no more, join requests aside.
constexpr int64_t MaxMembers = 50;

/// Makes the world, unless the database holds one already. The clock step does it first.
void Ensure(Backend& backend);
/// A scripted person who joins the world now, with the next user id. Without a name, one that nobody has yet.
std::string Newcomer(Backend& backend, std::string name = {});
/// A newcomer with the given id, which must be well-formed; later ids come after it.
std::string Newcomer(Backend& backend, std::string name, const std::string& userId);
/// The seed that the stored world was made from.
int64_t Seed(Backend& backend);

bool IsScripted(Backend& backend, const std::string& userId);
/// The team that the player is a member of (any role from member up), or 0.
int64_t TeamOf(Backend& backend, const std::string& userId);
/// Those of the team's members, from member up, that are real players.
std::vector<std::string> RealMembers(Backend& backend, int64_t teamId);
/// The scripted members of the team, from member up, but `except`.
std::vector<std::string> ScriptedMembers(Backend& backend, int64_t teamId, const std::string& except = {});

/// The player's role in that team: `None` without a row there.
Role RoleIn(Backend& backend, int64_t teamId, const std::string& userId);
/// Members from member up.
int64_t MemberCount(Backend& backend, int64_t teamId);

/// Puts a player into a team as a member, out of any team before, and tells the team, the player too.
void Join(Backend& backend, int64_t teamId, const std::string& userId, Role role = Role::Member);
/// Takes a player out of their team and tells the team, the player too, with `LeftTeam`. A banned player keeps a row
/// that bars them from joining again. An owner who leaves hands the team to an admin, else to the longest member; the
/// last member's leaving ends the team.
void Leave(Backend& backend, const std::string& userId, bool banned = false);
/// A team without an owner passes to its eldest admin, else to its eldest member, who is told; one without a member is
/// closed.
void HandOn(Backend& backend, int64_t teamId);
/// Gives a member another role, and tells the team by the change.
void SetRole(Backend& backend, int64_t teamId, const std::string& userId, Role role, StatusChange change);
/// Keeps the change in the team's log, and pushes it to the team's real members but `except`.
void Tell(Backend& backend, int64_t teamId, const std::string& userId, StatusChange change,
          const std::string& except = {});
/// Writes a line into the team's chat and pushes it to the others of the team. 0 for a player in no team.
int64_t Say(Backend& backend, const std::string& userId, const std::string& message, const std::string& details = {},
            int64_t type = 0);
/// A member's plea for lives, which the team is told of and the scripted mates answer.
/// Refuses a player who is in no team.
int64_t Plead(Backend& backend, const std::string& userId, int64_t target);
/// Lives for the plea from a member of its team, the one who asked included, up to what it still lacks. False if the
/// plea is gone or full, or the donor has helped it already.
bool Donate(Backend& backend, int64_t pleaId, const std::string& donorId, int64_t amount = 1);

// The team as the game reads it, in the keys of its records.
/// The team's fields, with its "Members" and "OnlineMembers"; null for no such team.
Json TeamRecord(Backend& backend, int64_t teamId);
/// Members and join requesters, in the order they came.
Json MemberRecords(Backend& backend, int64_t teamId);
/// The record of a "TeamInviteReceived" push, and of an invite in the profile answer.
Json InviteRecord(Backend& backend, int64_t inviteId);
/// The team events that run now for a player of those A/B groups, which alone take points and milestones: the team
/// chest, and a team bingo that the timed events list.
std::vector<int64_t> RunningTeamEvents(Backend& backend, const Json& groups);
/// Adds a member's points to a team event, and tells the whole team, the one who scored too. The team's points of
/// events that no longer run for anyone go.
void Score(Backend& backend, int64_t teamId, int64_t eventId, const std::string& userId, int64_t points);
/// The team chest that runs now, with the team's points in it, every member's and the player's own; the world's
/// "TeamChest" recurs, each run with its own id. The chest is listed for players without a team, too, with no points.
/// Empty when none runs.
Json TeamEvents(Backend& backend, int64_t teamId);
/// The id of the team chest that runs now, or 0.
int64_t RunningTeamChest(Backend& backend);
/// The running team bingo of the events list; 0 when none runs.
int64_t RunningTeamBingo(Backend& backend);
/// The chest's target.
int64_t TeamChestTarget(Backend& backend);
/// "ChatLog", "PleadLog" (with each plea's "Donors") and "StatusLog", oldest first, of the last days.
Json HistoryRecord(Backend& backend, int64_t teamId);

// Pushes go out through the hub (`backend.Realtime`), with the keys that these records name in capitals.
/// The record of a "PleadUpdated" push.
Json PleaRecord(Backend& backend, int64_t pleaId, const std::string& updaterId);
/// The record of a "UserStatusChanged" push, with what others see of the player.
Json StatusRecord(Backend& backend, const std::string& userId, StatusChange change);

} // namespace World
} // namespace server
