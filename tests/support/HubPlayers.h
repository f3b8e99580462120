#pragma once

#include <cstdint>
#include <string>

namespace server {
class Database;
} // namespace server

/// Players whom a test writes straight into a server's database, for hub clients of the test's own to connect as,
/// as the game would have made them by its requests.
namespace HubPlayers {

/// A player on that device, which the server knows by the returned secret and by `device` as its second id too; a
/// member of the team unless it is 0.
std::string Add(server::Database& store, const std::string& userId, const std::string& device, int64_t team = 0);
/// Makes the player a member of that team, and nothing else. A team that the world lacks is made, without scripted
/// members.
void Seat(server::Database& store, const std::string& userId, int64_t team);

} // namespace HubPlayers
