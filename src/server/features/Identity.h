#pragma once

#include "server/Players.h"

#include <optional>
#include <string>

namespace server {

struct Backend;

/// The desktop's social network, which stands in for a real one: its accounts, their friends, the tokens of their
/// logins, their app requests, feed posts and pictures. The game's own endpoints ask it who a token belongs to.
namespace Identity {

/// In every request of a player who has logged in to the network: the token of that login.
inline constexpr const char* TokenHeader = "X-Spinner-FbToken";
/// A profile request that carries this header with `AccountLookup` asks for the account of its `X-Spinner-FbId`.
inline constexpr const char* LookupHeader = "X-Spinner-Lookup";
inline constexpr const char* AccountLookup = "account";

/// The network id that the request's token logs in, or nothing for a missing, unknown or expired token.
std::optional<std::string> LoggedIn(Backend& backend, const Request& request);
/// The player whose profile a request for the account of a network id (`LookupHeader`, with `X-Spinner-FbId`) is
/// answered with: nothing when no player has linked that id. Refused unless the request's token
/// logs that id in.
std::optional<Player> AccountOf(Backend& backend, const Request& request);
/// A network id is linked to a player only by an upload of theirs whose save names it and whose request carries a
/// login of it: then it is theirs, in place of the one they had, unless another player has linked it. What a save
/// names without that login links nothing.
void LinkUpload(Backend& backend, const Request& request, const Player& player, const Json& profile);

} // namespace Identity
} // namespace server
