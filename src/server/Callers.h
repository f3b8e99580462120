#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// Who calls, for the caps and paces that count callers: an IPv4 address, an IPv6 /64 (one host holds a whole one),
/// or the address that a trusted proxy names in `X-Forwarded-For`, and nothing else. Behind a proxy every caller
/// would be the proxy's address, so the header of a proxy that the operator trusts names the caller instead; any
/// other caller's header is not read, as anyone may write one.
class Callers {
public:
    static constexpr std::string_view ForwardedHeader = "X-Forwarded-For";

    /// Throws `std::invalid_argument` for a proxy that is not an address.
    explicit Callers(const std::vector<std::string>& trustedProxies = {});

    /// The caller of what came from `peer` with these values of `ForwardedHeader`, in the order of the request. Of a
    /// trusted proxy, the rightmost address of the header that is no trusted proxy itself; else the peer. Empty for an
    /// empty peer, such as a request that no network carried. A loopback address through a trusted proxy, the proxy's
    /// own where its header names nobody else, is a caller of its own and never `IsLoopback`.
    std::string Of(std::string_view peer, const std::vector<std::string_view>& forwarded) const;

    /// The loopback's own, 127.0.0.1 or ::1, where the game's own player, its tests and their peers connect.
    static bool IsLoopback(std::string_view caller);

private:
    using Bytes = std::array<uint8_t, 16>;

    bool IsTrusted(const Bytes& address) const;

    std::vector<Bytes> _trusted;
};

} // namespace server
