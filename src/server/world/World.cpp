/*
 * Makes and keeps a world of scripted people and their teams, in which real players join, chat,
 * plead for lives and score in team events. The state lives in the database tables declared here:
 * a row in `people` marks a scripted person, a row in `team_members` gives a role in a team. On
 * each clock step Ensure makes the world from its seed if there is none, then Peers moves the
 * scripted players. Changes to a team write their rows first, trim old ones, then build a record
 * from the store and send it to the team, so what is sent matches what is stored.
 */
#include "server/world/World.h"

#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/system/Random.h"
#include "server/Feature.h"
#include "server/UserIds.h"
#include "server/Users.h"
#include "server/features/Events.h"
#include "server/world/Peers.h"

#include <algorithm>

namespace server {
namespace {

// Times here are in seconds, as is `backend.Now`; settings counted in days are multiplied by this.
constexpr int64_t Day = 24 * 60 * 60;
constexpr int ChatTypeNormal = 0;
/// The event type of the team bingo, as the game numbers it.
constexpr int TeamBingo = 45;

// Draws from a setting such as [3, 7], both ends included: the upper bound of Range is left out,
// hence the + 1. A missing or short setting gives the fallback without a draw, so adding one to
// the data shifts the later draws from the same seed.
int RangeOf(Random& dice, const Json& range, int fallback = 0) {
    if (!range.IsArray() || range.Size() < 2)
        return fallback;
    return dice.Range(range[0].TryInt(), range[1].TryInt() + 1);
}

/// The experience at which each level starts, from the game's own table.
std::vector<int64_t> LevelThresholds(const Backend& backend) {
    // The second cell of a line counts if it is a number, so a heading or blank line is skipped
    // and index 0 holds the start of level 1. Without the table the list is empty, and
    // ExperienceOfLevel then gives 0.
    std::vector<int64_t> thresholds;
    const std::string table = backend.Files.TryLoad("PlayerExperienceData.csv").value_or("");
    for (const std::string_view line : Split(table, '\n')) {
        const std::vector<std::string_view> cells = Split(line, ';');
        if (const auto experience = cells.size() > 1 ? ParseLong(Strings::Trim(cells[1])) : std::nullopt)
            thresholds.push_back(*experience);
    }
    return thresholds;
}

// Picks a point within the level. With thresholds {0, 50, 120}, level 2 gives 50 to 119. Level 3
// has no next threshold, so it gives exactly 120, as does any higher level.
int64_t ExperienceOfLevel(Random& dice, const std::vector<int64_t>& thresholds, int level) {
    if (thresholds.empty())
        return 0;
    const size_t index = std::clamp<size_t>(level - 1, 0, thresholds.size() - 1);
    const int64_t next = index + 1 < thresholds.size() ? thresholds[index + 1] : thresholds[index] + 1;
    // The maximum keeps the range from being empty when two thresholds in the table are equal or
    // fall.
    return dice.Range(thresholds[index], std::max(next, thresholds[index] + 1));
}

/// A scripted person, with the next user id.
std::string MakePerson(Backend& backend, const Json& world, Random& dice, const std::string& name,
                       const std::vector<int64_t>& thresholds) {
    // The dice are drawn in a fixed order, here and in the braced list below, which C++ evaluates
    // from left to right. Adding, removing or moving a draw changes the people that a given seed
    // makes.
    const std::string id = UserIds::Next(backend, dice);
    const int level = RangeOf(dice, world["Levels"], 1);
    const bool vip = dice.Value() < 0.2f;
    // Tickets grow with the level: level 5 gets 5 times 20 to 79, so 100 to 395. About one person
    // in five has `experience`, and the rest have 0. The last visit falls within the past three
    // days.
    backend.Store.Query(R"(
        INSERT INTO people (user_id, name, avatar_id, picture_id, experience, player_experience, tickets,
                            last_seen, online)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?))",
                        {id, name, RangeOf(dice, world["AvatarIds"]), RangeOf(dice, world["PictureIds"]),
                         vip ? dice.Range(100, 5000) : 0, ExperienceOfLevel(dice, thresholds, level),
                         level * dice.Range(20, 80), backend.Now - dice.Range(int64_t{0}, 3 * Day),
                         dice.Value() < world["OnlineChance"].TryFloat()});
    return id;
}

// Gives the new ids in the order in which the people were made. MakeTeams shuffles them again, so
// that order does not decide who shares a team.
std::vector<std::string> MakePeople(Backend& backend, const Json& world, Random& dice) {
    std::vector<std::string> names;
    for (const Json& name : world["Names"].Items())
        names.push_back(name.TryString());
    // Shuffled before the cut, so that the seed decides which names are used and not just their
    // order.
    dice.Shuffle(names);
    // The minimum keeps resize from growing the list, which would add people with empty names when
    // `Players` exceeds the number of names.
    names.resize(std::min<size_t>(names.size(), world["Players"].TryInt()));

    const std::vector<int64_t> thresholds = LevelThresholds(backend);
    std::vector<std::string> ids;
    for (const std::string& name : names)
        ids.push_back(MakePerson(backend, world, dice, name, thresholds));
    return ids;
}

