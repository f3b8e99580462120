#include "server/Players.h"

#include "engine/base/Format.h"
#include "server/Feature.h"
#include "server/Secrets.h"
#include "server/UserIds.h"

#include <utility>

namespace server {
namespace {

constexpr const char* WrongSecret = "This device's secret is missing or wrong";
constexpr size_t MaxIdLength = Players::MaxDeviceIdLength;

/// A player set aside keeps a device id longer than any that a request may name, so that no device is ever it.
std::string AsidePrefix() {
    return "aside:" + std::string(MaxIdLength, '-') + ":";
}

std::string DeviceOf(const Request& request) {
    std::string device = request.Header("X-Spinner-MpId");
    if (device.empty() || device.size() > MaxIdLength)
        throw Refusal(401, "A device id is required");
    return device;
}

std::optional<Player> PlayerOfRow(const Json& row) {
    if (row.IsNull())
        return std::nullopt;
    return Player{row["user_id"].TryString(), Json::Parse(row["ab_groups"].TryString())};
}

std::optional<Player> PlayerOfDevice(Backend& backend, const std::string& device) {
    return PlayerOfRow(backend.Store.QueryOne("SELECT user_id, ab_groups FROM players WHERE device_id = ?", {device}));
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

/// The user id of some player, one of the scripted ones included, but not that of `device`'s.
bool NamesAnotherPlayer(Backend& backend, const std::string& userId, const std::string& device) {
    return !userId.empty() && !backend.Store
                                   .QueryOne(R"(
        SELECT 1 FROM players WHERE user_id = ?1 COLLATE NOCASE AND device_id IS NOT ?2
        UNION ALL SELECT 1 FROM people WHERE user_id = ?1 COLLATE NOCASE)",
                                             {userId, device})
                                   .IsNull();
}

/// The second device id stays the one that the device first came with, and belongs to no other device.
void CheckActingIds(Backend& backend, const Request& request, const Json& device) {
    const std::string id = device["device_id"].TryString();
    if (NamesAnotherPlayer(backend, request.Header("X-Spinner-UserId"), id))
        throw Refusal(403, "That user belongs to another device");

    const std::string second = request.Header("X-Spinner-MpId-2");
    if (second.empty())
        return;
    if (second.size() > MaxIdLength)
        throw Refusal(401, Format("A second device id may have {} characters", MaxIdLength));
    const bool taken =
        !backend.Store.QueryOne("SELECT 1 FROM devices WHERE puid = ? AND device_id <> ?", {second, id}).IsNull();
    if (taken || (device["puid"].IsString() && device["puid"].TryString() != second))
        throw Refusal(403, "That second device id belongs to another device");
    backend.Store.Query("UPDATE devices SET puid = ? WHERE device_id = ?", {second, id});
}

/// Ours have 64 hexadecimal digits. A shorter one would be easy to guess.
bool IsWellFormed(std::string_view secret) {
    return secret.size() == 64 && secret.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

void Confirm(Backend& backend, const Json& device) {
    if (device["confirmed"].TryInt() == 0)
        backend.Store.Query("UPDATE devices SET confirmed = 1 WHERE device_id = ?", {device["device_id"]});
}

/// Gives the device a new secret, which it has yet to show; or, when it brings one, takes that for good.
/// Devices without a player beyond the newest few are forgotten, but never the one that asks.
Json Register(Backend& backend, const std::string& device, const std::string& brought) {
    if (brought.empty())
        backend.IssuedSecret = Secrets::Make();
    const std::string& secret = brought.empty() ? backend.IssuedSecret : brought;
    backend.Store.Query(R"(
        INSERT INTO devices (device_id, fingerprint, confirmed, issued_at) VALUES (?1, ?2, ?3, ?4)
        ON CONFLICT (device_id) DO UPDATE SET fingerprint = ?2, confirmed = ?3, issued_at = ?4)",
                        {device, Secrets::Fingerprint(secret), !brought.empty(), backend.Now});
    backend.Store.Query(R"(
        DELETE FROM devices WHERE rowid IN (
            SELECT rowid FROM devices AS d
            WHERE device_id <> ?1 AND NOT EXISTS (SELECT 1 FROM players AS p WHERE p.device_id = d.device_id)
            ORDER BY issued_at DESC, rowid DESC LIMIT -1 OFFSET ?2))",
                        {device, Limits::DevicesWithoutPlayer - 1});
    return backend.Store.QueryOne("SELECT * FROM devices WHERE device_id = ?", {device});
}

} // namespace

