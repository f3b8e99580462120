#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "server/Feature.h"
#include "server/Players.h"
#include "server/Users.h"
#include "server/features/Identity.h"
#include "server/world/World.h"

#include <algorithm>

namespace server {
namespace {

int DepthOf(const Json& value) {
    int deepest = 0;
    if (value.IsObject())
        for (const JsonMember& member : value.Members())
            deepest = std::max(deepest, DepthOf(member.Value));
    else if (value.IsArray())
        for (const Json& item : value.Items())
            deepest = std::max(deepest, DepthOf(item));
    else
        return 0;
    return deepest + 1;
}

/// The stored profile goes out as it came in, unread, so that a large one costs no more than its copy.
Answer DownloadProfile(Backend& backend, const Request& request) {
    std::optional<Player> player = Players::Identify(backend, request);
    if (request.Header(Identity::LookupHeader) == Identity::AccountLookup) {
        // The account that a network login has linked, which the player may switch to; none is no profile.
        const std::optional<Player> owner = Identity::AccountOf(backend, request);
        if (!owner)
            return Answer::Of(Json::Object({{"UserId", player ? player->UserId : ""}}));
        player = owner;
    }
    if (!player)
        return Answer::Of(Json::Object({{"no_data", true}}));

    const bool small = request.Header("X-Spinner-RequestType") == "2";
    Json answer = backend.Data.Get("Player", player->Groups);
    answer.Set("UserId", player->UserId);
    answer.Set("AbTestGroups", player->Groups);
    for (const Feature& feature : Feature::All()) {
        for (const Feature::Section& section : feature.Sections) {
            if (small && !section.InSmallAnswer)
                continue;
            if (Json value = section.Read(backend, *player); !value.IsNull())
                answer.Set(section.Key, std::move(value));
        }
    }
    Answer full = Answer::Of(answer);
    if (const std::string profile = small ? "null" : Players::ProfileText(backend, *player); profile != "null")
        full.Body.insert(full.Body.size() - 1, ",\"ProfileData\":" + profile);
    return full;
}

Answer UploadProfile(Backend& backend, const Request& request) {
    const std::optional<Player> known = Players::Identify(backend, request);
    const Json profile = request.BodyObject();
    if (!profile["SerializedAt"].AsLong())
        throw Refusal(400, "The body is no profile");
    Players::RequireActing(backend, request, profile["UserData"]["UserId"].TryString());
    // The answer that carries it back nests it one level deeper, and the game reads no deeper than its own limit.
    if (DepthOf(profile) >= Json::MaxDepth)
        throw Refusal(400, Format("A profile may nest {} levels deep", Json::MaxDepth - 1));

    const Player player = known ? *known : Players::Create(backend, request);
    if (const Json* me = profile.Find("UserData");
        me && me->IsObject() && (*me)["UserId"].TryString() != player.UserId) {
        // A save that the server learns anew names the id it had; the server gives ids, so the copy bears its own.
        Json stamped = profile;
        stamped.Find("UserData")->Set("UserId", player.UserId);
        Players::StoreProfile(backend, player, stamped.ToText());
    } else {
        Players::StoreProfile(backend, player, Utf8::WithoutByteOrderMark(request.Body));
    }
    Identity::LinkUpload(backend, request, player, profile);
    for (const Feature& feature : Feature::All()) {
        if (feature.OnUpload)
            feature.OnUpload(backend, player, profile);
    }
    return Answer::Of(Json::Object({{"AbTestGroups", player.Groups},
                                    {"NewUserCreated", !known},
                                    {"Updated", known.has_value()},
                                    {"UserId", player.UserId}}));
}

/// The statistics that another player's profile window shows: a real player's from their last upload, a scripted
/// one's from their experience.
void AddStatistics(Backend& backend, const std::string& userId, Json& record) {
    if (const Json person = backend.Store.QueryOne(
            "SELECT player_experience, last_seen, online FROM people WHERE user_id = ?", {userId});
        !person.IsNull()) {
        const int64_t experience = person["player_experience"].TryLong();
        record.Set("CoinsEarned", 2500 + experience * 180);
        record.Set("ChaptersCompleted", std::min<int64_t>(experience / 900, 5));
        // Someone who is online was seen now, as the team's member list says.
        record.Set("LastSeen", person["online"].TryInt() != 0 ? backend.Now : person["last_seen"].TryLong());
        return;
    }
    const Json profile = Players::Profile(backend, Player{userId, Json::Array()});
    const Json& stats = profile["GameStats"];
    record.Set("CoinsEarned", stats["TotalCoins"].TryLong());
    record.Set("TotalAttacks", stats["TotalAttacks"].TryLong());
    record.Set("TotalRaids", stats["TotalRaids"].TryLong());
    record.Set("ChaptersCompleted", profile["Currencies"]["ChaptersCompleted"].TryLong());
    record.Set("LastSeen", backend.Realtime.IsConnected(userId) ? backend.Now : profile["SerializedAt"].TryLong());
}

Json TeamOf(Backend& backend, const std::string& userId) {
    const Json team = backend.Store.QueryOne(R"(
            SELECT team_id, name, badge, type, tier, region,
                   (SELECT count(*) FROM team_members WHERE team_id = teams.team_id AND role BETWEEN 2 AND 4) AS members
            FROM teams WHERE team_id = ?)",
                                             {World::TeamOf(backend, userId)});
    if (team.IsNull())
        return Json::Object();
    return Json::Object({{"TeamId", team["team_id"]},
                         {"Name", team["name"]},
                         {"Badge", team["badge"]},
                         {"TotalMembers", team["members"]},
                         {"Tier", team["tier"]},
                         {"Type", team["type"]},
                         {"Region", team["region"]}});
}

/// The realtime tournaments' trophies, one count per kind, the first of no kind: a real player's from their last
/// upload; a scripted one has won none.
Json TrophiesOf(Backend& backend, const std::string& userId) {
    constexpr int Kinds = 12;
    std::vector<int64_t> counts(Kinds, 0);
    if (backend.Store.QueryOne("SELECT 1 AS found FROM people WHERE user_id = ?", {userId}).IsNull()) {
        const Json profile = Players::Profile(backend, Player{userId, Json::Array()});
        for (const Json& trophy : profile["TrophyData"]["Trophies"].Items())
            if (const int64_t kind = trophy["Type"].TryLong(); kind > 0 && kind < Kinds)
                counts[static_cast<size_t>(kind)] = std::max<int64_t>(trophy["Count"].TryLong(), 0);
    }
    Json list = Json::Array();
    for (const int64_t count : counts)
        list.Add(count);
    return list;
}

/// Another player's profile: their record with its statistics, their team and their trophies.
Answer ExtendedProfile(Backend& backend, const Request& request) {
    Players::Require(backend, request);
    const std::string userId = Users::Find(backend, request.BodyObject()["UserId"].TryString());
    Json record = userId.empty() ? Json() : Users::Record(backend, userId);
    if (record.IsNull())
        return Answer::Failure(404, "No player has that id");
    AddStatistics(backend, userId, record);
    return Answer::Success(Json::Object({{"Profile", std::move(record)},
                                         {"Team", TeamOf(backend, userId)},
                                         {"RttTrophies", TrophiesOf(backend, userId)}}));
}

} // namespace

REGISTER_SERVER_FEATURE(.Routes = {{"GET", "/api/profiles/", DownloadProfile},
                                   {"PUT", "/api/profiles/", UploadProfile, Limits::ProfileBytes},
                                   {"PUT", "/api/profiles/extended/", ExtendedProfile}});

} // namespace server
