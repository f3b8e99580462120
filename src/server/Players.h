#pragma once

#include "server/Request.h"

#include <optional>

namespace server {

struct Backend;

struct Player {
    /// Public: other players see it. It is never enough to log in.
    std::string UserId;
    /// The names of the player's A/B groups, as an array.
    Json Groups;
};

/// Who is who. A device logs in with its id and the secret that the server gave it, and a player exists from the
/// device's first upload on.
///
/// The secret: a device that the server has not confirmed (a new one, or one that played before there were secrets)
/// is given a new secret in the answer's `SecretHeader` to each request that carries none, and it is confirmed by the
/// first request that carries one: that one is its secret from then on, whether this server gave it or another.
/// After that a request of the device without it, or with another, is refused and changes nothing. So a secret whose
/// answer was lost is simply replaced, a player who played before secrets gets one at the next contact, and a device
/// that plays on two servers keeps one secret for both.
namespace Players {

/// In a request, and in the answer that issues a secret.
inline constexpr const char* SecretHeader = "X-Spinner-Secret";
/// A request's device id has so many characters at most. A player set aside keeps a longer one, which no device has.
inline constexpr size_t MaxDeviceIdLength = 128;

/// Checks the device of every request that names one, before its handler runs, and issues or takes its secret.
/// Refuses a wrong or missing secret, and acting ids (the second device id, the user id) of another device or player.
void Authenticate(Backend& backend, const Request& request);
/// Gives the device a new secret, taken for good, in place of one that it has lost. Only the game that owns this server
/// may ask it, and no request can: it is for a device whose database lies in its own hands.
std::string ReissueSecret(Backend& backend, const std::string& deviceId);
/// The player of a hub connection, whose request carries the secret and the second device id. Refuses as
/// `Authenticate` does, and a device without a player; it never issues a secret.
Player Connect(Backend& backend, const Request& request);
/// Refuses a user id that the body names as the acting player, unless it is that of the request's device or names
/// nobody.
void RequireActing(Backend& backend, const Request& request, const std::string& claimedUserId);

/// The player of the request's device; nothing for a new device.
/// Refuses a request without a device id, and one that claims the user id of another device.
std::optional<Player> Identify(Backend& backend, const Request& request);
/// The same, but a new device is refused too.
Player Require(Backend& backend, const Request& request);
std::optional<Player> Find(Backend& backend, const std::string& userId);
/// A new player for the request's device, in one group of each experiment, with the next user id: the id that the
/// device names plays no part. Refused once the server holds `Limits::Players`.
Player Create(Backend& backend, const Request& request);

/// Moves the device to the player of `userId`. The device's player before is kept, but set aside with no device that a
/// request can name: only a login of its own network account brings it back (`Identity`).
void MoveDevice(Backend& backend, const std::string& device, const std::string& userId);

/// The last upload.
Json Profile(Backend& backend, const Player& player);
/// The same, as the device sent it; "null" before the first.
std::string ProfileText(Backend& backend, const Player& player);
/// Keeps the JSON text of a profile as it stands, so that it goes back out unchanged.
void StoreProfile(Backend& backend, const Player& player, std::string_view text);

} // namespace Players
} // namespace server
