#pragma once

#include "engine/json/Json.h"

#include <string>
#include <string_view>

namespace server {

struct Backend;

/// What others see of a player, real or scripted, in the game's user form: "UserId", "FbId", "Name", "Experience",
/// "PlayerExperience", "Tickets", "TeamId", "TeamName", "TeamBadgeId", "AvatarId", "PictureId", "BingoCollections".
namespace Users {

/// The stored id of the player that `id` names in any letter case; empty when there is none.
std::string Find(Backend& backend, std::string_view id);
/// Null for an unknown id.
Json Record(Backend& backend, const std::string& userId);
/// The network id that a real player names, if a login of it on their own device has linked it to them; else empty,
/// for a save or a header can name anyone's.
std::string NetworkId(Backend& backend, const std::string& userId, const std::string& named);

} // namespace Users
} // namespace server
