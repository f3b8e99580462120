/*
 * Carries out the calls that players make over the hub about their teams. A call reaches its
 * function by the name registered at the end, and guards that throw a HubRefusal with one of the
 * game's error numbers stop it before the main change is made. Changes then go through World or
 * straight to the tables in the store, and pushes tell the players concerned. Requests to join
 * share the team_members table with real memberships and differ only by role, so the code must
 * check the role and not just that a row exists.
 */
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/base/Utf8.h"
#include "server/Feature.h"
#include "server/PlainText.h"
#include "server/Users.h"
#include "server/world/Peers.h"
#include "server/world/World.h"

#include <algorithm>

// The hub's methods of a team: membership and roles, chat lines, pleas for lives and donations, invitations and the
// points of team events. Each tells the team by pushes; the world's scripted mates answer pleas and join requests.
//
// Roles: the owner may do everything; an admin may accept and refuse requests, edit the team and remove plain
// members; a member may chat, plead, donate and invite. A team holds at most `World::MaxMembers`, a closed one turns
// a join into a request, and a member donates up to the day's allowance to the pleas of others. The game fills its
// own plea itself at the end, so a donation to one's own plea is allowed and costs nothing of the allowance.

namespace server {
namespace {

// The game's table of errors.
constexpr int64_t NotEnoughTickets = 1701;
constexpr int64_t TeamIsFull = 1703;
constexpr int64_t NotInATeam = 1704;
constexpr int64_t NoTeamWithId = 1705;
constexpr int64_t MissingRights = 1706;
constexpr int64_t TeamNameLengthError = 1707;
constexpr int64_t DescriptionLengthError = 1708;
constexpr int64_t TeamNameExists = 1709;
constexpr int64_t AlreadyMember = 1710;
// Used for an unknown or deleted plea, and also by Donate when the plea already has all it asked
// for.
constexpr int64_t NoPleadFound = 1711;
constexpr int64_t PleadIdDoesntMatchTeam = 1712;
constexpr int64_t UserIsBanned = 1715;
constexpr int64_t NotPendingConfirmation = 1717;
constexpr int64_t NotEnoughDonations = 1719;
// Besides wrong members, this number serves as the refusal for unusable chat lines, invites and
// event points, so the message text tells the cases apart.
constexpr int64_t InvalidMemberRequest = 1727;
constexpr int64_t NoInviteFound = 1728;
// Means that the player has already given to this very plea; no span of time is measured.
constexpr int64_t DonatedTooRecently = 1729;
constexpr int64_t InviteAlreadyExists = 1731;
constexpr int64_t LastMemberInTeam = 1732;
constexpr int64_t JoinRequestExists = 1734;
constexpr int64_t NoEventInfoFound = 1737;

// As the game numbers them.
constexpr int Joined = 1;
// The answer of JoinTeam when the team is closed: a request is stored and the player is not a
// member yet.
constexpr int RequestSent = 2;
/// The kinds of chat line, from a plain one to one that asks for a collection's item.
constexpr int64_t ChatNormal = 0;
// Also the upper bound of the range that SendChat accepts, so a new kind of line above it needs
// this check changed.
constexpr int64_t ChatCollectionNeed = 3;

// Counted in visible characters, while the two maximums below count every character, visible or
// not. None of them counts bytes.
constexpr size_t MinNameLength = 3;
constexpr size_t MaxNameLength = 24;
constexpr size_t MaxDescriptionLength = 200;
/// Points that one call of a team event may add: the game reports the team tokens that its bingo spent in the last
/// four seconds, one for each number called, and a card calls at most 91.
constexpr int64_t MaxEventDelta = 100;

using World::Role;
using World::StatusChange;

// Gives the caller's team id, which is never 0, or refuses. A pending request does not make a
// team: JoinTeam and ConfirmJoin rely on TeamOf being 0 for a player who has only asked to join.
int64_t RequireTeam(Backend& backend, const HubCaller& caller) {
    const int64_t team = World::TeamOf(backend, caller.Player.UserId);
    if (team == 0)
        throw HubRefusal(NotInATeam, "User is not in a team");
    return team;
}

/// The caller's team, where they are at least of that role.
int64_t RequireRole(Backend& backend, const HubCaller& caller, Role least) {
    // The team is checked first, so a player without one hears NotInATeam and not MissingRights.
    // The comparison below depends on the order of the Role values: a higher role must have a
    // higher value.
    const int64_t team = RequireTeam(backend, caller);
    if (World::RoleIn(backend, team, caller.Player.UserId) < least)
        throw HubRefusal(MissingRights, "You do not have the rights to perform this action");
    return team;
}

/// Another member of the caller's team, by id in any letter case.
std::string RequireMate(Backend& backend, int64_t team, const std::string& caller, const Json& id) {
    // Find gives an empty string for an unknown player. The caller is excluded too, so an owner
    // cannot remove or demote themselves through the methods that use this. The id returned is the
    // one Find gives, not the spelling in the request.
    const std::string mate = Users::Find(backend, id.TryString());
    if (mate.empty() || mate == caller || World::TeamOf(backend, mate) != team)
        throw HubRefusal(InvalidMemberRequest, "An invalid team member was requested");
    return mate;
}

// Read afresh from the player's record at each call; JoinTeam compares it with the team's tier.
int64_t TicketsOf(Backend& backend, const std::string& userId) {
    return Users::Record(backend, userId)["Tickets"].TryLong();
}

// Only a check, it reserves nothing. JoinTeam asks it even before storing a request, and
// ConfirmJoin asks again because the team may have filled up in the meantime.
void RequireRoom(Backend& backend, int64_t team) {
    if (World::MemberCount(backend, team) >= World::MaxMembers)
        throw HubRefusal(TeamIsFull, "Team is full!");
}

/// The team's own fields, as founding and editing give them. The badge travels as text.
struct TeamFields {
    std::string Name;
    std::string Description;
    // Kept as a number here and in the table; EditTeam turns it back into text for its push.
    int Badge = 0;
    // After ReadFields this is either Open or Closed, as numbers of World::JoinType.
    int Type = 0;
    // The fewest tickets a player needs to join, never negative.
    int64_t Tier = 0;
    // May be empty, which EditTeam reads as "keep the present one" and CreateTeam stores as it is.
    std::string Region;
};

/// Names, descriptions and regions keep to text; a name shows at least `MinNameLength` characters.
TeamFields ReadFields(const Json& request) {
    // The badge is first parsed from its text, and the field's value as a number is the fallback
    // when that fails. A negative tier becomes 0 instead of being refused, so -5 asks for no
    // tickets.
    TeamFields fields{PlainText::Clean(request["Name"].TryString(), false),
                      PlainText::Clean(request["Description"].TryString(), true),
                      static_cast<int>(ParseLong(request["Badge"].TryString()).value_or(request["Badge"].TryLong())),
                      request["JoinType"].TryInt(),
                      std::max<int64_t>(request["Tier"].TryLong(), 0),
                      std::string(Utf8::Prefix(PlainText::Clean(request["Region"].TryString(), false), 8))};
    // The two bounds measure different things. Invisible characters do not help a name reach 3,
    // but they do count towards 24: 3 visible characters with 22 invisible ones make 25 and are
    // refused.
    if (PlainText::Visible(fields.Name) < MinNameLength || Utf8::Length(fields.Name) > MaxNameLength)
        throw HubRefusal(TeamNameLengthError, "Team name has incorrect length");
    if (Utf8::Length(fields.Description) > MaxDescriptionLength)
        throw HubRefusal(DescriptionLengthError, "Description has invalid length");
    // An unknown join type is not refused but taken as Open, so later code needs to tell only two
    // values apart.
    if (fields.Type != static_cast<int>(World::JoinType::Closed))
        fields.Type = static_cast<int>(World::JoinType::Open);
    return fields;
}

/// Two names are one if they read the same, whatever their letter case, width or invisible characters.
void RequireFreeName(Backend& backend, const std::string& name, int64_t except) {
    // The table holds names as written, so SQL equality would miss lookalikes; the key of every
    // other team's name is worked out and compared here. CreateTeam passes 0 to leave out no team,
    // while EditTeam passes its own id, so that a team can keep its name or change just its letter
    // case.
    const std::string key = PlainText::Key(name);
    for (const Json& team : backend.Store.Query("SELECT name FROM teams WHERE team_id <> ?", {except}))
        if (PlainText::Key(team["name"].TryString()) == key)
            throw HubRefusal(TeamNameExists, Format("Team with name {} already exists!", name));
}

// Checks the text, the details and the type in turn, and returns the id of the new line.
// World::Say is given only the player, so the team check here is needed for its refusal and its
// result is not used.
Json SendChat(Backend& backend, const HubCaller& caller, const Json& request) {
    RequireTeam(backend, caller);
    const std::string message = PlainText::Clean(request["Message"].TryString(), true);
    // Measured after cleaning. A line made only of invisible characters shows nothing and is
    // refused like an empty one.
    if (PlainText::Visible(message) == 0 || Utf8::Length(message) > Limits::ChatCharacters)
        throw HubRefusal(InvalidMemberRequest,
                         Format("A chat line must hold a text of {} characters at most", Limits::ChatCharacters));
    // Unlike the message, details may be empty; only their length is limited.
    const std::string details = PlainText::Clean(request["Details"].TryString(), true);
    if (Utf8::Length(details) > Limits::ChatDetailsCharacters)
        throw HubRefusal(InvalidMemberRequest,
                         Format("A chat line's details may hold {} characters", Limits::ChatDetailsCharacters));
    const int64_t type = request["Type"].TryLong();
    if (type < ChatNormal || type > ChatCollectionNeed)
        throw HubRefusal(InvalidMemberRequest, Format("A chat line has no type {}", type));
    const int64_t id = World::Say(backend, caller.Player.UserId, message, details, type);
    return Json::Object({{"MessageId", id}});
}

Json Plead(Backend& backend, const HubCaller& caller, const Json& request) {
    RequireTeam(backend, caller);
    // An amount out of range is moved to the nearest bound and not refused: 0 asks for 1, and 500
    // asks for 100.
    const int64_t target = std::clamp<int64_t>(request["TargetAmount"].TryLong(), 1, 100);
    return Json::Object({{"PleadId", World::Plead(backend, caller.Player.UserId, target)}});
}

/// Donations that the player has made today, by the server's day, to the pleas of others.
int64_t DonatedToday(Backend& backend, const std::string& userId) {
    constexpr int64_t Day = 24 * 60 * 60;
    // Now less its remainder is the start of the day: at 200000 the remainder is 27200, so
    // counting begins at 172800. The query counts donation rows, leaves out the player's own
    // pleas, and still counts gifts to pleas since marked deleted.
    return backend.Store
        .QueryOne(R"(
            SELECT count(*) AS n FROM plea_donors d JOIN pleas p ON p.id = d.plea_id
            WHERE d.user_id = ?1 AND p.user_id <> ?1 AND d.time >= ?2)",
                  {userId, backend.Now - backend.Now % Day})["n"]
        .TryLong();
}

// Gives to a plea of the caller's own team, at most once per player and plea. The plea must exist,
// belong to the team and have nothing from this player yet before the allowance is looked at, and
// that order decides which refusal the game sees.
Json Donate(Backend& backend, const HubCaller& caller, const Json& request) {
    const std::string& me = caller.Player.UserId;
    const int64_t team = RequireTeam(backend, caller);
    const int64_t pleaId = request["PleadId"].TryLong();
    const Json plea = backend.Store.QueryOne("SELECT * FROM pleas WHERE id = ? AND deleted = 0", {pleaId});
    if (plea.IsNull())
        throw HubRefusal(NoPleadFound, "No such plead found");
    if (plea["team_id"].TryLong() != team)
        throw HubRefusal(PleadIdDoesntMatchTeam, "Plead id and team id don't match");
    if (!backend.Store.QueryOne("SELECT 1 FROM plea_donors WHERE plea_id = ? AND user_id = ?", {pleaId, me}).IsNull())
        throw HubRefusal(DonatedTooRecently, "You donated to this plead too recently");
    // The game names its allowance, but no more than the server's own counts.
    const int64_t ours = backend.Data.Get("World")["DailyDonations"].TryLong(10);
    // With 10 as the server's figure, a named limit of 5 gives 5, a limit of 50 gives 10, and 0 or
    // less gives 10.
    const int64_t named = request["DonationLimit"].TryLong();
    const int64_t allowance = named > 0 ? std::min(named, ours) : ours;
    const bool own = plea["user_id"].TryString() == me;
    // Must be counted before World::Donate, since the answer at the end subtracts the new donation
    // itself. Counting afterwards would take it off twice.
    const int64_t before = DonatedToday(backend, me);
    if (!own && before >= allowance)
        throw HubRefusal(NotEnoughDonations, "Not enough donations left over");
    // World::Donate has the last word: a false result means that nothing was taken because the
    // plea is full.
    if (!World::Donate(backend, pleaId, me, request["Amount"].TryLong(1)))
        throw HubRefusal(NoPleadFound, "The plead has all it asked for");
    // With an allowance of 10 and 3 given before, a gift to another's plea leaves 6 and one to the
    // caller's own leaves 7. The floor of 0 matters for an own plea, which passes even when more
    // was given today than a small named limit allows.
    return Json::Object({{"RemainingDonations", std::max<int64_t>(allowance - before - (own ? 0 : 1), 0)}});
}

// An open team takes the player at once; a closed one stores a request and waits for ConfirmJoin
// or DeleteJoin. The ban, ticket and room checks come before that split, so they hold for requests
// too.
Json JoinTeam(Backend& backend, const HubCaller& caller, const Json& request) {
    const std::string& me = caller.Player.UserId;
    const int64_t team = request["TeamId"].TryLong();
    const Json row = backend.Store.QueryOne("SELECT * FROM teams WHERE team_id = ?", {team});
    if (row.IsNull())
        throw HubRefusal(NoTeamWithId, Format("Could not find team with id {}", team));
    if (World::TeamOf(backend, me) != 0)
        throw HubRefusal(AlreadyMember, "User is already a member of a team");
    // Read once for two uses: a ban ends the call here, and a pending request matters only further
    // down, for a closed team.
    const Role role = World::RoleIn(backend, team, me);
    if (role == Role::Banned)
        throw HubRefusal(UserIsBanned, "User is banned");
    if (TicketsOf(backend, me) < row["tier"].TryLong())
        throw HubRefusal(NotEnoughTickets, "Team requires more tickets");
    RequireRoom(backend, team);
    // A request may still be pending if the team was closed when the player asked. It is no
    // obstacle here: World::Join is called over it, just as ConfirmJoin does.
    if (row["type"].TryInt() != static_cast<int>(World::JoinType::Closed)) {
        World::Join(backend, team, me);
        return Json::Object({{"Result", Joined}});
    }
    if (role == Role::WantsToJoin)
        throw HubRefusal(JoinRequestExists, Format("Join request from {} to {} already exists.", me, team));
    // Stored before the pushes and the call to Peers, which all speak of this request.
    backend.Store.Query("INSERT INTO team_members (user_id, team_id, role, joined_at) VALUES (?, ?, ?, ?)",
                        {me, team, static_cast<int>(Role::WantsToJoin), backend.Now});
    World::Tell(backend, team, me, StatusChange::WantsToJoinTeam);
    // The player is not a member yet, so the new status is also sent to them directly.
    backend.Realtime.SendToPlayer(me, "UserStatusChanged",
                                  World::StatusRecord(backend, me, StatusChange::WantsToJoinTeam));
    Peers::OnJoinRequest(backend, team, me);
    return Json::Object({{"Result", RequestSent}});
}

Json LeaveTeam(Backend& backend, const HubCaller& caller, const Json&) {
    const int64_t team = RequireTeam(backend, caller);
    // Refusing the last member keeps a team from being left empty; DeleteTeam is the way to end
    // it.
    if (World::MemberCount(backend, team) == 1)
        throw HubRefusal(LastMemberInTeam, "You are the last member in the team. Please use 'delete team' instead.");
    World::Leave(backend, caller.Player.UserId);
    return nullptr;
}

// Checks that the player is free and that the fields and name are acceptable before the first
// write, so a refusal leaves no half-made team behind.
Json CreateTeam(Backend& backend, const HubCaller& caller, const Json& request) {
    const std::string& me = caller.Player.UserId;
    if (World::TeamOf(backend, me) != 0)
        throw HubRefusal(AlreadyMember, "User is already a member of a team");
    const TeamFields fields = ReadFields(request);
    RequireFreeName(backend, fields.Name, 0);
    backend.Store.Query(
        R"(
        INSERT INTO teams (name, description, badge, type, tier, region, created_at) VALUES (?, ?, ?, ?, ?, ?, ?))",
        {fields.Name, fields.Description, fields.Badge, fields.Type, fields.Tier, fields.Region, backend.Now});
    // SQLite gives the id of the latest insert on the connection, so this must be read before
    // anything else inserts a row, such as the join below.
    const int64_t team = backend.Store.QueryOne("SELECT last_insert_rowid() AS id")["id"].TryLong();
    // Requests to other teams lapse.
    backend.Store.Query("DELETE FROM team_members WHERE user_id = ? AND role = ?",
                        {me, static_cast<int>(Role::WantsToJoin)});
    // The founder enters through the same World::Join as others, but with the owner's role named.
    // No room check is needed in a team just created.
    World::Join(backend, team, me, Role::Owner);
    return Json::Object({{"TeamId", team}});
}