// Gives a new team some past chat by random members. A team of one or none gets no lines, which
// also keeps the pick of a member below from drawing out of an empty list.
void WriteHistory(Backend& backend, const Json& world, Random& dice, int64_t team,
                  const std::vector<std::string>& members) {
    const int lines = members.size() > 1 ? RangeOf(dice, world["ChatHistory"]) : 0;
    // HistoryRecord looks back over the same `ChatDays` with the same default, so the lines made
    // here fall within what it shows when the world is new.
    const int64_t span = world["ChatDays"].TryInt(1) * Day;
    std::vector<int64_t> times;
    for (int line = 0; line < lines; ++line)
        times.push_back(backend.Now - dice.Range(int64_t{60}, span));
    // Sorted before the inserts, so that row ids rise with time. TrimChat drops the lowest ids as
    // the oldest lines; unsorted, it could delete a recent line and keep an older one.
    std::ranges::sort(times);
    const std::span<const Json> texts = world["Chat"].Items();
    for (const int64_t time : times) {
        if (texts.empty())
            break;
        backend.Store.Query(
            "INSERT INTO team_chat (team_id, time, user_id, message, details, type) VALUES (?, ?, ?, ?, '', ?)",
            {team, time, members[dice.Next(static_cast<int>(members.size()))],
             texts[dice.Next(static_cast<int>(texts.size()))], ChatTypeNormal});
    }
}

/// The first member owns the team, and larger teams have an admin or two.
void MakeTeams(Backend& backend, const Json& world, Random& dice, std::vector<std::string> people) {
    // The list is taken by value, so the shuffle leaves the caller's order alone. Teams then take
    // consecutive slices of it, which puts each person in at most one team.
    dice.Shuffle(people);
    size_t next = 0;
    // Raised before use, so the first team is 101. Team ids must never be 0, which TeamOf returns
    // for no team.
    int64_t teamId = 100;
    for (const Json& team : world["Teams"].Items()) {
        ++teamId;
        backend.Store.Query(R"(
            INSERT INTO teams (team_id, name, description, badge, type, tier, region, created_at)
            VALUES (?, ?, ?, ?, ?, ?, ?, ?))",
                            {teamId, team["Name"], team["Description"].TryString(), team["Badge"].TryInt(),
                             team["Type"].TryInt(), team["Tier"].TryInt(), team["Region"].TryString(),
                             backend.Now - dice.Range(10 * Day, 400 * Day)});
        // When people run short, a team late in the list gets fewer members than its `Size`, or
        // none. People left over after the last team stay loners.
        const size_t size = std::min<size_t>(team["Size"].TryInt(), people.size() - next);
        const std::vector<std::string> members(people.begin() + next, people.begin() + next + size);
        next += size;
        // One admin for each full five members: a team of 12 has admins at index 1 and 2, a team
        // of 4 has none.
        const size_t admins = size / 5;
        for (size_t index = 0; index < members.size(); ++index) {
            const World::Role role = index == 0        ? World::Role::Owner
                                     : index <= admins ? World::Role::Admin
                                                       : World::Role::Member;
            backend.Store.Query(
                "INSERT INTO team_members (user_id, team_id, role, donated, joined_at) VALUES (?, ?, ?, ?, ?)",
                {members[index], teamId, static_cast<int>(role), dice.Range(0, 40),
                 backend.Now - dice.Range(Day, 60 * Day)});
        }
        // The team's total starts as the sum of its members' donations. From then on Donate raises
        // both, but Leave takes nothing off the total, so it can exceed the sum over the present
        // members.
        backend.Store.Query(
            "UPDATE teams SET donations = (SELECT coalesce(sum(donated), 0) FROM team_members WHERE team_id = ?1) "
            "WHERE team_id = ?1",
            {teamId});
        WriteHistory(backend, world, dice, teamId, members);
    }
}

// Ensure comes first, because Welcome and Act work on the people and teams that it makes.
void ClockStep(Backend& backend) {
    World::Ensure(backend);
    Peers::Welcome(backend);
    Peers::Act(backend);
}

