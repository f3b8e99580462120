#pragma once

#include <string>

namespace server {

struct Backend;
struct Request;

/// Proof of a login to the social network. A token that the identity provider hands out names one network id, and a
/// request that shows it in "Authorization: Bearer <token>" has logged in as that id. Only the token's SHA-256 is
/// stored.
namespace Logins {

/// A new token for the network id.
std::string Issue(Backend& backend, const std::string& networkId);
/// The network id that the request's token proves; empty without a token, or with one that the server never issued.
std::string ProvenNetworkId(Backend& backend, const Request& request);

} // namespace Logins
} // namespace server
