#include "server/Callers.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace server {
namespace {

using Bytes = std::array<uint8_t, 16>;

constexpr const char* ThroughProxy = " through a proxy";

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// An IPv4 address as IPv6 writes it, ::ffff:a.b.c.d, so that each address has one form. A port that a proxy may add,
/// "a.b.c.d:port" or "[v6]:port", goes, and so does the zone of a link-local address.
std::optional<Bytes> Parse(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('[')) {
        const size_t end = text.find(']');
        if (end == std::string_view::npos)
            return std::nullopt;
        text = text.substr(1, end - 1);
    } else if (std::ranges::count(text, ':') == 1) {
        text = text.substr(0, text.find(':'));
    }
    // A link-local address carries the zone of its link, "fe80::1%eth0", which names no caller apart.
    const std::string address(text.substr(0, text.find('%')));
    Bytes bytes{};
    in_addr v4{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1) {
        bytes[10] = bytes[11] = 0xff;
        std::memcpy(bytes.data() + 12, &v4, 4);
        return bytes;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, address.c_str(), &v6) == 1) {
        std::memcpy(bytes.data(), &v6, 16);
        return bytes;
    }
    return std::nullopt;
}

std::string NameOf(Bytes bytes) {
    char text[INET6_ADDRSTRLEN] = {};
    const bool isV4 = std::all_of(bytes.begin(), bytes.begin() + 10, [](uint8_t byte) { return byte == 0; }) &&
                      bytes[10] == 0xff && bytes[11] == 0xff;
    if (isV4)
        return inet_ntop(AF_INET, bytes.data() + 12, text, sizeof text);
    const Bytes loopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    if (bytes == loopback)
        return "::1";
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return std::string(inet_ntop(AF_INET6, bytes.data(), text, sizeof text)) + "/64";
}

} // namespace

Callers::Callers(const std::vector<std::string>& trustedProxies) {
    for (const std::string& proxy : trustedProxies) {
        const std::optional<Bytes> address = Parse(proxy);
        if (!address || proxy.find('/') != std::string::npos)
            throw std::invalid_argument("A trusted proxy is named by its address, not " + proxy);
        _trusted.push_back(*address);
    }
}

std::string Callers::Of(std::string_view peer, const std::vector<std::string_view>& forwarded) const {
    const std::optional<Bytes> from = Parse(peer);
    if (!from)
        return std::string(peer);
    Bytes caller = *from;
    if (!IsTrusted(caller))
        return NameOf(caller);
    // Each proxy adds the address that it heard from at the right end.
    std::vector<std::string_view> hops;
    for (std::string_view value : forwarded) {
        for (size_t comma; (comma = value.find(',')) != std::string_view::npos; value.remove_prefix(comma + 1))
            hops.push_back(value.substr(0, comma));
        hops.push_back(value);
    }
    for (auto hop = hops.rbegin(); hop != hops.rend() && IsTrusted(caller); ++hop) {
        const std::optional<Bytes> named = Parse(*hop);
        // What a proxy has not written is not believed past it.
        if (!named)
            break;
        caller = *named;
    }
    // Through a proxy nobody is the loopback's own, whose connections are the game's own player and its tests: what
    // the proxy names there, or its own where it names nobody, is a caller apart from them.
    const std::string name = NameOf(caller);
    return IsLoopback(name) ? name + ThroughProxy : name;
}

bool Callers::IsLoopback(std::string_view caller) {
    return caller == "127.0.0.1" || caller == "::1";
}

bool Callers::IsTrusted(const Bytes& address) const {
    return std::ranges::find(_trusted, address) != _trusted.end();
}

} // namespace server