// A changed column here does not reach a database that already has the table, because of IF NOT
// EXISTS. The key of `team_members` is the pair of user and team, so one user can have several
// rows, such as bans in other teams; Join keeps it to one team besides those. The key of
// `plea_donors` allows one donation for each donor and plea. HandOn deletes just the `teams` row
// and leaves the rest to the cascades, which SQLite carries out only with foreign keys switched
// on.
constexpr const char* WorldTables = R"(
    CREATE TABLE IF NOT EXISTS world (
        seed INTEGER NOT NULL,
        made_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS people (
        user_id TEXT PRIMARY KEY,
        name TEXT NOT NULL,
        avatar_id INTEGER NOT NULL,
        picture_id INTEGER NOT NULL,
        experience INTEGER NOT NULL,
        player_experience INTEGER NOT NULL,
        tickets INTEGER NOT NULL,
        last_seen INTEGER NOT NULL,
        online INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS teams (
        team_id INTEGER PRIMARY KEY,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        description TEXT NOT NULL,
        badge INTEGER NOT NULL,
        type INTEGER NOT NULL,
        tier INTEGER NOT NULL,
        region TEXT NOT NULL,
        donations INTEGER NOT NULL DEFAULT 0,
        created_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS team_members (
        user_id TEXT NOT NULL,
        team_id INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
        role INTEGER NOT NULL,
        donated INTEGER NOT NULL DEFAULT 0,
        joined_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, team_id));
    CREATE TABLE IF NOT EXISTS team_chat (
        id INTEGER PRIMARY KEY,
        team_id INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
        time INTEGER NOT NULL,
        user_id TEXT NOT NULL,
        message TEXT NOT NULL,
        details TEXT NOT NULL,
        type INTEGER NOT NULL,
        deleted INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS team_status (
        id INTEGER PRIMARY KEY,
        team_id INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
        time INTEGER NOT NULL,
        user_id TEXT NOT NULL,
        event INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS pleas (
        id INTEGER PRIMARY KEY,
        team_id INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
        time INTEGER NOT NULL,
        user_id TEXT NOT NULL,
        progress INTEGER NOT NULL DEFAULT 0,
        target INTEGER NOT NULL,
        deleted INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS plea_donors (
        plea_id INTEGER NOT NULL REFERENCES pleas ON DELETE CASCADE,
        user_id TEXT NOT NULL,
        amount INTEGER NOT NULL,
        time INTEGER NOT NULL,
        PRIMARY KEY (plea_id, user_id));
    CREATE INDEX IF NOT EXISTS team_chat_of_team ON team_chat (team_id);
    CREATE INDEX IF NOT EXISTS team_status_of_team ON team_status (team_id);
    CREATE INDEX IF NOT EXISTS pleas_of_team ON pleas (team_id))";

// The statement must name its count `n`, since that is the column read here.
int64_t CountOf(Backend& backend, const char* statement, std::initializer_list<Json> parameters) {
    return backend.Store.QueryOne(statement, parameters)["n"].TryLong();
}

// A team keeps the newest of its lines of each kind, as many as its history shows.
void TrimChat(Backend& backend, int64_t team) {
    // The subquery finds the newest line that is too old to keep. If the limit were 3 and the ids
    // 1 to 5, skipping 5, 4 and 3 gives 2, so 1 and 2 go. With no more lines than the limit it
    // gives NULL, the comparison is not true, and nothing is deleted. Lines marked as deleted
    // count towards the limit too.
    backend.Store.Query(R"(
        DELETE FROM team_chat WHERE team_id = ?1
        AND id <= (SELECT id FROM team_chat WHERE team_id = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2))",
                        {team, Limits::TeamLines});
}

void TrimNews(Backend& backend, int64_t team) {
    // Trims by id as TrimChat does. Tell calls it after each insert, so the table does not grow
    // with the comings and goings of scripted mates.
    backend.Store.Query(R"(
        DELETE FROM team_status WHERE team_id = ?1
        AND id <= (SELECT id FROM team_status WHERE team_id = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2))",
                        {team, Limits::TeamLines});
}

/// A plea that a real player gave to today, not their own, stays: it counts against their day's allowance.
void TrimPleas(Backend& backend, int64_t team) {
    // Deleting a plea would cascade to its `plea_donors` rows, which is how the record of today's
    // giving would be lost. The last parameter is the start of the day: with Now at 200000, 200000
    // % 86400 is 27200, so gifts from 172800 on count as today's. A team can therefore hold more
    // pleas than the limit for a while.
    backend.Store.Query(R"(
        DELETE FROM pleas WHERE team_id = ?1
        AND id <= (SELECT id FROM pleas WHERE team_id = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)
        AND NOT EXISTS (SELECT 1 FROM plea_donors d JOIN players r ON r.user_id = d.user_id
                        WHERE d.plea_id = pleas.id AND d.user_id <> pleas.user_id AND d.time >= ?3))",
                        {team, Limits::TeamLines, backend.Now - backend.Now % Day});
}

} // namespace

// Can be called at any time: the one row in `world` shows that the world has been made, and later
// calls stop at the first query.
void World::Ensure(Backend& backend) {
    if (!backend.Store.QueryOne("SELECT seed FROM world").IsNull())
        return;
    const Json world = backend.Data.Get("World");
    const int64_t seed = world["Seed"].TryLong();
    // A generator of its own, started from the seed, so that earlier draws from `backend.Dice`
    // have no effect on the world. Times still hang on the moment of making, since they are
    // counted back from Now.
    Random dice(static_cast<uint64_t>(seed));
    backend.Store.Query("INSERT INTO world (seed, made_at) VALUES (?, ?)", {seed, backend.Now});
    // The people are made in full before MakeTeams starts, as they are its argument, and both draw
    // from the same dice. Swapping the steps would change the world of a seed.
    MakeTeams(backend, world, dice, MakePeople(backend, world, dice));
    // Runs last, since it sets going the teams that must exist by now.
    Peers::Begin(backend, dice);
}

// Adds one person to a world already made, with `backend.Dice` in place of the seeded dice. A
// given name is taken as it is, even if someone has it, as names in `people` need not be unique.
std::string World::Newcomer(Backend& backend, std::string name) {
    const Json world = backend.Data.Get("World");
    if (name.empty()) {
        const std::span<const Json> names = world["Names"].Items();
        std::vector<std::string> free;
        for (const Json& candidate : names) {
            if (backend.Store.QueryOne("SELECT 1 FROM people WHERE name = ?", {candidate}).IsNull())
                free.push_back(candidate.TryString());
        }
        // Prefers a name that nobody in `people` has. When all are taken, it puts a number from 2
        // to 99 after one of them, such as 7 after "Anna" for "Anna7". With no names in the data
        // it falls back to a fixed one.
        name = !free.empty()    ? free[backend.Dice.Next(static_cast<int>(free.size()))]
               : !names.empty() ? Format("{}{}", names[backend.Dice.Next(static_cast<int>(names.size()))].TryString(),
                                         backend.Dice.Range(2, 100))
                                : "Newcomer";
    }
    return MakePerson(backend, world, backend.Dice, name, LevelThresholds(backend));
}

// Makes a person under a chosen id: the person is first made with the next id, then the row is
// given the id asked for.
std::string World::Newcomer(Backend& backend, std::string name, const std::string& userId) {
    const auto number = UserIds::NumberOf(userId);
    // Refused before anything is written. The id must have the form that UserIds can read a number
    // from, and must not belong to a scripted person, as `user_id` is the primary key of `people`.
    if (!number || IsScripted(backend, userId))
        throw Refusal(400, "That id cannot be given");
    const std::string made = Newcomer(backend, std::move(name));
    // Changing this one table is enough because MakePerson writes to no other. If it came to add
    // rows elsewhere under the new id, they would have to be changed here as well.
    backend.Store.Query("UPDATE people SET user_id = ? WHERE user_id = ?", {userId, made});
    UserIds::Reserve(backend, *number);
    return userId;
}

