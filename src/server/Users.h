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

} // namespace Users
} // namespace server