// Replaces all the editable fields at once, so the request has to carry each of them except the
// region.
Json EditTeam(Backend& backend, const HubCaller& caller, const Json& request) {
    const int64_t team = RequireRole(backend, caller, Role::Admin);
    // A request that names no team, or 0, means the caller's own. Naming another team is refused,
    // even though the update would use the caller's team anyway.
    if (request["TeamId"].TryLong() != 0 && request["TeamId"].TryLong() != team)
        throw HubRefusal(MissingRights, "You do not have the rights to perform this action");
    TeamFields fields = ReadFields(request);
    // The game's edit names no region: the team keeps its own.
    if (fields.Region.empty())
        fields.Region =
            backend.Store.QueryOne("SELECT region FROM teams WHERE team_id = ?", {team})["region"].TryString();
    // Comes after the rights and length checks because it reads every other team's name.
    RequireFreeName(backend, fields.Name, team);
    backend.Store.Query(
        "UPDATE teams SET name = ?, description = ?, badge = ?, type = ?, tier = ?, region = ? WHERE team_id = ?",
        {fields.Name, fields.Description, fields.Badge, fields.Type, fields.Tier, fields.Region, team});
    // Sends the values as stored, after cleaning and correction, and not as the request gave them.
    backend.Realtime.SendToTeam(backend, team, "TeamUpdated",
                                Json::Object({{"TeamId", team},
                                              {"Name", fields.Name},
                                              {"Description", fields.Description},
                                              {"Badge", std::to_string(fields.Badge)},
                                              {"JoinType", fields.Type},
                                              {"Tier", fields.Tier},
                                              {"Region", fields.Region}}));
    return nullptr;
}