// Gives 0 while no world has been made, which cannot be told from a seed of 0.
int64_t World::Seed(Backend& backend) {
    return backend.Store.QueryOne("SELECT seed FROM world")["seed"].TryLong();
}

// Having a row in `people` is the whole test. Real players are found in `players`, as RealMembers
// shows.
bool World::IsScripted(Backend& backend, const std::string& userId) {
    return !backend.Store.QueryOne("SELECT 1 FROM people WHERE user_id = ?", {userId}).IsNull();
}

// Gives 0 for someone in no team. Roles 2 to 4 make a member, with plain members at 2 and admins
// at 3; other rows, such as a ban, do not count. The same range appears in the member queries
// below and must change along with this one.
int64_t World::TeamOf(Backend& backend, const std::string& userId) {
    return backend.Store
        .QueryOne("SELECT team_id FROM team_members WHERE user_id = ? AND role BETWEEN 2 AND 4", {userId})["team_id"]
        .TryLong();
}

// The join with `players` leaves out the scripted members. The longest-standing member comes
// first, with the user id to settle ties.
std::vector<std::string> World::RealMembers(Backend& backend, int64_t teamId) {
    std::vector<std::string> members;
    for (const Json& row : backend.Store.Query(R"(
            SELECT m.user_id FROM team_members m JOIN players p ON p.user_id = m.user_id
            WHERE m.team_id = ? AND m.role BETWEEN 2 AND 4 ORDER BY m.joined_at, m.user_id)",
                                               {teamId}))
        members.push_back(row["user_id"].TryString());
    return members;
}

// The counterpart of RealMembers, joined with `people`. `except` leaves out one member, such as
// the one whose act the others are to answer.
std::vector<std::string> World::ScriptedMembers(Backend& backend, int64_t teamId, const std::string& except) {
    std::vector<std::string> members;
    for (const Json& row : backend.Store.Query(R"(
            SELECT m.user_id FROM team_members m JOIN people p ON p.user_id = m.user_id
            WHERE m.team_id = ? AND m.role BETWEEN 2 AND 4 AND m.user_id <> ? ORDER BY m.user_id)",
                                               {teamId, except}))
        members.push_back(row["user_id"].TryString());
    return members;
}

// Unlike TeamOf, this looks at one team and reports whatever row is there, a ban included. Without
// a row the result is the role numbered 0.
World::Role World::RoleIn(Backend& backend, int64_t teamId, const std::string& userId) {
    return static_cast<Role>(
        backend.Store
            .QueryOne("SELECT role FROM team_members WHERE user_id = ? AND team_id = ?", {userId, teamId})["role"]
            .TryInt());
}

// Counts real and scripted members alike, but not those banned or with role 1.
int64_t World::MemberCount(Backend& backend, int64_t teamId) {
    return CountOf(backend, "SELECT count(*) AS n FROM team_members WHERE team_id = ? AND role BETWEEN 2 AND 4",
                   {teamId});
}

// Serves newcomers to a team. For someone still in another team, call Leave first: Join removes
// the old membership but neither tells that team nor finds it a new owner.
void World::Join(Backend& backend, int64_t teamId, const std::string& userId, Role role) {
    // Clears memberships and role 1 rows in all teams, but keeps bans, which must outlast joining
    // another team.
    backend.Store.Query("DELETE FROM team_members WHERE user_id = ? AND role <> ?",
                        {userId, static_cast<int>(Role::Banned)});
    // Removes a ban from this very team, which the first delete spared. Without this the insert
    // would break the primary key of user and team.
    backend.Store.Query("DELETE FROM team_members WHERE user_id = ? AND team_id = ?", {userId, teamId});
    backend.Store.Query("INSERT INTO team_members (user_id, team_id, role, joined_at) VALUES (?, ?, ?, ?)",
                        {userId, teamId, static_cast<int>(role), backend.Now});
    // Sent after the insert, so that the one who joins is already a member when the team is told.
    Tell(backend, teamId, userId, StatusChange::JoinedTeam);
}

void World::Leave(Backend& backend, const std::string& userId, bool banned) {
    const int64_t team = TeamOf(backend, userId);
    if (team == 0)
        return;
    // Told while still a member, so that the one who leaves hears it too.
    Tell(backend, team, userId, StatusChange::LeftTeam);
    // A banned member's row stays with a new role, so RoleIn can still report the ban later.
    // Otherwise the row goes, along with its count of donations.
    if (banned)
        backend.Store.Query("UPDATE team_members SET role = ? WHERE user_id = ? AND team_id = ?",
                            {static_cast<int>(Role::Banned), userId, team});
    else
        backend.Store.Query("DELETE FROM team_members WHERE user_id = ? AND team_id = ?", {userId, team});
    // Has to follow the change of the row: before it, the one leaving would still count as a
    // member or as the owner, and nothing would be handed on.
    HandOn(backend, team);
}

// Settles a team after someone has left it: deletes it when empty, leaves it alone while it has an
// owner, and otherwise promotes an heir.
void World::HandOn(Backend& backend, int64_t teamId) {
    if (MemberCount(backend, teamId) == 0) {
        // Chat, news, pleas and the remaining rows of bans and role 1 are meant to go by the
        // tables' cascades.
        backend.Store.Query("DELETE FROM teams WHERE team_id = ?", {teamId});
        return;
    }
    if (!backend.Store
             .QueryOne("SELECT 1 FROM team_members WHERE team_id = ? AND role = ?",
                       {teamId, static_cast<int>(Role::Owner)})
             .IsNull())
        return;
    // The eldest admin, else the eldest member.
    const Json heir = backend.Store.QueryOne(R"(
        SELECT user_id FROM team_members WHERE team_id = ? AND role IN (2, 3)
        ORDER BY role DESC, joined_at, user_id LIMIT 1)",
                                             {teamId});
    // An heir exists here, as the team has members and none is the owner. Role outranks time: with
    // admins who joined at 500 and 300 and a member who joined at 100, the admin of 300 becomes
    // owner.
    SetRole(backend, teamId, heir["user_id"].TryString(), Role::Owner, StatusChange::OwnerRightsGranted);
}

