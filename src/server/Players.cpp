#include "server/Players.h"

#include "engine/base/Format.h"
#include "server/Feature.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace server {
namespace {

constexpr size_t MaxIdLength = 128;

std::string DeviceOf(const Request& request) {
    std::string device = request.Header("X-Spinner-MpId");
    if (device.empty() || device.size() > MaxIdLength)
        throw Refusal(401, "A device id is required");
    return device;
}

/// The user id that the device's save holds, if no player has it: the game's own server, when it has lost its
/// database, learns the player back from the save.
std::string FreeClaimedUserId(Backend& backend, const Request& request) {
    std::string claimed = request.Header("X-Spinner-UserId");
    const bool likeOurs =
        std::ranges::all_of(claimed, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; });
    if (!likeOurs || claimed.size() > MaxIdLength || Players::Find(backend, claimed))
        return {};
    return claimed;
}

std::optional<Player> PlayerOfRow(const Json& row) {
    if (row.IsNull())
        return std::nullopt;
    return Player{row["user_id"].TryString(), Json::Parse(row["ab_groups"].TryString())};
}

/// An experiment is an object that gives each of its groups a weight.
Json DrawGroups(Backend& backend) {
    const Json service = backend.Data.Get("Service");
    Json groups = Json::Array();
    for (const Json& experiment : service["Experiments"].Items()) {
        int total = 0;
        for (const auto& [name, weight] : experiment.Members())
            total += weight.TryInt();
        int draw = backend.Dice.Range(0, total);
        for (const auto& [name, weight] : experiment.Members()) {
            if ((draw -= weight.TryInt()) < 0) {
                groups.Add(name);
                break;
            }
        }
    }
    return groups;
}

} // namespace

std::optional<Player> Players::Identify(Backend& backend, const Request& request) {
    std::optional<Player> player = PlayerOfRow(
        backend.Store.QueryOne("SELECT user_id, ab_groups FROM players WHERE device_id = ?", {DeviceOf(request)}));
    const std::optional<Player> claimed = Find(backend, request.Header("X-Spinner-UserId"));
    if (claimed && (!player || player->UserId != claimed->UserId))
        throw Refusal(403, "That user belongs to another device");
    return player;
}

Player Players::Require(Backend& backend, const Request& request) {
    std::optional<Player> player = Identify(backend, request);
    if (!player)
        throw Refusal(401, "This device has no player yet");
    return std::move(*player);
}

std::optional<Player> Players::Find(Backend& backend, const std::string& userId) {
    return PlayerOfRow(backend.Store.QueryOne("SELECT user_id, ab_groups FROM players WHERE user_id = ?", {userId}));
}

Player Players::Create(Backend& backend, const Request& request) {
    if (std::cmp_greater_equal(backend.Store.QueryOne("SELECT count(*) AS count FROM players")["count"].TryLong(),
                               Limits::Players))
        throw Refusal(507, Format("The server holds {} players, and has no room for more", Limits::Players));
    std::string userId = FreeClaimedUserId(backend, request);
    Player player{userId.empty() ? backend.Dice.NewGuid() : std::move(userId), DrawGroups(backend)};
    backend.Store.Query("INSERT INTO players (user_id, device_id, ab_groups, created_at) VALUES (?, ?, ?, ?)",
                        {player.UserId, DeviceOf(request), player.Groups, backend.Now});
    return player;
}

Json Players::Profile(Backend& backend, const Player& player) {
    return Json::Parse(ProfileText(backend, player));
}

std::string Players::ProfileText(Backend& backend, const Player& player) {
    const Json row = backend.Store.QueryOne("SELECT profile FROM players WHERE user_id = ?", {player.UserId});
    return row["profile"].TryString("null");
}

void Players::StoreProfile(Backend& backend, const Player& player, std::string_view text) {
    backend.Store.Query("UPDATE players SET profile = ? WHERE user_id = ?", {text, player.UserId});
}

REGISTER_SERVER_FEATURE(.Tables = R"(
    CREATE TABLE IF NOT EXISTS players (
        user_id TEXT PRIMARY KEY,
        device_id TEXT NOT NULL UNIQUE,
        ab_groups TEXT NOT NULL,
        created_at INTEGER NOT NULL,
        profile TEXT NOT NULL DEFAULT 'null'))");

} // namespace server