/// The owner's own team, whatever the request names.
Json DeleteTeam(Backend& backend, const HubCaller& caller, const Json&) {
    const int64_t team = RequireRole(backend, caller, Role::Owner);
    // The other members are announced as leaving one by one, and the owner after them. All pushes
    // go out before the team's row is deleted, so that what they look up about the team is still
    // there.
    for (const Json& row : backend.Store.Query(
             "SELECT user_id FROM team_members WHERE team_id = ? AND role BETWEEN 2 AND 4 AND user_id <> ?",
             {team, caller.Player.UserId}))
        World::Tell(backend, team, row["user_id"].TryString(), StatusChange::LeftTeam);
    World::Tell(backend, team, caller.Player.UserId, StatusChange::LeftTeam);
    backend.Realtime.SendToTeam(backend, team, "TeamDeleted", Json::Object({{"TeamId", team}}));
    backend.Store.Query("DELETE FROM teams WHERE team_id = ?", {team});
    return nullptr;
}

/// A request to the caller's team, from the player named.
std::string RequireRequest(Backend& backend, int64_t team, const Json& id) {
    // An unknown player and one who never asked get the same refusal. The id returned is the one
    // the member table uses.
    const std::string user = Users::Find(backend, id.TryString());
    if (user.empty() || World::RoleIn(backend, team, user) != Role::WantsToJoin)
        throw HubRefusal(NotPendingConfirmation, "User is not pending confirmation");
    return user;
}

