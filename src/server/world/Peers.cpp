/*
 * Plays the scripted people of the world through a queue of timed moves kept in the database.
 * Events and rounds consult the rules under "Peers" and the dice, then Schedule a row; Act later
 * takes the due rows in order and hands them to MakeMove, whose handlers check the state again,
 * since the world may have changed during the delay. A team's recurring moves each schedule their
 * own successor and stop when the team has no scripted member left. An order left by Command
 * replaces the dice for the next event of its name, and Make skips the queue altogether.
 */
#include "server/world/Peers.h"

#include "engine/system/Random.h"
#include "server/Backend.h"
#include "server/Feature.h"
#include "server/Users.h"
#include "server/features/DirectMessages.h"
#include "server/features/TeamTournaments.h"
#include "server/world/World.h"

namespace server {
namespace {

// A rule is looked up by the name of a move or of an event. Those that are rolled hold a "Chance",
// and those that are delayed a "Seconds" pair; the rest of the keys belong to the single move.
Json RuleOf(Backend& backend, std::string_view move) {
    return backend.Data.Get("World")["Peers"][move];
}

// One draw is taken whatever the chance is, even 0, so changing a chance does not shift the draws
// that follow directly. A chance of 0.25 holds for draws below 0.25.
bool Rolls(Random& dice, const Json& rule) {
    return dice.Value() < rule["Chance"].TryFloat();
}

// Both ends of the pair are meant to be reachable, hence the one added: [30, 60] asks for
// Range(30, 61).
int64_t DelayOf(Random& dice, const Json& rule) {
    const Json& range = rule["Seconds"];
    return dice.Range(range[0].TryLong(), range[1].TryLong() + 1);
}

// An empty `peer` leaves the choice of person to the handler. The subject is stored as JSON text,
// which Act parses again, so it must carry everything that the handler will need by then. A delay
// of 0 is due at once, even within a running Act.
void Schedule(Backend& backend, int64_t seconds, const std::string& peer, std::string_view move, const Json& subject) {
    backend.Store.Query("INSERT INTO peer_moves (due, peer, move, subject) VALUES (?, ?, ?, ?)",
                        {backend.Now + seconds, peer, move, subject});
}

// Takes the oldest order for the event and deletes it, so that each order decides one event.
// Without one the caller falls back on its rule. `event` is passed on as a bare pointer and so
// must be zero-terminated, as the literals used by the callers are.
std::optional<Peers::Order> TakeOrder(Backend& backend, std::string_view event) {
    const Json row = backend.Store.QueryOne("SELECT * FROM peer_orders WHERE event = ? ORDER BY id LIMIT 1", {event});
    if (row.IsNull())
        return std::nullopt;
    backend.Store.Query("DELETE FROM peer_orders WHERE id = ?", {row["id"]});
    return Peers::Order{event.data(), row["move"].TryString(), row["seconds"].TryInt(), row["peer"].TryString()};
}

/// An ordered peer, or one of the candidates. Empty when there is none.
std::string PickPeer(Backend& backend, const Peers::Order& order, const std::vector<std::string>& candidates) {
    // A named peer is taken as it stands, without being looked up among the candidates, and costs
    // no draw.
    if (!order.Peer.empty())
        return order.Peer;
    return candidates.empty() ? "" : candidates[backend.Dice.Next(static_cast<int>(candidates.size()))];
}

/// One of a team's scripted members scores in the running team tournament now and then.
void Compete(Backend& backend, const Json& subject) {
    const int64_t team = subject["Team"].TryLong();
    // Returning before Schedule ends the team's chain of moves. StartPleading begins it anew at a
    // later start if the team has scripted members again or not, since it looks only for a waiting
    // row.
    if (World::ScriptedMembers(backend, team).empty())
        return;
    const Json rule = RuleOf(backend, "Tournament");
    if (Rolls(backend.Dice, rule))
        TeamTournaments::Score(backend, team,
                               backend.Dice.Range(rule["Points"][0].TryLong(10), rule["Points"][1].TryLong(10) + 1));
    // At least one second, because Act goes on until nothing is due: a successor due at the same
    // moment would be taken again in the same loop, without end if the delays stayed 0.
    Schedule(backend, std::max<int64_t>(DelayOf(backend.Dice, rule), 1), "", "Tournament", subject);
}

/// A team's scripted members chat now and then.
void Chat(Backend& backend, const Json& subject) {
    const int64_t team = subject["Team"].TryLong();
    const std::vector<std::string> members = World::ScriptedMembers(backend, team);
    if (members.empty())
        return;
    const Json rule = RuleOf(backend, "Chat");
    // Kept in a variable because `lines` is a view into it; a temporary would be gone before a
    // line is drawn.
    const Json world = backend.Data.Get("World");
    const std::span<const Json> lines = world["Chat"].Items();
    // The roll comes first, so that it takes its draw even when there are no lines to say.
    if (Rolls(backend.Dice, rule) && !lines.empty())
        World::Say(backend, members[backend.Dice.Next(static_cast<int>(members.size()))],
                   lines[backend.Dice.Next(static_cast<int>(lines.size()))].TryString());
    Schedule(backend, std::max<int64_t>(DelayOf(backend.Dice, rule), 1), "", "Chat", subject);
}

/// One of a team's scripted members comes online, or leaves.
void Presence(Backend& backend, const Json& subject) {
    const int64_t team = subject["Team"].TryLong();
    const std::vector<std::string> members = World::ScriptedMembers(backend, team);
    if (members.empty())
        return;
    const Json rule = RuleOf(backend, "Presence");
    if (Rolls(backend.Dice, rule)) {
        const std::string& member = members[backend.Dice.Next(static_cast<int>(members.size()))];
        // The new state is the opposite of the stored one: a stored 0 gives true, and the member
        // is announced as logged on. The last_seen time is set in both directions.
        const bool online =
            backend.Store.QueryOne("SELECT online FROM people WHERE user_id = ?", {member})["online"].TryInt() == 0;
        backend.Store.Query("UPDATE people SET online = ?, last_seen = ? WHERE user_id = ?",
                            {online, backend.Now, member});
        backend.Realtime.SendToTeam(
            backend, team, "UserStatusChanged",
            World::StatusRecord(backend, member,
                                online ? World::StatusChange::LoggedOn : World::StatusChange::LoggedOff));
    }
    Schedule(backend, std::max<int64_t>(DelayOf(backend.Dice, rule), 1), "", "Presence", subject);
}

/// One of a team's scripted members asks the others for lives now and then.
void MatePlead(Backend& backend, const Json& subject) {
    const int64_t team = subject["Team"].TryLong();
    const std::vector<std::string> members = World::ScriptedMembers(backend, team);
    if (members.empty())
        return;
    const Json rule = RuleOf(backend, "Plead");
    // A lone scripted member has no scripted mate to ask, so no draw is taken, but the move is
    // still scheduled again below.
    if (members.size() > 1 && Rolls(backend.Dice, rule))
        World::Plead(backend, members[backend.Dice.Next(static_cast<int>(members.size()))],
                     std::max<int64_t>(rule["Target"].TryLong(5), 1));
    Schedule(backend, std::max<int64_t>(DelayOf(backend.Dice, rule), 1), "", "Plead", subject);
}

/// A stable draw for the chest's scoring, which takes nothing from the world's dice, so that the other rules' draws
/// stay as they were.
uint64_t Mixed(int64_t team, int64_t time) {
    // The same team and time give the same value on every run. The arithmetic is unsigned, so
    // overflow wraps in a defined way, and the shifts carry high bits down into the low ones, on
    // which the callers' remainders depend.
    uint64_t value = static_cast<uint64_t>(team) * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(time);
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

// Draws from the range with both ends included: for [30, 60], a draw of 100 gives 30 + 100 % 31 =
// 37. An upper end below the lower one is raised to it, so the divisor is at least 1 and [50, 10]
// gives 50.
int64_t Drawn(uint64_t draw, const Json& range) {
    const int64_t low = range[0].TryLong(), high = std::max(range[1].TryLong(), low);
    return low + static_cast<int64_t>(draw % static_cast<uint64_t>(high - low + 1));
}

// Uses the present second for the delay, while Score draws with the next one, so that the delay
// and the outcome of one move do not come from the same value.
void ScheduleScore(Backend& backend, int64_t team) {
    const int64_t delay = Drawn(Mixed(team, backend.Now), RuleOf(backend, "Score")["Seconds"]);
    Schedule(backend, std::max<int64_t>(delay, 1), "", "Score", Json::Object({{"Team", team}}));
}

/// One of a team's scripted members scores in the running team chest now and then, until the chest is full.
void Score(Backend& backend, const Json& subject) {
    const int64_t team = subject["Team"].TryLong();
    const std::vector<std::string> members = World::ScriptedMembers(backend, team);
    if (members.empty())
        return;
    const Json rule = RuleOf(backend, "Score");
    // One value serves three choices: its remainder by 1000 decides the chance, the bits from 16
    // up the member, and the bits from 32 up the points. A chance of 0.25 lets the remainders 0 to
    // 249 through.
    const uint64_t draw = Mixed(team, backend.Now + 1);
    // 0 means that no chest is running; the sum is then not used.
    const int64_t chest = World::RunningTeamChest(backend);
    const int64_t sum = backend.Store
                            .QueryOne("SELECT coalesce(sum(points), 0) AS n FROM team_event_points "
                                      "WHERE event_id = ? AND team_id = ?",
                                      {chest, team})["n"]
                            .TryLong();
    if (chest != 0 && sum < World::TeamChestTarget(backend) &&
        static_cast<double>(draw % 1000) < rule["Chance"].TryFloat() * 1000)
        World::Score(backend, team, chest, members[(draw >> 16) % members.size()],
                     std::max<int64_t>(Drawn(draw >> 32, rule["Points"]), 1));
    // Scheduled even when no chest runs or this one is full, so that the team is still scoring
    // when the next one begins.
    ScheduleScore(backend, team);
}

// The complement of the team's number keeps these draws apart from the chest's for the same team
// and second: team 5 is mixed as -6 here.
void ScheduleBingo(Backend& backend, int64_t team) {
    const int64_t delay = Drawn(Mixed(~team, backend.Now), RuleOf(backend, "Bingo")["Seconds"]);
    Schedule(backend, std::max<int64_t>(delay, 1), "", "Bingo", Json::Object({{"Team", team}}));
}

/// One of a team's scripted members plays the running team bingo now and then: their points are the team's, and earn
/// its players free numbers.
void PlayBingo(Backend& backend, const Json& subject) {
    const int64_t team = subject["Team"].TryLong();
    const std::vector<std::string> members = World::ScriptedMembers(backend, team);
    if (members.empty())
        return;
    const Json rule = RuleOf(backend, "Bingo");
    const uint64_t draw = Mixed(~team, backend.Now + 1);
    // Unlike the chest there is no target to reach, so scoring goes on as long as a bingo runs.
    // The value is split among chance, member and points as in Score.
    if (const int64_t bingo = World::RunningTeamBingo(backend);
        bingo != 0 && static_cast<double>(draw % 1000) < rule["Chance"].TryFloat() * 1000)
        World::Score(backend, team, bingo, members[(draw >> 16) % members.size()],
                     std::max<int64_t>(Drawn(draw >> 32, rule["Points"]), 1));
    ScheduleBingo(backend, team);
}

/// The request may have been withdrawn, or the player may have joined another team meanwhile.
void AnswerJoin(Backend& backend, const Json& subject, bool accept) {
    const int64_t team = subject["Team"].TryLong();
    const std::string user = subject["User"].TryString();
    // Only a row that still has the waiting role counts. A request that was withdrawn or already
    // answered ends the move without a notice.
    const bool waiting = !backend.Store
                              .QueryOne("SELECT 1 FROM team_members WHERE user_id = ? AND team_id = ? AND role = ?",
                                        {user, team, static_cast<int>(World::Role::WantsToJoin)})
                              .IsNull();
    if (!waiting)
        return;
    // An acceptance for someone who has found a team meanwhile falls through to the refusal below:
    // the request is removed and they are told so.
    if (accept && World::TeamOf(backend, user) == 0)
        return World::Join(backend, team, user);
    backend.Store.Query("DELETE FROM team_members WHERE user_id = ? AND team_id = ?", {user, team});
    backend.Realtime.SendToPlayer(
        user, "UserStatusChanged",
        Json::Object({{"Event", static_cast<int>(World::StatusChange::DeletedJoinRequest)}, {"UserId", user}}));
}

/// A newcomer to the world, who may ask the player whom they came after to be friends.
void Arrive(Backend& backend, const Json& subject) {
    // The person is created even when no player is named. The friend link keeps its default of not
    // accepted, so it waits for the player's answer, and an existing link from the same person is
    // left as it is.
    const std::string newcomer = World::Newcomer(backend, subject["Name"].TryString());
    const std::string player = subject["For"].TryString();
    if (!player.empty() && subject["Invite"].TryBool())
        backend.Store.Query("INSERT OR IGNORE INTO friend_links (from_id, to_id, since) VALUES (?, ?, ?)",
                            {newcomer, player, backend.Now});
}

// A link is stored once, in the direction in which it was asked, so both directions are tried. The
// numbered parameters let two values fill the four places.
bool StillFriends(Backend& backend, const std::string& one, const std::string& other) {
    return !backend.Store
                .QueryOne(R"(SELECT 1 FROM friend_links WHERE accepted = 1
                             AND ((from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id = ?1)))",
                          {one, other})
                .IsNull();
}

/// A scripted friend's gift to a player, unless one of the kind still waits for them.
void SendGift(Backend& backend, const std::string& peer, const Json& subject) {
    const std::string player = subject["For"].TryString();
    const int type = subject["Type"].TryInt(1);
    // Checked when the gift is due, not when it was planned, since the friendship may have ended
    // by then. Gifts of different types from the same friend may wait side by side.
    if (!StillFriends(backend, peer, player) ||
        !backend.Store
             .QueryOne("SELECT 1 FROM gifts WHERE from_id = ? AND to_id = ? AND type = ?", {peer, player, type})
             .IsNull())
        return;
    backend.Store.Query("INSERT INTO gifts (from_id, to_id, type, pieces, received_at) VALUES (?, ?, ?, '[]', ?)",
                        {peer, player, type, backend.Now});
}

/// A scripted player takes a gift they were sent, and may send one of the kind back.
void ClaimGift(Backend& backend, const std::string& peer, const Json& subject) {
    const std::string from = subject["From"].TryString();
    const int type = subject["Type"].TryInt();
    // If the gift is gone by now, nothing is sent back either. The "[]" matches what SendGift
    // stores for a gift without pieces.
    if (!Peers::TakeGift(backend, from, peer, type, "[]"))
        return;
    // Type 3 is never returned and takes no draw. The chance comes from the "Claim" rule but the
    // delay from "Gift", and the roles swap: the sender becomes the one whom the new gift is for.
    if (type != 3 && backend.Dice.Value() < RuleOf(backend, "Claim")["Return"].TryFloat())
        Schedule(backend, std::max<int64_t>(DelayOf(backend.Dice, RuleOf(backend, "Gift")), 1), peer, "SendGift",
                 Json::Object({{"For", from}, {"Type", type}}));
}

/// A scripted player answers a real one's direct message with a line of the world's.
void ReplyDm(Backend& backend, const std::string& peer, const Json& subject) {
    const Json world = backend.Data.Get("World");
    const std::span<const Json> lines = world["DirectMessages"].Items();
    // No chance is rolled here, as OnDirectMessage did that before scheduling. Without lines the
    // message stays unanswered.
    if (!lines.empty())
        DirectMessages::Deliver(
            backend, peer, subject["To"].TryString(),
            DirectMessages::TextContent(lines[backend.Dice.Next(static_cast<int>(lines.size()))].TryString()));
}

/// A team with room, a scripted leader and no more tickets asked than the player has, that has not invited them yet.
std::vector<int64_t> TeamsToInvite(Backend& backend, const std::string& player) {
    // Roles 2 to 4 fill a team's places, and 3 and 4 lead it. The last condition takes a row in
    // any role, so a team where the player's own request is waiting is left out too. The fixed
    // order makes a given draw pick the same team.
    std::vector<int64_t> teams;
    for (const Json& row :
         backend.Store.Query(R"(
            SELECT t.team_id FROM teams t
            WHERE t.tier <= ?1
              AND (SELECT count(*) FROM team_members m WHERE m.team_id = t.team_id AND m.role BETWEEN 2 AND 4) < ?2
              AND EXISTS (SELECT 1 FROM team_members m JOIN people p USING (user_id)
                          WHERE m.team_id = t.team_id AND m.role IN (3, 4))
              AND NOT EXISTS (SELECT 1 FROM team_invites i WHERE i.team_id = t.team_id AND i.user_id = ?3)
              AND NOT EXISTS (SELECT 1 FROM team_members m WHERE m.team_id = t.team_id AND m.user_id = ?3)
            ORDER BY t.team_id)",
                             {Users::Record(backend, player)["Tickets"].TryLong(), World::MaxMembers, player}))
        teams.push_back(row["team_id"].TryLong());
    return teams;
}

/// A scripted team asks a player who is in no team to join it.
void InviteToTeam(Backend& backend, const std::string& peer, const Json& subject) {
    const std::string player = subject["For"].TryString();
    if (player.empty() || World::TeamOf(backend, player) != 0)
        return;
    int64_t team = subject["Team"].TryLong();
    // The rounds name no team, so one is chosen only now, by the player's present tickets and the
    // room there is. A team named in the subject skips those conditions.
    if (team == 0) {
        const std::vector<int64_t> teams = TeamsToInvite(backend, player);
        if (teams.empty())
            return;
        team = teams[backend.Dice.Next(static_cast<int>(teams.size()))];
    }
    const std::vector<std::string> members = World::ScriptedMembers(backend, team);
    const std::string inviter = !peer.empty()     ? peer
                                : members.empty() ? ""
                                                  : members[backend.Dice.Next(static_cast<int>(members.size()))];
    // Covers a named inviter who is not, or no longer, in the team, and a team that has invited
    // the player already. An empty inviter ends the test before any lookup.
    if (inviter.empty() || World::TeamOf(backend, inviter) != team ||
        !backend.Store.QueryOne("SELECT 1 FROM team_invites WHERE team_id = ? AND user_id = ?", {team, player})
             .IsNull())
        return;
    backend.Store.Query("INSERT INTO team_invites (team_id, user_id, inviter_id, time) VALUES (?, ?, ?, ?)",
                        {team, player, inviter, backend.Now});
    // Must follow the insert directly: another insert on the same connection would change the
    // identifier that is read here.
    const int64_t invite = backend.Store.QueryOne("SELECT last_insert_rowid() AS id")["id"].TryLong();
    backend.Realtime.SendToPlayer(player, "TeamInviteReceived", World::InviteRecord(backend, invite));
}

/// A scripted person in no team asks to join a real player's team; one who joins the world for it, if need be.
void AskToJoin(Backend& backend, std::string peer, const Json& subject) {
    const int64_t team = subject["Team"].TryLong();
    // The team may have been dissolved or filled up during the delay.
    if (backend.Store.QueryOne("SELECT 1 FROM teams WHERE team_id = ?", {team}).IsNull() ||
        World::MemberCount(backend, team) >= World::MaxMembers)
        return;
    // Takes the first person by identifier without a membership row of any role, so one who is
    // already waiting at some team is passed over. If there is none, a newcomer is made. `peer` is
    // a copy for this reason.
    if (peer.empty()) {
        const Json loner = backend.Store.QueryOne(R"(
            SELECT p.user_id FROM people p WHERE NOT EXISTS (SELECT 1 FROM team_members m WHERE m.user_id = p.user_id)
            ORDER BY p.user_id LIMIT 1)");
        peer = loner.IsNull() ? World::Newcomer(backend) : loner["user_id"].TryString();
    }
    // Matters for a named peer: any role in this team, a waiting request or a ban included, stops
    // a second request.
    if (World::TeamOf(backend, peer) != 0 || World::RoleIn(backend, team, peer) != World::Role::None)
        return;
    backend.Store.Query("INSERT INTO team_members (user_id, team_id, role, joined_at) VALUES (?, ?, ?, ?)",
                        {peer, team, static_cast<int>(World::Role::WantsToJoin), backend.Now});
    World::Tell(backend, team, peer, World::StatusChange::WantsToJoinTeam);
}

/// A scripted person takes up a real player's invitation, if they are still free and the team has room.
void AcceptTeamInvite(Backend& backend, const std::string& peer, const Json& subject) {
    // The invitation must still exist and be addressed to this very person.
    const Json invite = backend.Store.QueryOne("SELECT team_id FROM team_invites WHERE id = ? AND user_id = ?",
                                               {subject["Invite"], peer});
    if (invite.IsNull())
        return;
    const int64_t team = invite["team_id"].TryLong();
    // Used up before the conditions are tested, so an invitation to a team that has filled up
    // meanwhile is gone as well.
    backend.Store.Query("DELETE FROM team_invites WHERE id = ?", {subject["Invite"]});
    if (World::TeamOf(backend, peer) == 0 && World::MemberCount(backend, team) < World::MaxMembers &&
        World::RoleIn(backend, team, peer) != World::Role::Banned)
        World::Join(backend, team, peer);
}

// The names must match those given to Schedule. An unknown one does nothing, and its row has
// already left the queue. Moves that are passed no peer choose their people from the team or
// create them.
void MakeMove(Backend& backend, const std::string& peer, const std::string& move, const Json& subject) {
    if (move == "Chat")
        Chat(backend, subject);
    else if (move == "Presence")
        Presence(backend, subject);
    else if (move == "Plead")
        MatePlead(backend, subject);
    else if (move == "Tournament")
        Compete(backend, subject);
    else if (move == "Donate")
        World::Donate(backend, subject["Plea"].TryLong(), peer);
    else if (move == "AcceptJoin" || move == "RefuseJoin")
        AnswerJoin(backend, subject, move == "AcceptJoin");
    else if (move == "Newcomer")
        Arrive(backend, subject);
    else if (move == "AcceptFriend")
        backend.Store.Query("UPDATE friend_links SET accepted = 1 WHERE from_id = ? AND to_id = ?",
                            {subject["From"], peer});
    else if (move == "SendGift")
        SendGift(backend, peer, subject);
    else if (move == "ClaimGift")
        ClaimGift(backend, peer, subject);
    else if (move == "Score")
        Score(backend, subject);
    else if (move == "Bingo")
        PlayBingo(backend, subject);
    else if (move == "ReplyDm")
        ReplyDm(backend, peer, subject);
    else if (move == "InviteToTeam")
        InviteToTeam(backend, peer, subject);
    else if (move == "AskToJoin")
        AskToJoin(backend, peer, subject);
    else if (move == "AcceptTeamInvite")
        AcceptTeamInvite(backend, peer, subject);
}

// Orders and refusals are lists used up from the oldest, while welcomed and team_rounds remember
// which players have been taken up. In friend_links the pair is ordered, the asking side first,
// and accepted turns to 1 with the answer.
constexpr const char* PeerTables = R"(
    CREATE TABLE IF NOT EXISTS peer_moves (
        id INTEGER PRIMARY KEY,
        due INTEGER NOT NULL,
        peer TEXT NOT NULL,
        move TEXT NOT NULL,
        subject TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS peer_orders (
        id INTEGER PRIMARY KEY,
        event TEXT NOT NULL,
        move TEXT NOT NULL,
        seconds INTEGER NOT NULL,
        peer TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS refusals (
        id INTEGER PRIMARY KEY,
        method TEXT NOT NULL,
        code INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS friend_links (
        from_id TEXT NOT NULL,
        to_id TEXT NOT NULL,
        accepted INTEGER NOT NULL DEFAULT 0,
        since INTEGER NOT NULL,
        PRIMARY KEY (from_id, to_id));
    CREATE TABLE IF NOT EXISTS welcomed (
        user_id TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS team_rounds (
        user_id TEXT PRIMARY KEY,
        due INTEGER NOT NULL))";

} // namespace

// Gives each team its first move of each recurring kind. The first four take their delays from
// `dice` in the order of teams and of this list, so reordering either gives the same dice another
// outcome; the chest and bingo draw through Mixed instead.
void Peers::Begin(Backend& backend, Random& dice) {
    for (const Json& row : backend.Store.Query("SELECT team_id FROM teams ORDER BY team_id")) {
        const Json subject = Json::Object({{"Team", row["team_id"]}});
        for (const char* move : {"Chat", "Presence", "Plead", "Tournament"})
            Schedule(backend, DelayOf(dice, RuleOf(backend, move)), "", move, subject);
        ScheduleScore(backend, row["team_id"].TryLong());
        ScheduleBingo(backend, row["team_id"].TryLong());
    }
}

namespace {

/// A world made before its mates pleaded, scored in the chest, played bingo or competed in team tournaments, starts
/// them doing so.
void StartPleading(Backend& backend) {
    // Without this row there is no world whose teams could be started.
    if (backend.Store.QueryOne("SELECT seed FROM world").IsNull())
        return;
    // A live chain always has one row waiting, as each move schedules the next when it is made. A
    // team without such a row either never began or stopped for want of scripted members.
    for (const Json& row : backend.Store.Query(R"(
            SELECT team_id FROM teams WHERE NOT EXISTS (
                SELECT 1 FROM peer_moves WHERE move = 'Score' AND json_extract(subject, '$.Team') = teams.team_id)
            ORDER BY team_id)"))
        ScheduleScore(backend, row["team_id"].TryLong());
    for (const Json& row : backend.Store.Query(R"(
            SELECT team_id FROM teams WHERE NOT EXISTS (
                SELECT 1 FROM peer_moves WHERE move = 'Bingo' AND json_extract(subject, '$.Team') = teams.team_id)
            ORDER BY team_id)"))
        ScheduleBingo(backend, row["team_id"].TryLong());
    // Chat and Presence are not looked for here, so those chains start in Begin alone.
    for (const char* move : {"Plead", "Tournament"})
        for (const Json& row : backend.Store.Query(R"(
                SELECT team_id FROM teams WHERE NOT EXISTS (
                    SELECT 1 FROM peer_moves WHERE move = ?1 AND json_extract(subject, '$.Team') = teams.team_id)
                ORDER BY team_id)",
                                                   {move}))
            Schedule(backend, DelayOf(backend.Dice, RuleOf(backend, move)), "", move,
                     Json::Object({{"Team", row["team_id"]}}));
}

} // namespace

/// A move that was due long ago, while the server was not running, is made once.
void Peers::Act(Backend& backend) {
    for (;;) {
        // Asked anew for each move, because making one may add rows. Equal times go by identifier,
        // and successors are due later than now, which lets the loop end. They are counted from
        // the present too, so rounds missed during a long pause are not made up.
        const Json move =
            backend.Store.QueryOne("SELECT * FROM peer_moves WHERE due <= ? ORDER BY due, id LIMIT 1", {backend.Now});
        if (move.IsNull())
            return;
        // Taken off the queue first; MakeMove works from the values already read.
        backend.Store.Query("DELETE FROM peer_moves WHERE id = ?", {move["id"]});
        MakeMove(backend, move["peer"].TryString(), move["move"].TryString(), Json::Parse(move["subject"].TryString()));
    }
}

void Peers::Welcome(Backend& backend) {
    for (const Json& row :
         backend.Store.Query("SELECT user_id FROM players WHERE user_id NOT IN (SELECT user_id FROM welcomed)")) {
        const std::string player = row["user_id"].TryString();
        // Recorded whatever the draws below give, so a player for whom nobody comes is not tried
        // again.
        backend.Store.Query("INSERT INTO welcomed (user_id) VALUES (?)", {player});
        const Json rule = RuleOf(backend, "Newcomer");
        // This is the number of tries, not of arrivals: with a "Count" of [2, 4] and a chance of
        // 0.5, three tries may bring anything from no newcomer to three.
        const int count = backend.Dice.Range(rule["Count"][0].TryInt(), rule["Count"][1].TryInt() + 1);
        for (int index = 0; index < count; ++index) {
            if (!Rolls(backend.Dice, rule))
                continue;
            // Settled now and carried in the subject, so Arrive takes no draw of its own.
            const bool invite = backend.Dice.Value() < rule["Invites"].TryFloat();
            Schedule(backend, DelayOf(backend.Dice, rule), "", "Newcomer",
                     Json::Object({{"For", player}, {"Invite", invite}}));
        }
    }
}

void Peers::OnPlead(Backend& backend, int64_t pleaId) {
    const Json plea = backend.Store.QueryOne("SELECT team_id, user_id FROM pleas WHERE id = ?", {pleaId});
    std::vector<std::string> mates =
        World::ScriptedMembers(backend, plea["team_id"].TryLong(), plea["user_id"].TryString());
    const Json subject = Json::Object({{"Plea", pleaId}});
    if (const std::optional<Order> order = TakeOrder(backend, "Plead")) {
        // An order with any other move, or one for which no peer is found, means that nobody
        // donates: it is used up and the rule is not consulted.
        if (const std::string peer = PickPeer(backend, *order, mates); order->Move == "Donate" && !peer.empty())
            Schedule(backend, order->Seconds, peer, "Donate", subject);
        return;
    }
    const Json rule = RuleOf(backend, "Donate");
    // Shuffling and then taking from the front gives different mates, so nobody is asked twice for
    // one plea. Each still rolls on their own, so "Donors" is an upper bound: 3 asked at a chance
    // of 0.5 may give one donor.
    backend.Dice.Shuffle(mates);
    const int donors = backend.Dice.Range(rule["Donors"][0].TryInt(1), rule["Donors"][1].TryInt(1) + 1);
    for (int index = 0; index < std::min<int>(donors, static_cast<int>(mates.size())); ++index) {
        if (Rolls(backend.Dice, rule))
            Schedule(backend, DelayOf(backend.Dice, rule), mates[index], "Donate", subject);
    }
}

void Peers::OnJoinRequest(Backend& backend, int64_t teamId, const std::string& userId) {
    std::vector<std::string> admins;
    // The join with people keeps scripted leaders only; real ones answer for themselves.
    for (const Json& row : backend.Store.Query(R"(
            SELECT m.user_id FROM team_members m JOIN people p ON p.user_id = m.user_id
            WHERE m.team_id = ? AND m.role IN (3, 4) ORDER BY m.user_id)",
                                               {teamId}))
        admins.push_back(row["user_id"].TryString());
    const Json subject = Json::Object({{"Team", teamId}, {"User", userId}});
    if (const std::optional<Order> order = TakeOrder(backend, "JoinRequest")) {
        // "Accept" accepts, "Ignore" leaves the request waiting, and anything else refuses. An
        // order works even in a team without a scripted leader, since AnswerJoin acts on the
        // subject alone and not on the peer.
        if (order->Move != "Ignore")
            Schedule(backend, order->Seconds, PickPeer(backend, *order, admins),
                     order->Move == "Accept" ? "AcceptJoin" : "RefuseJoin", subject);
        return;
    }
    if (admins.empty())
        return;
    const Json rule = RuleOf(backend, "Join");
    // Here the chance decides between yes and no, not whether an answer comes. The empty order
    // makes PickPeer draw among the leaders.
    Schedule(backend, DelayOf(backend.Dice, rule), PickPeer(backend, {}, admins),
             Rolls(backend.Dice, rule) ? "AcceptJoin" : "RefuseJoin", subject);
}

// The invitation stays open when an order says anything but "Accept", or when the roll fails; no
// refusal is sent in either case.
void Peers::OnFriendInvite(Backend& backend, const std::string& fromId, const std::string& peerId) {
    const Json subject = Json::Object({{"From", fromId}});
    if (const std::optional<Order> order = TakeOrder(backend, "FriendInvite")) {
        if (order->Move == "Accept")
            Schedule(backend, order->Seconds, peerId, "AcceptFriend", subject);
        return;
    }
    if (const Json rule = RuleOf(backend, "Friend"); Rolls(backend.Dice, rule))
        Schedule(backend, DelayOf(backend.Dice, rule), peerId, "AcceptFriend", subject);
}

// The subject names the sender and the type rather than a gift's identifier, so ClaimGift takes
// whichever gift of that kind is waiting when the move is due.
void Peers::OnGift(Backend& backend, const std::string& fromId, const std::string& peerId, int type) {
    const Json subject = Json::Object({{"From", fromId}, {"Type", type}});
    if (const std::optional<Order> order = TakeOrder(backend, "Gift")) {
        if (order->Move == "Claim")
            Schedule(backend, order->Seconds, peerId, "ClaimGift", subject);
        return;
    }
    if (const Json rule = RuleOf(backend, "Claim"); Rolls(backend.Dice, rule))
        Schedule(backend, DelayOf(backend.Dice, rule), peerId, "ClaimGift", subject);
}

void Peers::OnDirectMessage(Backend& backend, const std::string& fromId, const std::string& peerId) {
    // The direction turns round: the sender of the message becomes the receiver of the reply.
    const Json subject = Json::Object({{"To", fromId}});
    if (const std::optional<Order> order = TakeOrder(backend, "DirectMessage")) {
        if (order->Move == "Reply")
            Schedule(backend, order->Seconds, peerId, "ReplyDm", subject);
        return;
    }
    if (const Json rule = RuleOf(backend, "Reply"); Rolls(backend.Dice, rule))
        Schedule(backend, DelayOf(backend.Dice, rule), peerId, "ReplyDm", subject);
}

void Peers::GiftRound(Backend& backend, const std::string& player) {
    const Json rule = RuleOf(backend, "Gift");
    // Leaves before the loop, in which each friend would cost a draw even at a chance of 0.
    if (rule["Chance"].TryFloat() <= 0)
        return;
    for (const Json& row : backend.Store.Query(R"(
            SELECT p.user_id FROM people p JOIN friend_links f ON f.accepted = 1
                AND ((f.from_id = p.user_id AND f.to_id = ?1) OR (f.to_id = p.user_id AND f.from_id = ?1))
            ORDER BY p.user_id)",
                                               {player})) {
        if (!Rolls(backend.Dice, rule))
            continue;
        // Coins or lives, and now and then the super gift.
        const int type = backend.Dice.Value() < rule["Super"].TryFloat() ? 4 : backend.Dice.Range(1, 3);
        // Only a plan: several friends may be scheduled in one round, and SendGift checks the
        // friendship and the waiting gifts once more. With a "Super" of 0.1, draws below 0.1 give
        // type 4.
        Schedule(backend, DelayOf(backend.Dice, rule), row["user_id"].TryString(), "SendGift",
                 Json::Object({{"For", player}, {"Type", type}}));
    }
}

int64_t Peers::GiftRoundSeconds(Backend& backend, const std::string& player) {
    // Spread by the player rather than by the dice, which the other rules' draws would then no longer follow.
    const Json rule = RuleOf(backend, "Gift");
    const int64_t shortest = std::max<int64_t>(rule["Rounds"][0].TryLong(43200), 1);
    // The one added includes the upper end: [43200, 86400] gives a spread of 43201 and so waits
    // from 43200 to 86400 seconds. An upper end below the lower one gives a spread of 1, and
    // everybody waits the shortest time.
    const int64_t spread = std::max<int64_t>(rule["Rounds"][1].TryLong(86400) - shortest, 0) + 1;
    // The standard promises equal hashes only within one run of the program, so the wait should
    // not be taken for a lasting property of the player.
    return shortest + static_cast<int64_t>(std::hash<std::string>()(player) % static_cast<uint64_t>(spread));
}

// Removes at most one gift and says whether there was one; nothing is credited here, so that is
// left to the caller.
bool Peers::TakeGift(Backend& backend, const std::string& from, const std::string& to, int type,
                     const std::string& pieces) {
    // A puzzle's pieces pick the gift when they match one; otherwise the oldest of the kind goes.
    Json gift = backend.Store.QueryOne(R"(SELECT id FROM gifts WHERE from_id = ? AND to_id = ? AND type = ?
                                          AND pieces = ? ORDER BY received_at, id LIMIT 1)",
                                       {from, to, type, pieces});
    if (gift.IsNull())
        gift = backend.Store.QueryOne(
            "SELECT id FROM gifts WHERE from_id = ? AND to_id = ? AND type = ? ORDER BY received_at, id LIMIT 1",
            {from, to, type});
    if (gift.IsNull())
        return false;
    backend.Store.Query("DELETE FROM gifts WHERE id = ?", {gift["id"]});
    return true;
}

void Peers::OnTeamInvite(Backend& backend, int64_t inviteId, const std::string& peerId) {
    // Only the invitation's identifier is kept. The team is read from it when the answer is due,
    // so a withdrawn invitation comes to nothing.
    const Json subject = Json::Object({{"Invite", inviteId}});
    if (const std::optional<Order> order = TakeOrder(backend, "TeamInvite")) {
        if (order->Move == "Accept")
            Schedule(backend, order->Seconds, peerId, "AcceptTeamInvite", subject);
        return;
    }
    // "InviteAnswer" governs replies to a player's invitation, whereas "TeamInvite" in TeamRound
    // governs those that scripted teams send.
    if (const Json rule = RuleOf(backend, "InviteAnswer"); Rolls(backend.Dice, rule))
        Schedule(backend, DelayOf(backend.Dice, rule), peerId, "AcceptTeamInvite", subject);
}

// Plans at most one move for the player. Neither move names a peer, so the inviter or the
// applicant is chosen when it is due.
void Peers::TeamRound(Backend& backend, const std::string& player) {
    const int64_t team = World::TeamOf(backend, player);
    if (team == 0) {
        if (const Json rule = RuleOf(backend, "TeamInvite"); Rolls(backend.Dice, rule))
            Schedule(backend, DelayOf(backend.Dice, rule), "", "InviteToTeam", Json::Object({{"For", player}}));
        return;
    }
    // Relies on the order of the roles' values, where those who may let people in stand at Admin
    // or above. A full team is not asked either.
    if (World::RoleIn(backend, team, player) < World::Role::Admin ||
        World::MemberCount(backend, team) >= World::MaxMembers)
        return;
    if (const Json rule = RuleOf(backend, "AskToJoin"); Rolls(backend.Dice, rule))
        Schedule(backend, DelayOf(backend.Dice, rule), "", "AskToJoin", Json::Object({{"Team", team}}));
}

int64_t Peers::TeamRoundSeconds(Backend& backend, const std::string& player) {
    // Spread by the player, as the gift rounds are, so that the other rules' draws stay as they were.
    const Json rule = RuleOf(backend, "Teams");
    const int64_t shortest = std::max<int64_t>(rule["Rounds"][0].TryLong(21600), 1);
    const int64_t spread = std::max<int64_t>(rule["Rounds"][1].TryLong(86400) - shortest, 0) + 1;
    // The prefix gives another hash than GiftRoundSeconds uses, so a player's two rounds do not
    // fall at the same place in their ranges. With the defaults the wait is from 21600 to 86400
    // seconds.
    return shortest + static_cast<int64_t>(std::hash<std::string>()("teams" + player) % static_cast<uint64_t>(spread));
}

// Orders for one event line up: two for "Gift" decide the next two gifts in the order given. The
// event must be spelled as the handlers ask for it, or the order is never taken.
void Peers::Command(Backend& backend, const Order& order) {
    backend.Store.Query("INSERT INTO peer_orders (event, move, seconds, peer) VALUES (?, ?, ?, ?)",
                        {order.Event, order.Move, order.Seconds, order.Peer});
}

// Acts at once, without chance, delay or successor. "Chat" speaks the given text as the given peer
// instead of drawing both, and "Write" exists only here. Gifts, invitations and join requests keep
// their checks and may do nothing without a word, while an unsupported name throws.
void Peers::Make(Backend& backend, const std::string& peer, const std::string& move, const Json& subject) {
    if (move == "Chat")
        World::Say(backend, peer, subject["Text"].TryString());
    else if (move == "Plead")
        World::Plead(backend, peer, subject["Target"].TryLong(5));
    else if (move == "Newcomer")
        Arrive(backend, subject);
    else if (move == "SendGift")
        SendGift(backend, peer, subject);
    else if (move == "Write")
        DirectMessages::Deliver(backend, peer, subject["For"].TryString(),
                                subject.Has("Supply") ? DirectMessages::SupplyContent(subject["Supply"].TryInt(), 0)
                                                      : DirectMessages::TextContent(subject["Text"].TryString()));
    else if (move == "InviteToTeam")
        InviteToTeam(backend, peer, subject);
    else if (move == "AskToJoin")
        AskToJoin(backend, peer, subject);
    else
        throw Refusal(400, "A peer cannot make that move at once");
}

void Peers::Refuse(Backend& backend, const std::string& method, int64_t code) {
    backend.Store.Query("INSERT INTO refusals (method, code) VALUES (?, ?)", {method, code});
}

// Uses up the oldest refusal for the method and returns its code, so one entry refuses one call.
// Two entries for a method are returned one after the other; no value means that none is waiting.
std::optional<int64_t> Peers::TakeRefusal(Backend& backend, const std::string& method) {
    const Json row =
        backend.Store.QueryOne("SELECT id, code FROM refusals WHERE method = ? ORDER BY id LIMIT 1", {method});
    if (row.IsNull())
        return std::nullopt;
    backend.Store.Query("DELETE FROM refusals WHERE id = ?", {row["id"]});
    return row["code"].TryLong();
}

namespace {

/// Now and then a player in no team is invited to one, and a player who leads a team is asked to let someone in.
void TeamRounds(Backend& backend) {
    for (const Json& row :
         backend.Store.Query("SELECT user_id FROM players WHERE user_id NOT IN (SELECT user_id FROM team_rounds)")) {
        const std::string player = row["user_id"].TryString();
        // A new player's first round lies a full interval ahead, so the query below does not find
        // them in the same pass.
        backend.Store.Query("INSERT INTO team_rounds (user_id, due) VALUES (?, ?)",
                            {player, backend.Now + Peers::TeamRoundSeconds(backend, player)});
    }
    for (const Json& row : backend.Store.Query("SELECT user_id FROM team_rounds WHERE due <= ?", {backend.Now})) {
        const std::string player = row["user_id"].TryString();
        Peers::TeamRound(backend, player);
        // Counted from now rather than from the old due time, so a player whose round is long
        // overdue gets one round and not a burst of them.
        backend.Store.Query("UPDATE team_rounds SET due = ? WHERE user_id = ?",
                            {backend.Now + Peers::TeamRoundSeconds(backend, player), player});
    }
}

} // namespace

// The clock drives the team rounds alone. Act, Welcome and GiftRound are not hooked up here and
// depend on being called from elsewhere.
REGISTER_SERVER_FEATURE(.Tables = PeerTables, .OnStart = StartPleading, .OnClock = TeamRounds);

} // namespace server