// The caller names the change, as the new role alone does not tell whether it was a rise or a
// fall. The user must already have a row in the team: without one the update does nothing, yet the
// change is still told.
void World::SetRole(Backend& backend, int64_t teamId, const std::string& userId, Role role, StatusChange change) {
    backend.Store.Query("UPDATE team_members SET role = ? WHERE user_id = ? AND team_id = ?",
                        {static_cast<int>(role), userId, teamId});
    Tell(backend, teamId, userId, change);
}

// Stores the news for HistoryRecord and sends it to the team at once. The record is built from the
// user's current rows, so the order against other writes matters: Leave calls this before removing
// the member, Join after adding one.
void World::Tell(Backend& backend, int64_t teamId, const std::string& userId, StatusChange change,
                 const std::string& except) {
    backend.Store.Query("INSERT INTO team_status (team_id, time, user_id, event) VALUES (?, ?, ?, ?)",
                        {teamId, backend.Now, userId, static_cast<int>(change)});
    TrimNews(backend, teamId);
    backend.Realtime.SendToTeam(backend, teamId, "UserStatusChanged", StatusRecord(backend, userId, change), except);
}

// Gives the id of the new line, or 0 when the user is in no team and nothing was written. The line
// goes to the team except its sender, who is passed as the one to leave out.
int64_t World::Say(Backend& backend, const std::string& userId, const std::string& message, const std::string& details,
                   int64_t type) {
    const int64_t team = TeamOf(backend, userId);
    if (team == 0)
        return 0;
    backend.Store.Query(
        "INSERT INTO team_chat (team_id, time, user_id, message, details, type) VALUES (?, ?, ?, ?, ?, ?)",
        {team, backend.Now, userId, message, details, type});
    // Read straight after the insert, since another insert on the same connection would replace
    // the value.
    const int64_t id = backend.Store.QueryOne("SELECT last_insert_rowid() AS id")["id"].TryLong();
    TrimChat(backend, team);
    backend.Realtime.SendToTeam(backend, team, "ChatUpdated",
                                Json::Object({{"Id", id},
                                              {"Time", backend.Now},
                                              {"UserId", userId},
                                              {"Message", message},
                                              {"Deleted", false},
                                              {"Details", details},
                                              {"Type", type}}),
                                userId);
    return id;
}

int64_t World::Plead(Backend& backend, const std::string& userId, int64_t target) {
    const int64_t team = TeamOf(backend, userId);
    if (team == 0)
        throw Refusal(400, "User is not in a team");
    // The target is at least 1. A plea for 0 would count as fulfilled from the start, and Donate
    // would turn every donor away.
    backend.Store.Query("INSERT INTO pleas (team_id, time, user_id, target) VALUES (?, ?, ?, ?)",
                        {team, backend.Now, userId, std::max<int64_t>(target, 1)});
    const int64_t id = backend.Store.QueryOne("SELECT last_insert_rowid() AS id")["id"].TryLong();
    TrimPleas(backend, team);
    // A member has one open plea: a new one closes those before it.
    for (const Json& older :
         backend.Store.Query("SELECT id FROM pleas WHERE user_id = ? AND id <> ? AND deleted = 0 AND progress < target",
                             {userId, id})) {
        // Just unfinished pleas are closed; fulfilled ones stay in the history. Each closing is
        // sent as a record with `Deleted` set, so that the team can take the plea off its list.
        backend.Store.Query("UPDATE pleas SET deleted = 1 WHERE id = ?", {older["id"]});
        backend.Realtime.SendToTeam(backend, team, "PleadUpdated", PleaRecord(backend, older["id"].TryLong(), userId));
    }
    // Its sender hears it too, as everyone hears each donation.
    backend.Realtime.SendToTeam(backend, team, "PleadUpdated", PleaRecord(backend, id, userId));
    // Comes last, so that the plea is stored and the team has been told of it before any mate
    // answers.
    Peers::OnPlead(backend, id);
    return id;
}

// Gives false and changes nothing if the plea is gone or deleted, already full, already helped by
// this donor, or of another team. Nothing here stops the one who pleads from giving to their own
// plea, which is why TrimPleas tells such gifts apart.
bool World::Donate(Backend& backend, int64_t pleaId, const std::string& donorId, int64_t amount) {
    const Json plea = backend.Store.QueryOne("SELECT * FROM pleas WHERE id = ? AND deleted = 0", {pleaId});
    const int64_t team = plea["team_id"].TryLong();
    const bool helped = CountOf(backend, "SELECT count(*) AS n FROM plea_donors WHERE plea_id = ? AND user_id = ?",
                                {pleaId, donorId}) > 0;
    const int64_t lacking = plea["target"].TryLong() - plea["progress"].TryLong();
    // A missing plea reads as team 0, the same as TeamOf gives for a donor in no team, so
    // comparing the teams would not be enough by itself.
    if (plea.IsNull() || lacking <= 0 || helped || TeamOf(backend, donorId) != team)
        return false;

    // Cut to what is lacking: with a target of 5 and progress of 3, an offer of 4 becomes 2, and
    // an offer of 0 becomes 1. The clamp needs `lacking` to be at least 1, which the check above
    // ensures. The caller is not told the amount that was taken.
    amount = std::clamp<int64_t>(amount, 1, lacking);
    // The same amount goes to four places that must stay in step: the plea's progress, the donor's
    // line, the member's count and the team's total.
    backend.Store.Query("UPDATE pleas SET progress = progress + ? WHERE id = ?", {amount, pleaId});
    backend.Store.Query("INSERT INTO plea_donors (plea_id, user_id, amount, time) VALUES (?, ?, ?, ?)",
                        {pleaId, donorId, amount, backend.Now});
    backend.Store.Query("UPDATE team_members SET donated = donated + ? WHERE user_id = ? AND team_id = ?",
                        {amount, donorId, team});
    backend.Store.Query("UPDATE teams SET donations = donations + ? WHERE team_id = ?", {amount, team});
    backend.Realtime.SendToTeam(backend, team, "PleadUpdated", PleaRecord(backend, pleaId, donorId));
    return true;
}