// Turns a pending request into a membership. The rights come first, then the request itself, then
// whether the player is still free, and last whether there is room.
Json ConfirmJoin(Backend& backend, const HubCaller& caller, const Json& request) {
    const int64_t team = RequireRole(backend, caller, Role::Admin);
    const std::string user = RequireRequest(backend, team, request["UserId"]);
    // The player may have got into a team after asking. Such a request can no longer be granted,
    // so it is deleted as well as refused.
    if (World::TeamOf(backend, user) != 0) {
        backend.Store.Query("DELETE FROM team_members WHERE user_id = ? AND team_id = ?", {user, team});
        throw HubRefusal(AlreadyMember, "User is already a member of a team");
    }
    // A full team refuses but keeps the request, so an admin can confirm it once a place is free.
    RequireRoom(backend, team);
    World::Join(backend, team, user);
    return nullptr;
}

/// The requester withdraws, or an admin of the team refuses.
Json DeleteJoin(Backend& backend, const HubCaller& caller, const Json& request) {
    const std::string& me = caller.Player.UserId;
    const int64_t team = request["TeamId"].TryLong();
    // Without a UserId the caller withdraws their own request. An unknown id gives an empty
    // string, which differs from the caller, so it then needs an admin's rights and ends in
    // NotPendingConfirmation.
    const std::string user =
        request["UserId"].TryString().empty() ? me : Users::Find(backend, request["UserId"].TryString());
    // The team id comes from the request, so being an admin somewhere is not enough: it must be
    // the caller's own team.
    if (user != me && (World::TeamOf(backend, me) != team || World::RoleIn(backend, team, me) < Role::Admin))
        throw HubRefusal(MissingRights, "You do not have the rights to perform this action");
    // The delete below does not look at the role. Without this check it would also remove a real
    // membership when a member names their own team.
    RequireRequest(backend, team, Json(user));
    backend.Store.Query("DELETE FROM team_members WHERE user_id = ? AND team_id = ?", {user, team});
    World::Tell(backend, team, user, StatusChange::DeletedJoinRequest);
    backend.Realtime.SendToPlayer(user, "UserStatusChanged",
                                  World::StatusRecord(backend, user, StatusChange::DeletedJoinRequest));
    return nullptr;
}

