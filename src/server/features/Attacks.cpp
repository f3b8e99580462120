#include "engine/base/Format.h"
#include "engine/system/Random.h"
#include "server/Feature.h"
#include "server/Players.h"
#include "server/Users.h"
#include "server/features/Villages.h"
#include "server/world/World.h"

namespace server {
namespace {

// The victims are the world's people. Each player has one at a time, dealt when first asked for and dealt anew after
// each attack or raid; what they did to the player comes back as the village news.
constexpr const char* AttackTables = R"(
    CREATE TABLE IF NOT EXISTS victims (
        user_id TEXT PRIMARY KEY,
        victim_id TEXT NOT NULL,
        village_level INTEGER NOT NULL,
        units TEXT NOT NULL,
        shielded INTEGER NOT NULL,
        big_shielded INTEGER NOT NULL,
        dealt INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS victim_shown (
        user_id TEXT NOT NULL,
        shown_id TEXT NOT NULL,
        PRIMARY KEY (user_id, shown_id));
    CREATE TABLE IF NOT EXISTS offences (
        id INTEGER PRIMARY KEY,
        user_id TEXT NOT NULL,
        victim_id TEXT NOT NULL,
        kind TEXT NOT NULL,
        loot INTEGER NOT NULL,
        at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS village_news (
        id INTEGER PRIMARY KEY,
        user_id TEXT NOT NULL,
        actor_id TEXT NOT NULL,
        type INTEGER NOT NULL,
        loot INTEGER NOT NULL,
        at INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS village_news_of ON village_news (user_id, at);
    CREATE TABLE IF NOT EXISTS news_rounds (
        user_id TEXT PRIMARY KEY,
        due INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS attack_draws (
        user_id TEXT NOT NULL,
        kind INTEGER NOT NULL,
        made INTEGER NOT NULL,
        PRIMARY KEY (user_id, kind)))";

/// Coins as the server counts them: the game divides them by its coin reducer, 1000.
constexpr int64_t Reducer = 1000;
constexpr int VillageUnits = 5;
constexpr int DisplayUsers = 2;
/// Target ids above this are the player's friends on the social network.
constexpr int64_t FriendTargetIds = 4'000'000;
/// More than the biggest attack or raid that the game can pay, bet and all.
constexpr int64_t MostLoot = int64_t{1} << 50;
/// Each player keeps the newest of what they did and what was done to them.
constexpr int KeptOffences = 100;
constexpr int KeptNews = 50;
constexpr int64_t NewsRoundSeconds = 6 * 3600;

enum NewsType { Attacked = 0, Shielded = 1, Raided = 2 };

Json Person(Backend& backend, const std::string& userId) {
    return backend.Store.QueryOne("SELECT rowid AS n, * FROM people WHERE user_id = ?", {userId});
}

/// What the dice are drawn for; a seeded server counts the deals and the news rounds apart.
enum class Draw : uint64_t { Deal = 1, Shown = 2, News = 7, NewsDue = 4 };

/// The attacks draw from dice of their own, so that the world's own draws stay as they were: seeded by the player and
/// the moment, or on a seeded server by its seed, the player and how many deals or news rounds the player had, which
/// do not hang on when a request happens to come. `next` counts a new deal or round; the people shown beside a victim
/// and the time of the next round are drawn from the count as it stands, so they stay for that deal.
Random DiceFor(Backend& backend, std::string_view player, Draw draw, bool next = false) {
    uint64_t seed = 1469598103934665603ull;
    if (backend.Seed) {
        const Draw counted = draw == Draw::NewsDue ? Draw::News : draw == Draw::Shown ? Draw::Deal : draw;
        const std::string id(player);
        const auto kind = static_cast<int64_t>(counted);
        if (next)
            backend.Store.Query(R"(INSERT INTO attack_draws (user_id, kind, made) VALUES (?, ?, 1)
                ON CONFLICT (user_id, kind) DO UPDATE SET made = made + 1)",
                                {id, kind});
        const int64_t made =
            backend.Store.QueryOne("SELECT made FROM attack_draws WHERE user_id = ? AND kind = ?", {id, kind})["made"]
                .TryLong(0);
        seed ^= *backend.Seed ^ (static_cast<uint64_t>(made) << 17) ^ (static_cast<uint64_t>(draw) << 47);
    } else
        seed ^= static_cast<uint64_t>(backend.Now);
    for (const char letter : player)
        seed = (seed ^ static_cast<unsigned char>(letter)) * 1099511628211ull;
    return Random(seed);
}

std::string RandomPerson(Backend& backend, Random& dice, const std::string& except = {}) {
    const int64_t count =
        backend.Store.QueryOne("SELECT count(*) AS n FROM people WHERE user_id != ?", {except})["n"].TryLong();
    if (count == 0)
        return {};
    return backend.Store
        .QueryOne("SELECT user_id FROM people WHERE user_id != ? ORDER BY user_id LIMIT 1 OFFSET ?",
                  {except, dice.Range(int64_t{0}, count)})["user_id"]
        .TryString();
}

bool AreFriends(Backend& backend, const std::string& a, const std::string& b) {
    return !backend.Store
                .QueryOne("SELECT 1 AS yes FROM friend_links WHERE accepted = 1 AND "
                          "((from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id = ?1))",
                          {a, b})
                .IsNull();
}

Json VictimUser(Backend& backend, const Player& player, const std::string& userId) {
    const Json person = Person(backend, userId);
    const int64_t team = World::TeamOf(backend, userId);
    const Json teamRow = backend.Store.QueryOne("SELECT name FROM teams WHERE team_id = ?", {team});
    const int64_t number = person["n"].TryLong();
    return Json::Object({{"UserId", userId},
                         {"FbId", ""},
                         {"Name", person["name"]},
                         {"Team", teamRow["name"].TryString()},
                         {"TargetId", AreFriends(backend, player.UserId, userId) ? FriendTargetIds + number : number},
                         {"Experience", person["experience"]},
                         {"PlayerExperience", person["player_experience"]},
                         {"AvatarId", person["avatar_id"]}});
}

/// Draws a scripted person and how their village and shield stand.
Json Deal(Backend& backend, const Player& player, const std::string& chosen = {}) {
    Random dice = DiceFor(backend, player.UserId, Draw::Deal, true);
    std::string victim = chosen;
    if (victim.empty()) {
        const Json last = backend.Store.QueryOne("SELECT victim_id FROM victims WHERE user_id = ?", {player.UserId});
        victim = RandomPerson(backend, dice, last["victim_id"].TryString());
    }
    if (victim.empty())
        return {};
    backend.Store.Query("DELETE FROM victim_shown WHERE user_id = ?", {player.UserId});
    Json units = Json::Array();
    const int built = static_cast<int>(dice.Range(int64_t{2}, int64_t{VillageUnits + 1}));
    for (int unit = 0; unit < VillageUnits; ++unit)
        units.Add(Json::Object({{"Level", unit < built ? dice.Range(int64_t{1}, int64_t{5}) : 0},
                                {"Damaged", unit < built && dice.Range(int64_t{0}, int64_t{4}) == 0}}));
    backend.Store.Query("INSERT OR REPLACE INTO victims VALUES (?, ?, ?, ?, ?, ?, ?)",
                        {player.UserId, victim, dice.Range(int64_t{1}, int64_t{6}), units,
                         dice.Range(int64_t{0}, int64_t{4}) == 0, dice.Range(int64_t{0}, int64_t{4}) == 0,
                         backend.Now});
    return backend.Store.QueryOne("SELECT * FROM victims WHERE user_id = ?", {player.UserId});
}

Json CurrentVictim(Backend& backend, const Player& player) {
    Json row = backend.Store.QueryOne("SELECT * FROM victims WHERE user_id = ?", {player.UserId});
    if (row.IsNull() || Person(backend, row["victim_id"].TryString()).IsNull())
        row = Deal(backend, player);
    return row;
}

Json Category(bool shielded, std::initializer_list<int64_t> loots) {
    Json array = Json::Array();
    for (const int64_t loot : loots)
        array.Add(loot * Reducer);
    return Json::Object({{"Shielded", shielded}, {"Loots", std::move(array)}});
}

Json Raid(const Json& user, int64_t available, int64_t base, std::initializer_list<const char*> steps) {
    Json multipliers = Json::Array();
    for (const char* step : steps)
        multipliers.Add(step);
    return Json::Object({{"AvailableLoot", available * Reducer},
                         {"IsFriend", user["TargetId"].TryLong() > FriendTargetIds},
                         {"User", user},
                         {"Raid", Json::Object({{"BaseLoot", base * Reducer}, {"Multipliers", multipliers}})}});
}

Json VictimRecord(Backend& backend, const Player& player, const Json& row) {
    const std::string id = row["victim_id"].TryString();
    const Json user = VictimUser(backend, player, id);
    const int64_t level = row["village_level"].TryLong();
    const Json village = Json::Object({{"VillageLevel", level}, {"Units", Json::Parse(row["units"].TryString())}});
    const int64_t loot = 400 + 100 * level;
    const Json small = Category(row["shielded"].TryBool(), {loot});
    const Json big = Category(row["big_shielded"].TryBool(), {loot, loot / 2});
    Json attack = Json::Object({{"IsFriend", user["TargetId"].TryLong() > FriendTargetIds},
                                {"User", user},
                                {"Village", village},
                                {"Attack", small},
                                {"BigAttack", big}});
    Json others = Json::Array();
    Random dice = DiceFor(backend, player.UserId, Draw::Shown);
    for (int shown = 0; shown < DisplayUsers; ++shown)
        if (const std::string other = RandomPerson(backend, dice, id); !other.empty()) {
            others.Add(VictimUser(backend, player, other));
            // The raid screen shuffles these with the victim, and any of them may be the one picked.
            backend.Store.Query("INSERT OR IGNORE INTO victim_shown (user_id, shown_id) VALUES (?, ?)",
                                {player.UserId, other});
        }
    Json victim = Json::Object({{"User", user},
                                {"AvailableLoot", 3 * loot * Reducer},
                                {"Village", village},
                                {"Attack", std::move(attack)},
                                {"BigAttack", big},
                                {"RegularRaid", Raid(user, 3 * loot, loot / 2, {"x 3"})},
                                {"BonusRaid", Raid(user, 6 * loot, loot / 2, {"x 3", "x 2"})},
                                {"DisplayUsers", std::move(others)}});
    return victim;
}

Json VictimsOf(Backend& backend, const Player& player) {
    const Json row = CurrentVictim(backend, player);
    return row.IsNull() ? Json() : VictimRecord(backend, player, row);
}

/// Whom a player may hit: the dealt victim, the people shown beside it, the player's friends and whoever is in the
/// player's news.
bool MayHit(Backend& backend, const Player& player, const std::string& dealt, const std::string& named) {
    if (named.empty())
        return false;
    if (named == dealt || AreFriends(backend, player.UserId, named))
        return true;
    if (!backend.Store
             .QueryOne("SELECT 1 AS yes FROM victim_shown WHERE user_id = ? AND shown_id = ?", {player.UserId, named})
             .IsNull())
        return true;
    return !backend.Store
                .QueryOne("SELECT 1 AS yes FROM village_news WHERE user_id = ? AND actor_id = ?",
                          {player.UserId, named})
                .IsNull();
}

/// The body names someone the player may hit and no more than a player can win; then the next victim is dealt.
Answer Report(Backend& backend, const Request& request, const char* kind) {
    const Player player = Players::Require(backend, request);
    const Json body = request.BodyObject();
    const Json row = backend.Store.QueryOne("SELECT victim_id FROM victims WHERE user_id = ?", {player.UserId});
    const std::string named = Users::Find(backend, body["UserId"].TryString());
    if (row.IsNull() || !MayHit(backend, player, row["victim_id"].TryString(), named))
        throw Refusal(409, Format("The {} names nobody the player may hit", kind));
    const int64_t loot = body["Loot"].TryLong(-1);
    if (loot < 0 || loot > MostLoot)
        throw Refusal(400, Format("Loot lies between 0 and {}", MostLoot));
    backend.Store.Query("INSERT INTO offences (user_id, victim_id, kind, loot, at) VALUES (?, ?, ?, ?, ?)",
                        {player.UserId, named, kind, loot, backend.Now});
    backend.Store.Query("DELETE FROM offences WHERE user_id = ?1 AND id NOT IN "
                        "(SELECT id FROM offences WHERE user_id = ?1 ORDER BY id DESC LIMIT ?2)",
                        {player.UserId, KeptOffences});
    Deal(backend, player);
    return Answer::Of(Json::Object());
}

Answer ReportAttack(Backend& backend, const Request& request) {
    return Report(backend, request, "attack");
}

Answer ReportRaid(Backend& backend, const Request& request) {
    return Report(backend, request, "raid");
}

/// Deals the named scripted player as the victim; another id is answered with "Success" false.
Answer ChooseVictim(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    const std::string other = Users::Find(backend, request.BodyObject()["OtherId"].TryString());
    if (other.empty() || !World::IsScripted(backend, other))
        return Answer::Of(Json::Object({{"Success", false}, {"Message", "No such victim"}, {"Result", nullptr}}));
    return Answer::Success(VictimRecord(backend, player, Deal(backend, player, other)));
}

Json NewsOf(Backend& backend, const Player& player) {
    Json list = Json::Array();
    for (const Json& row :
         backend.Store.Query("SELECT id, actor_id, type, loot, at FROM village_news WHERE user_id = ? ORDER BY at, id",
                             {player.UserId})) {
        Json entry = Users::Record(backend, row["actor_id"].TryString());
        if (entry.IsNull())
            continue;
        entry.Set("ID", row["id"]);
        entry.Set("Type", row["type"]);
        entry.Set("Time", row["at"]);
        entry.Set("Loot", row["loot"]);
        list.Add(std::move(entry));
    }
    return list;
}

/// Now and then one of the world's people attacks or raids each real player. An attack that the player's shield did
/// not block damages one of their built units, which they repair before building it further; whoever did it is in
/// the news, for the player's revenge.
void NewsRound(Backend& backend, const std::string& player) {
    Random dice = DiceFor(backend, player, Draw::News, true);
    const std::string actor = RandomPerson(backend, dice);
    if (actor.empty())
        return;
    const int type = static_cast<int>(dice.Range(int64_t{Attacked}, int64_t{Raided} + 1));
    const int64_t loot = type == Raided ? dice.Range(int64_t{2}, int64_t{20}) * 100 * Reducer : 0;
    if (type == Attacked)
        Villages::DamageUnit(backend, player, dice);
    backend.Store.Query("INSERT INTO village_news (user_id, actor_id, type, loot, at) VALUES (?, ?, ?, ?, ?)",
                        {player, actor, type, loot, backend.Now});
    backend.Store.Query("DELETE FROM village_news WHERE user_id = ?1 AND id NOT IN "
                        "(SELECT id FROM village_news WHERE user_id = ?1 ORDER BY id DESC LIMIT ?2)",
                        {player, KeptNews});
}

void NewsRounds(Backend& backend) {
    backend.Store.Query("INSERT INTO news_rounds (user_id, due) SELECT user_id, ? FROM players "
                        "WHERE user_id NOT IN (SELECT user_id FROM news_rounds)",
                        {backend.Now + NewsRoundSeconds});
    for (const Json& row : backend.Store.Query("SELECT user_id FROM news_rounds WHERE due <= ?", {backend.Now})) {
        const std::string player = row["user_id"].TryString();
        NewsRound(backend, player);
        backend.Store.Query(
            "UPDATE news_rounds SET due = ? WHERE user_id = ?",
            {backend.Now + DiceFor(backend, player, Draw::NewsDue).Range(NewsRoundSeconds / 2, NewsRoundSeconds * 2),
             player});
    }
}

} // namespace

REGISTER_SERVER_FEATURE(.Tables = AttackTables,
                        .Routes = {{"PUT", "/api/attack/", ReportAttack},
                                   {"PUT", "/api/raid/", ReportRaid},
                                   {"PUT", "/api/victim/", ChooseVictim}},
                        .Sections = {{.Key = "Victims", .Read = VictimsOf, .InSmallAnswer = true},
                                     {.Key = "VillageNews", .Read = NewsOf, .InSmallAnswer = true}},
                        .OnClock = NewsRounds);

} // namespace server