// Reads the plea afresh, so it has to be called after the writes it reports. Who caused the update
// is not stored and comes from the caller. A deleted plea still gives a record.
Json World::PleaRecord(Backend& backend, int64_t pleaId, const std::string& updaterId) {
    const Json plea = backend.Store.QueryOne("SELECT * FROM pleas WHERE id = ?", {pleaId});
    return Json::Object({{"Id", pleaId},
                         {"Time", plea["time"].TryLong()},
                         {"Deleted", plea["deleted"].TryInt() != 0},
                         {"RequesterUserId", plea["user_id"].TryString()},
                         {"UpdaterUserId", updaterId},
                         {"Progress", plea["progress"].TryLong()},
                         {"Target", plea["target"].TryLong()}});
}

// The left join keeps a person who has no team row, with 0 donations.
Json World::StatusRecord(Backend& backend, const std::string& userId, StatusChange change) {
    const Json person = backend.Store.QueryOne(R"(
        SELECT p.*, coalesce(m.donated, 0) AS donated FROM people p LEFT JOIN team_members m USING (user_id)
        WHERE p.user_id = ?)",
                                               {userId});
    return Json::Object({{"Event", static_cast<int>(change)},
                         {"UserId", userId},
                         {"FbId", ""},
                         {"Name", person["name"].TryString()},
                         {"Tickets", person["tickets"].TryLong()},
                         {"BingoCollections", 0},
                         {"Experience", person["experience"].TryLong()},
                         {"PlayerExperience", person["player_experience"].TryLong()},
                         {"AvatarId", person["avatar_id"].TryInt()},
                         {"Donations", person["donated"].TryLong()}});
}

// Lists roles 1 to 4, so also those with role 1, whom TeamOf and MemberCount leave out. Users
// without a record are passed over.
Json World::MemberRecords(Backend& backend, int64_t teamId) {
    Json members = Json::Array();
    for (const Json& row : backend.Store.Query(R"(
            SELECT m.user_id, m.role, m.donated, m.joined_at, p.online, p.last_seen
            FROM team_members m LEFT JOIN people p USING (user_id)
            WHERE m.team_id = ? AND m.role BETWEEN 1 AND 4 ORDER BY m.joined_at, m.user_id)",
                                               {teamId})) {
        const std::string userId = row["user_id"].TryString();
        Json member = Users::Record(backend, userId);
        if (member.IsNull())
            continue;
        // `online` can never be NULL in `people`, so a NULL here comes from the left join and
        // means that the member is not scripted.
        const bool scripted = !row["online"].IsNull();
        const bool online = scripted ? row["online"].TryInt() != 0 : backend.Realtime.IsConnected(userId);
        member.Set("Role", row["role"].TryInt());
        member.Set("Donated", row["donated"].TryLong());
        member.Set("Online", online);
        // A stored time is shown just for scripted members who are offline. Others get the current
        // time, as the join has no last visit for a real player.
        member.Set("LastSeen", online || !scripted ? backend.Now : row["last_seen"].TryLong());
        members.Add(std::move(member));
    }
    return members;
}

// Gives null for an unknown team. The totals are counted from the member records on each call,
// while donations come from the stored total.
Json World::TeamRecord(Backend& backend, int64_t teamId) {
    const Json team = backend.Store.QueryOne("SELECT * FROM teams WHERE team_id = ?", {teamId});
    if (team.IsNull())
        return {};
    Json members = MemberRecords(backend, teamId);
    int64_t tickets = 0, size = 0, online = 0;
    for (const Json& member : members.Items()) {
        // Those with role 1 stay in `Members` but not in the totals: three members and one such
        // row give four entries and a `TotalMembers` of 3.
        if (member["Role"].TryInt() < static_cast<int>(Role::Member))
            continue;
        ++size;
        tickets += member["Tickets"].TryLong();
        online += member["Online"].TryBool() ? 1 : 0;
    }
    return Json::Object({{"TeamId", teamId},
                         {"Name", team["name"]},
                         {"Description", team["description"]},
                         {"Badge", team["badge"]},
                         {"Position", 0},
                         {"TotalTickets", tickets},
                         {"TotalMembers", size},
                         {"OnlineMembers", online},
                         {"Donations", team["donations"]},
                         {"Tier", team["tier"]},
                         {"Type", team["type"]},
                         {"Region", team["region"]},
                         {"Members", std::move(members)},
                         {"TeamEvents", TeamEvents(backend, teamId)}});
}

// The badge goes out as text here, but as a number in TeamRecord. If the invite or its team no
// longer exists, the inner join finds nothing and the fields other than the id are blank or 0.
Json World::InviteRecord(Backend& backend, int64_t inviteId) {
    const Json invite = backend.Store.QueryOne(R"(
        SELECT i.id, i.inviter_id, t.team_id, t.name, t.badge FROM team_invites i JOIN teams t USING (team_id)
        WHERE i.id = ?)",
                                               {inviteId});
    const Json inviter = Users::Record(backend, invite["inviter_id"].TryString());
    return Json::Object({{"Id", inviteId},
                         {"Team", Json::Object({{"TeamId", invite["team_id"].TryLong()},
                                                {"Name", invite["name"].TryString()},
                                                {"Badge", std::to_string(invite["badge"].TryInt())}})},
                         {"Inviter", Json::Object({{"UserId", inviter["UserId"].TryString()},
                                                   {"FbId", inviter["FbId"].TryString()},
                                                   {"Name", inviter["Name"].TryString()},
                                                   {"Experience", inviter["Experience"].TryLong()},
                                                   {"PlayerExperience", inviter["PlayerExperience"].TryLong()},
                                                   {"AvatarId", inviter["AvatarId"].TryInt()}})}});
}