Json BanFromTeam(Backend& backend, const HubCaller& caller, const Json& request) {
    const int64_t team = RequireRole(backend, caller, Role::Admin);
    const std::string mate = RequireMate(backend, team, caller.Player.UserId, request["UserId"]);
    // RequireRole let in admins and the owner; this narrows it. The owner may remove any mate, an
    // admin only plain members, so one admin cannot remove another.
    if (World::RoleIn(backend, team, caller.Player.UserId) != Role::Owner &&
        World::RoleIn(backend, team, mate) != Role::Member)
        throw HubRefusal(MissingRights, "You do not have the rights to perform this action");
    // The extra flag sets this removal apart from a member leaving of their own accord in
    // LeaveTeam.
    World::Leave(backend, mate, true);
    return nullptr;
}

Json GrantAdminRights(Backend& backend, const HubCaller& caller, const Json& request) {
    const int64_t team = RequireRole(backend, caller, Role::Owner);
    const std::string mate = RequireMate(backend, team, caller.Player.UserId, request["MemberUserId"]);
    // Only a plain member can be raised, so a repeated call is refused and sends no second status
    // change.
    if (World::RoleIn(backend, team, mate) != Role::Member)
        throw HubRefusal(InvalidMemberRequest, "The member is an admin already");
    World::SetRole(backend, team, mate, Role::Admin, StatusChange::AdminRightsGranted);
    return nullptr;
}