void Players::Authenticate(Backend& backend, const Request& request) {
    const std::string secret = request.Header(SecretHeader);
    if (!secret.empty() && !IsWellFormed(secret))
        throw Refusal(401, WrongSecret);
    const std::string fingerprint = secret.empty() ? "" : Secrets::Fingerprint(secret);
    if (request.Header("X-Spinner-MpId").empty()) {
        if (!secret.empty() &&
            backend.Store.QueryOne("SELECT 1 FROM devices WHERE fingerprint = ?", {fingerprint}).IsNull())
            throw Refusal(401, WrongSecret);
        return;
    }

    const std::string id = DeviceOf(request);
    Json device = backend.Store.QueryOne("SELECT * FROM devices WHERE device_id = ?", {id});
    if (device["confirmed"].TryInt() == 0)
        device = Register(backend, id, secret);
    else if (device["fingerprint"].TryString() != fingerprint)
        throw Refusal(401, WrongSecret);
    CheckActingIds(backend, request, device);
}

std::string Players::ReissueSecret(Backend& backend, const std::string& deviceId) {
    std::string secret = Secrets::Make();
    Register(backend, deviceId, secret);
    return secret;
}

Player Players::Connect(Backend& backend, const Request& request) {
    const std::string secret = request.Header(SecretHeader);
    const Json device = secret.empty() ? Json()
                                       : backend.Store.QueryOne("SELECT * FROM devices WHERE fingerprint = ?",
                                                                {Secrets::Fingerprint(secret)});
    if (device.IsNull())
        throw Refusal(401, WrongSecret);
    Confirm(backend, device);
    CheckActingIds(backend, request, device);
    std::optional<Player> player = PlayerOfDevice(backend, device["device_id"].TryString());
    if (!player)
        throw Refusal(401, "This device has no player yet");
    return std::move(*player);
}

void Players::RequireActing(Backend& backend, const Request& request, const std::string& claimedUserId) {
    if (NamesAnotherPlayer(backend, claimedUserId, DeviceOf(request)))
        throw Refusal(403, "That user belongs to another device");
}

std::optional<Player> Players::Identify(Backend& backend, const Request& request) {
    const std::string device = DeviceOf(request);
    if (NamesAnotherPlayer(backend, request.Header("X-Spinner-UserId"), device))
        throw Refusal(403, "That user belongs to another device");
    return PlayerOfDevice(backend, device);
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
    if (!request.Address.empty() &&
        !backend.Pace.Take("new players", request.Address, backend.Now, Limits::MadePlayersPerHour, 3600))
        throw Refusal(429, "Too many new players: wait a while");
    // The server gives the id, whatever the device names: one that chose its own could take the number of the last.
    Player player{UserIds::Next(backend, backend.Dice), DrawGroups(backend)};
    backend.Store.Query("INSERT INTO players (user_id, device_id, ab_groups, created_at) VALUES (?, ?, ?, ?)",
                        {player.UserId, DeviceOf(request), player.Groups, backend.Now});
    return player;
}

void Players::MoveDevice(Backend& backend, const std::string& device, const std::string& userId) {
    backend.Store.Query("UPDATE players SET device_id = ?1 || user_id WHERE device_id = ?2 AND user_id <> ?3",
                        {AsidePrefix(), device, userId});
    backend.Store.Query("UPDATE players SET device_id = ? WHERE user_id = ?", {device, userId});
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

namespace {

/// Older servers kept a player that a switch left behind under the device id "left:" and its user id, which any
/// device could name and so be confirmed as. Such a player is set aside, and a device that took that id is forgotten.
void SetAsideThoseLeftBehind(Backend& backend) {
    backend.Store.Query(R"(
        DELETE FROM devices WHERE device_id IN (SELECT device_id FROM players WHERE substr(device_id, 1, 5) = 'left:'))");
    backend.Store.Query("UPDATE players SET device_id = ? || user_id WHERE substr(device_id, 1, 5) = 'left:'",
                        {AsidePrefix()});
}

} // namespace

// A device without a row here, such as one that played before there were secrets, is not yet confirmed.
REGISTER_SERVER_FEATURE(.Tables = R"(
    CREATE TABLE IF NOT EXISTS players (
        user_id TEXT PRIMARY KEY,
        device_id TEXT NOT NULL UNIQUE,
        ab_groups TEXT NOT NULL,
        created_at INTEGER NOT NULL,
        profile TEXT NOT NULL DEFAULT 'null');
    CREATE TABLE IF NOT EXISTS devices (
        device_id TEXT PRIMARY KEY,
        puid TEXT UNIQUE,
        fingerprint TEXT NOT NULL,
        confirmed INTEGER NOT NULL,
        issued_at INTEGER NOT NULL))",
                        .OnStart = SetAsideThoseLeftBehind);

} // namespace server