namespace {

/// The team events that run for a player of any A/B group.
Json AnyonesTeamEvents(Backend& backend) {
    // Starts with the empty grouping, for events that need no group, then adds each group of each
    // experiment by itself. An event may be listed several times, which does no harm in the NOT IN
    // of Score.
    std::vector<Json> groupings{Json::Array()};
    const Json service = backend.Data.Get("Service");
    for (const Json& experiment : service["Experiments"].Items())
        for (const auto& [name, weight] : experiment.Members())
            groupings.push_back(Json::Array({Json(name)}));
    Json events = Json::Array();
    for (const Json& groups : groupings)
        for (const int64_t event : World::RunningTeamEvents(backend, groups))
            events.Add(event);
    return events;
}

} // namespace

// The chest runs for everyone, whatever the groups; bingos depend on them.
std::vector<int64_t> World::RunningTeamEvents(Backend& backend, const Json& groups) {
    std::vector<int64_t> events;
    if (const int64_t chest = RunningTeamChest(backend); chest != 0)
        events.push_back(chest);
    const Json listed = Events::Running(backend, groups);
    for (const Json& event : listed.Items())
        if (event["Type"].TryInt() == TeamBingo)
            events.push_back(event["Identifier"].TryLong());
    return events;
}

void World::Score(Backend& backend, int64_t teamId, int64_t eventId, const std::string& userId, int64_t points) {
    // Clears the team's points from events that are over. The list covers all groups, not just the
    // scorer's, or one player's score would wipe the points that mates earned in an event of
    // another group. With no event running, all the team's points go.
    backend.Store.Query(
        "DELETE FROM team_event_points WHERE team_id = ? AND event_id NOT IN (SELECT value FROM json_each(?))",
        {teamId, AnyonesTeamEvents(backend)});
    // Adds to the points already there: 10 stored and 5 scored make 15.
    backend.Store.Query(R"(
        INSERT INTO team_event_points (event_id, team_id, user_id, points) VALUES (?, ?, ?, ?)
        ON CONFLICT (event_id, team_id, user_id) DO UPDATE SET points = points + excluded.points)",
                        {eventId, teamId, userId, points});
    // Read after the insert, so both sums include the new points. The scorer gets the update too,
    // as nobody is left out.
    const Json sums = backend.Store.QueryOne(R"(
        SELECT coalesce(sum(points), 0) AS team, coalesce(sum(CASE WHEN user_id = ?3 THEN points END), 0) AS own
        FROM team_event_points WHERE event_id = ?1 AND team_id = ?2)",
                                             {eventId, teamId, userId});
    backend.Realtime.SendToTeam(backend, teamId, "TeamEventUpdated",
                                Json::Object({{"EventId", eventId},
                                              {"UserId", userId},
                                              {"TeamPoints", sums["team"].TryLong()},
                                              {"UserPoints", sums["own"].TryLong()}}));
}

namespace {

/// The run of the world's team chest that covers now: {"Id", "ValidFrom", "ValidUntil"}, or null.
Json ChestRun(Backend& backend) {
    const Json chest = backend.Data.Get("World")["TeamChest"];
    // Runs are counted from time zero and not from the making of the world, so they fall on the
    // same days for any world. With a period of 7 days and a duration of 5, day 17 is in cycle 2:
    // the run lasts from day 14 up to day 19, and days 19 and 20 have none.
    const int64_t period = chest["Period"].TryLong(0) * Day;
    if (period <= 0)
        return {};
    const int64_t cycle = backend.Now / period;
    const int64_t start = cycle * period;
    // The clamp ends a run within its own cycle, so two runs never overlap. A duration of 0 or
    // less gives an end equal to the start, and so no run.
    const int64_t end = start + std::clamp<int64_t>(chest["Duration"].TryLong(0) * Day, 0, period);
    if (backend.Now >= end)
        return {};
    // Each cycle has its own id, one higher than the last, so points of an earlier run are not
    // counted in the next. Points are keyed by event id, so ids from the chest's `Id` upwards must
    // be kept free of bingo identifiers.
    return Json::Object({{"Id", chest["Id"].TryLong(0) + cycle}, {"ValidFrom", start}, {"ValidUntil", end}});
}

} // namespace

// 0 stands for no run, which RunningTeamEvents relies on.
int64_t World::RunningTeamChest(Backend& backend) {
    const Json run = ChestRun(backend);
    return run.IsNull() ? 0 : run["Id"].TryLong();
}

// The first bingo listed for a player in no group, or 0. One that runs for a certain group alone
// is not found here.
int64_t World::RunningTeamBingo(Backend& backend) {
    const Json listed = Events::Running(backend, Json::Array());
    for (const Json& event : listed.Items())
        if (event["Type"].TryInt() == TeamBingo)
            return event["Identifier"].TryLong();
    return 0;
}

int64_t World::TeamChestTarget(Backend& backend) {
    return backend.Data.Get("World")["TeamChest"]["MaxProgress"].TryLong(0);
}