Json RemoveAdminRights(Backend& backend, const HubCaller& caller, const Json& request) {
    const int64_t team = RequireRole(backend, caller, Role::Owner);
    const std::string mate = RequireMate(backend, team, caller.Player.UserId, request["MemberUserId"]);
    // The mirror of GrantAdminRights: only an admin can be lowered, back to a plain member.
    if (World::RoleIn(backend, team, mate) != Role::Admin)
        throw HubRefusal(InvalidMemberRequest, "The member is no admin");
    World::SetRole(backend, team, mate, Role::Member, StatusChange::AdminRightsRemoved);
    return nullptr;
}

// Any member may invite, whatever their role. The player must exist, be someone else and be in no
// team at all.
Json InviteToTeam(Backend& backend, const HubCaller& caller, const Json& request) {
    const std::string& me = caller.Player.UserId;
    const int64_t team = RequireTeam(backend, caller);
    const std::string user = Users::Find(backend, request["UserId"].TryString());
    if (user.empty() || user == me)
        throw HubRefusal(InvalidMemberRequest, "An invalid invite was requested");
    if (World::TeamOf(backend, user) != 0)
        throw HubRefusal(AlreadyMember, "User is already a member of a team");
    // One invite per team and player, whoever sent it; another team may still invite the same
    // player.
    if (!backend.Store.QueryOne("SELECT 1 FROM team_invites WHERE team_id = ? AND user_id = ?", {team, user}).IsNull())
        throw HubRefusal(InviteAlreadyExists, Format("Invite from team {} to user {} already exists", team, user));
    backend.Store.Query("INSERT INTO team_invites (team_id, user_id, inviter_id, time) VALUES (?, ?, ?, ?)",
                        {team, user, me, backend.Now});
    // Read straight after the insert, as in CreateTeam, since both InviteRecord and Peers find the
    // invite by this id.
    const int64_t invite = backend.Store.QueryOne("SELECT last_insert_rowid() AS id")["id"].TryLong();
    backend.Realtime.SendToPlayer(user, "TeamInviteReceived", World::InviteRecord(backend, invite));
    // A scripted player has no game to answer the push, so Peers is told to deal with the invite.
    if (World::IsScripted(backend, user))
        Peers::OnTeamInvite(backend, invite, user);
    return Json::Object({{"InviteId", invite}});
}

