/*
 * Trades a network id for a fresh token and later reads the id back from that token. The two
 * functions meet only in the network_logins table, whose key is the token's fingerprint, so both
 * must hash in the same way.
 */
#include "server/Logins.h"

#include "server/Feature.h"
#include "server/Secrets.h"

namespace server {

std::string Logins::Issue(Backend& backend, const std::string& networkId) {
    std::string token = Secrets::Make();
    backend.Store.Query("INSERT INTO network_logins (token, network_id, issued_at) VALUES (?, ?, ?)",
                        {Secrets::Fingerprint(token), networkId, backend.Now});
    return token;
}

std::string Logins::ProvenNetworkId(Backend& backend, const Request& request) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string authorization = request.Header("Authorization");
    // The scheme must match in letter case, and a bare "Bearer " counts as no token, so an empty
    // one is never hashed and looked up.
    if (!authorization.starts_with(Scheme) || authorization.size() == Scheme.size())
        return {};
    return backend.Store
        .QueryOne("SELECT network_id FROM network_logins WHERE token = ?",
                  {Secrets::Fingerprint(std::string_view(authorization).substr(Scheme.size()))})["network_id"]
        .TryString();
}

REGISTER_SERVER_FEATURE(.Tables = R"(
    CREATE TABLE IF NOT EXISTS network_logins (
        token TEXT PRIMARY KEY,
        network_id TEXT NOT NULL,
        issued_at INTEGER NOT NULL))");

} // namespace server