namespace {

/// A team event's points so far: {"CurrentPoints", "Contributors"} go into its record.
void AddTeamProgress(Backend& backend, int64_t teamId, Json& record, const Json& eventId) {
    // Those who have left the team still count, since the points are not matched against its
    // members. That keeps the sum equal to the `TeamPoints` that Score sends.
    Json contributors = Json::Array();
    int64_t sum = 0;
    for (const Json& row : backend.Store.Query(
             "SELECT user_id, points FROM team_event_points WHERE event_id = ? AND team_id = ? ORDER BY user_id",
             {eventId, teamId})) {
        sum += row["points"].TryLong();
        contributors.Add(Json::Object({{"UserId", row["user_id"]}, {"Points", row["points"]}}));
    }
    // `eventId` may refer into this same record, as when TeamEvents passes `run["Id"]`, so it has
    // to be used before the record is changed.
    record.Set("CurrentPoints", sum);
    record.Set("Contributors", std::move(contributors));
}

} // namespace

// Shows the chest and the bingos that need no group, each with the team's points so far. Both are
// given the same field names, so a reader can treat them alike.
Json World::TeamEvents(Backend& backend, int64_t teamId) {
    Json events = Json::Array();
    if (Json run = ChestRun(backend); !run.IsNull()) {
        const Json chest = backend.Data.Get("World")["TeamChest"];
        run.Set("Type", 35);
        run.Set("AdditionalData",
                Json::Object({{"MaxProgress", chest["MaxProgress"].TryLong(0)}, {"Rewards", chest["Rewards"]}}));
        AddTeamProgress(backend, teamId, run, run["Id"]);
        events.Add(std::move(run));
    }
    // A running bingo of the events list, in the form the team's answers give it.
    const Json listed = Events::Running(backend, Json::Array());
    for (const Json& event : listed.Items()) {
        if (event["Type"].TryInt() != TeamBingo)
            continue;
        Json bingo = Json::Object({{"Id", event["Identifier"]},
                                   {"Type", TeamBingo},
                                   {"ValidFrom", event["StartedAt"]},
                                   {"ValidUntil", event["ValidUntil"]}});
        // Copied just when the event has it, so that the key is left out and not sent as null.
        if (event.Has("AdditionalData"))
            bingo.Set("AdditionalData", event["AdditionalData"]);
        AddTeamProgress(backend, teamId, bingo, event["Identifier"]);
        events.Add(std::move(bingo));
    }
    return events;
}

// Gives the three logs, each from oldest to newest. The inner query takes the newest lines up to
// the limit and the outer one turns them round; a single ascending query with a limit would show
// the oldest instead.
Json World::HistoryRecord(Backend& backend, int64_t teamId) {
    constexpr size_t Lines = Limits::TeamLines;
    // Lines past `ChatDays` are hidden even while the trimming still keeps them.
    const int64_t since = backend.Now - backend.Data.Get("World")["ChatDays"].TryInt(1) * Day;
    const auto nameOf = [&](const std::string& userId) { return Users::Record(backend, userId)["Name"].TryString(); };
    Json chat = Json::Array();
    for (const Json& row : backend.Store.Query(R"(
            SELECT * FROM (SELECT * FROM team_chat WHERE team_id = ? AND deleted = 0 AND time >= ?
                           ORDER BY time DESC, id DESC LIMIT ?) ORDER BY time, id)",
                                               {teamId, since, Lines})) {
        const std::string userId = row["user_id"].TryString();
        chat.Add(Json::Object({{"Id", row["id"]},
                               {"Time", row["time"]},
                               {"UserId", userId},
                               {"FbId", ""},
                               {"Name", nameOf(userId)},
                               {"Message", row["message"]}}));
    }
    Json pleas = Json::Array();
    for (const Json& row : backend.Store.Query(R"(
            SELECT * FROM (SELECT * FROM pleas WHERE team_id = ? AND deleted = 0 AND time >= ?
                           ORDER BY time DESC, id DESC LIMIT ?) ORDER BY time, id)",
                                               {teamId, since, Lines})) {
        // Donors are listed in the order in which they gave.
        Json donors = Json::Array();
        for (const Json& donor : backend.Store.Query(
                 "SELECT user_id, amount FROM plea_donors WHERE plea_id = ? ORDER BY time, user_id", {row["id"]}))
            donors.Add(Json::Object({{"UserId", donor["user_id"]}, {"Amount", donor["amount"]}}));
        const std::string userId = row["user_id"].TryString();
        pleas.Add(Json::Object({{"Id", row["id"]},
                                {"Time", row["time"]},
                                {"UserId", userId},
                                {"FbId", ""},
                                {"Name", nameOf(userId)},
                                {"Progress", row["progress"]},
                                {"Target", row["target"]},
                                {"Donors", std::move(donors)}}));
    }
    Json statuses = Json::Array();
    // News with events 1 and 2 is stored and sent by Tell, but left out of the history and so does
    // not use up its limit.
    for (const Json& row : backend.Store.Query(R"(
            SELECT * FROM (SELECT * FROM team_status WHERE team_id = ? AND time >= ? AND event NOT IN (1, 2)
                           ORDER BY time DESC, id DESC LIMIT ?) ORDER BY time, id)",
                                               {teamId, since, Lines})) {
        const std::string userId = row["user_id"].TryString();
        statuses.Add(Json::Object({{"Id", row["id"]},
                                   {"Time", row["time"]},
                                   {"UserId", userId},
                                   {"FbId", ""},
                                   {"Name", nameOf(userId)},
                                   {"Event", row["event"]}}));
    }
    return Json::Object(
        {{"ChatLog", std::move(chat)}, {"PleadLog", std::move(pleas)}, {"StatusLog", std::move(statuses)}});
}

// Hooks the tables and the clock step into the server. No other call is needed to start the world,
// as ClockStep makes it when there is none.
REGISTER_SERVER_FEATURE(.Tables = WorldTables, .OnClock = ClockStep);

} // namespace server