Json DeleteInvite(Backend& backend, const HubCaller& caller, const Json& request) {
    const int64_t invite = request["InviteId"].TryLong();
    // Read before the delete, because the team and the player invited are needed for the check and
    // the push.
    const Json row = backend.Store.QueryOne("SELECT * FROM team_invites WHERE id = ?", {invite});
    // The invited player may decline, and any member of the inviting team may withdraw. Anyone
    // else gets the same refusal as for an invite that does not exist.
    if (row.IsNull() || (row["user_id"].TryString() != caller.Player.UserId &&
                         World::TeamOf(backend, caller.Player.UserId) != row["team_id"].TryLong()))
        throw HubRefusal(NoInviteFound, "No such invite found");
    backend.Store.Query("DELETE FROM team_invites WHERE id = ?", {invite});
    backend.Realtime.SendToPlayer(row["user_id"].TryString(), "TeamInviteRemoved",
                                  Json::Object({{"InviteId", invite}}));
    return nullptr;
}

/// A team event that runs now for the caller.
int64_t RequireRunningEvent(Backend& backend, const HubCaller& caller, const Json& id) {
    const int64_t event = id.TryLong();
    // Asked with the caller's groups, so the same id may be running for one player and refused for
    // another.
    const std::vector<int64_t> running = World::RunningTeamEvents(backend, caller.Player.Groups);
    if (std::ranges::find(running, event) == running.end())
        throw HubRefusal(NoEventInfoFound,
                         Format("No event info exists with id {} or it is deleted or finished", event));
    return event;
}

