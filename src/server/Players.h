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

/// Who is who. The device id is the login, and a player exists from the device's first upload on.
namespace Players {

/// The player of the request's device; nothing for a new device.
/// Refuses a request without a device id, and one that claims the user id of another device.
std::optional<Player> Identify(Backend& backend, const Request& request);
/// The same, but a new device is refused too.
Player Require(Backend& backend, const Request& request);
std::optional<Player> Find(Backend& backend, const std::string& userId);
/// A new player for the request's device, in one group of each experiment. It keeps the user id that the device
/// names, unless another player has it. Refused once the server holds `Limits::Players`.
Player Create(Backend& backend, const Request& request);

/// The last upload.
Json Profile(Backend& backend, const Player& player);
/// The same, as the device sent it; "null" before the first.
std::string ProfileText(Backend& backend, const Player& player);
/// Keeps the JSON text of a profile as it stands, so that it goes back out unchanged.
void StoreProfile(Backend& backend, const Player& player, std::string_view text);

} // namespace Players
} // namespace server
