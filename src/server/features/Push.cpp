/*
 * Keeps a mailbox per registration in the database: nothing is sent outwards, a device collects
 * its messages by asking. Registering makes a token and a row in `push_devices`, `SendToAll` adds
 * a message for each such row, and fetching finds the row again by the token's fingerprint and
 * empties its mailbox. Deleting a row of `push_devices` is meant to take its messages and its
 * owner entry along, which in SQLite needs foreign keys enforced on the connection.
 */
#include "server/features/Push.h"

#include "engine/base/Format.h"
#include "server/Feature.h"
#include "server/Players.h"
#include "server/Secrets.h"

namespace server {
namespace {

/// A device's messages wait until it fetches them; of a device that never does, only the newest are kept.
constexpr int MessagesPerDevice = 50;

/// A registration that names a confirmed device, by its id and its secret, is that device's: its newest replaces the
/// one before, and it goes when the device's row does. Any other is paced for each caller, and the newest of those
/// that fetched last are kept apart, so that they never push out a device's own.
Answer RegisterDevice(Backend& backend, const Request& request) {
    const std::string device = request.Header("X-Spinner-MpId");
    const bool owned = !device.empty() && !request.Header(Players::SecretHeader).empty();
    if (!owned && !request.Address.empty() &&
        !backend.Pace.Take("push registrations", request.Address, backend.Now, Limits::PushRegistrationsPerHour, 3600))
        throw Refusal(429, "Too many push registrations: wait a while");
    const std::string token = Secrets::Make();
    // Only the fingerprint is stored, while the token itself leaves in the answer, so
    // `DeliverMessages` has to search with the same `Fingerprint`.
    backend.Store.Query("INSERT INTO push_devices (fingerprint, last_seen) VALUES (?, ?)",
                        {Secrets::Fingerprint(token), backend.Now});
    // Must be read before the next insert, which would change what `last_insert_rowid()` gives.
    const int64_t id = backend.Store.QueryOne("SELECT last_insert_rowid() AS id")["id"].TryLong();
    if (owned) {
        // The old registration goes before the new owner is inserted: `device_id` is unique in
        // `push_owners`, so the entry left behind would make that insert fail. Messages still
        // waiting under the old token go with it.
        backend.Store.Query(
            "DELETE FROM push_devices WHERE id IN (SELECT push_id FROM push_owners WHERE device_id = ?)", {device});
        backend.Store.Query("INSERT INTO push_owners (push_id, device_id) VALUES (?, ?)", {id, device});
        backend.Store.Query(R"(
            DELETE FROM push_devices WHERE id IN (SELECT push_id FROM push_owners AS o
                WHERE NOT EXISTS (SELECT 1 FROM devices AS d WHERE d.device_id = o.device_id)))");
    } else {
        // `LIMIT -1` sets no limit, so everything past the newest ones that the offset skips is
        // deleted. Equal times are settled by the higher id.
        backend.Store.Query(R"(
            DELETE FROM push_devices WHERE id IN (SELECT id FROM push_devices AS p
                WHERE NOT EXISTS (SELECT 1 FROM push_owners WHERE push_id = p.id)
                ORDER BY last_seen DESC, id DESC LIMIT -1 OFFSET ?))",
                            {static_cast<int64_t>(Limits::AnonymousPushRegistrations)});
    }
    return Answer::Of(Json::Object({{"Token", token}}));
}

Answer DeliverMessages(Backend& backend, const Request& request) {
    const Json form = request.BodyObject();
    if (!form["Token"].IsString() || form["Token"].TryString().empty())
        throw Refusal(400, "A device fetches its messages with its token");
    const Json device = backend.Store.QueryOne("SELECT id FROM push_devices WHERE fingerprint = ?",
                                               {Secrets::Fingerprint(form["Token"].TryString())});
    if (device.IsNull())
        throw Refusal(404, "No device has that token");
    const Json& id = device["id"];
    Json messages = Json::Array();
    for (const Json& row :
         backend.Store.Query("SELECT title, body FROM push_messages WHERE device_id = ? ORDER BY id", {id}))
        messages.Add(Json::Object({{"Title", row["title"]}, {"Body", row["body"]}, {"Data", Json::Object()}}));
    // The mailbox is emptied before the answer leaves, so a second fetch doesn't repeat these
    // messages.
    backend.Store.Query("DELETE FROM push_messages WHERE device_id = ?", {id});
    // A fetch renews the time by which registrations without an owner are ranked, so those still
    // in use outlast idle ones.
    backend.Store.Query("UPDATE push_devices SET last_seen = ? WHERE id = ?", {backend.Now, id});
    return Answer::Of(Json::Object({{"Messages", std::move(messages)}}));
}

// `device_id` means two things here: in `push_messages` it is the number of a `push_devices` row,
// in `push_owners` the text id that the device sends in its header.
constexpr const char* PushTables = R"(
    CREATE TABLE IF NOT EXISTS push_devices (
        id INTEGER PRIMARY KEY,
        fingerprint TEXT NOT NULL UNIQUE,
        last_seen INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS push_messages (
        id INTEGER PRIMARY KEY,
        device_id INTEGER NOT NULL REFERENCES push_devices (id) ON DELETE CASCADE,
        title TEXT NOT NULL,
        body TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS push_messages_of_device ON push_messages (device_id, id);
    CREATE TABLE IF NOT EXISTS push_owners (
        push_id INTEGER PRIMARY KEY REFERENCES push_devices (id) ON DELETE CASCADE,
        device_id TEXT NOT NULL UNIQUE))";

} // namespace

void Push::SendToAll(Backend& backend, const std::string& title, const std::string& body) {
    for (const Json& device : backend.Store.Query("SELECT id FROM push_devices")) {
        backend.Store.Query("INSERT INTO push_messages (device_id, title, body) VALUES (?, ?, ?)",
                            {device["id"], title, body});
        // With 51 messages the offset skips the newest 50 and finds the oldest, which is deleted.
        // With 50 or fewer the subquery is null, the comparison is never true and nothing goes.
        backend.Store.Query("DELETE FROM push_messages WHERE device_id = ?1 AND id <= (SELECT id FROM push_messages "
                            "WHERE device_id = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
                            {device["id"], MessagesPerDevice});
    }
}

REGISTER_SERVER_FEATURE(.Tables = PushTables, .Routes = {{"PUT", "/api/push/register/", RegisterDevice},
                                                         {"PUT", "/api/push/receive/", DeliverMessages}});

} // namespace server