/// A team event's points reach every member, the one who scored them too.
Json UpdateEventProgress(Backend& backend, const HubCaller& caller, const Json& request) {
    const int64_t team = RequireTeam(backend, caller);
    const int64_t event = RequireRunningEvent(backend, caller, request["EventId"]);
    const int64_t delta = request["DeltaPoints"].TryLong();
    // Out of range is refused here, not moved to the nearest bound as in Plead: 0 and 101 both
    // fail, 1 and 100 pass.
    if (delta < 1 || delta > MaxEventDelta)
        throw HubRefusal(InvalidMemberRequest, Format("Points must be between 1 and {}", MaxEventDelta));
    World::Score(backend, team, event, caller.Player.UserId, delta);
    return nullptr;
}

// Writes nothing itself: it passes the news on to the team, with the count as the game sent it.
Json ReachEventMilestone(Backend& backend, const HubCaller& caller, const Json& request) {
    const int64_t team = RequireTeam(backend, caller);
    const int64_t event = RequireRunningEvent(backend, caller, request["EventId"]);
    backend.Realtime.SendToTeam(
        backend, team, "EventMilestoneReached",
        Json::Object({{"EventId", event}, {"UserId", caller.Player.UserId}, {"Count", request["Count"].TryInt()}}));
    return nullptr;
}

/// The answer to the hub's ping, and the player's figures for the others: both are only heard.
Json Acknowledge(Backend&, const HubCaller&, const Json&) {
    return nullptr;
}

// The id is SQLite's own row id, which is why last_insert_rowid gives it to InviteToTeam. No
// constraint forbids a second invite for the same team and player, so the query in InviteToTeam is
// what prevents it. Event points have one row per event, team and player, so a player who changes
// teams gets a separate row.
constexpr const char* InviteTables = R"(
    CREATE TABLE IF NOT EXISTS team_invites (
        id INTEGER PRIMARY KEY,
        team_id INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
        user_id TEXT NOT NULL,
        inviter_id TEXT NOT NULL,
        time INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS team_event_points (
        event_id INTEGER NOT NULL,
        team_id INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
        user_id TEXT NOT NULL,
        points INTEGER NOT NULL,
        PRIMARY KEY (event_id, team_id, user_id)))";

} // namespace

// The strings are the names that the game calls, so renaming a function here is free but renaming
// its string is not.
REGISTER_SERVER_FEATURE(.Tables = InviteTables, .HubMethods = {{"SendChat", SendChat},
                                                               {"Plead", Plead},
                                                               {"Donate", Donate},
                                                               {"JoinTeam", JoinTeam},
                                                               {"LeaveTeam", LeaveTeam},
                                                               {"CreateTeam", CreateTeam},
                                                               {"EditTeam", EditTeam},
                                                               {"DeleteTeam", DeleteTeam},
                                                               {"ConfirmJoin", ConfirmJoin},
                                                               {"DeleteJoin", DeleteJoin},
                                                               {"BanFromTeam", BanFromTeam},
                                                               {"GrantAdminRights", GrantAdminRights},
                                                               {"RemoveAdminRights", RemoveAdminRights},
                                                               {"InviteToTeam", InviteToTeam},
                                                               {"DeleteInvite", DeleteInvite},
                                                               {"UpdateEventProgress", UpdateEventProgress},
                                                               {"ReachEventMilestone", ReachEventMilestone},
                                                               {"Pong", Acknowledge},
                                                               {"UpdateStats", Acknowledge}});

} // namespace server
