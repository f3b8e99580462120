/*
 * Checks how a connection's peer and its forwarded headers become the one text that stands for the
 * caller. The headers count only when the peer is a trusted proxy, and they are then read from the
 * right, past other trusted proxies, to the first address that is not one. The second test covers
 * a proxy on the loopback, whose callers must not pass for local ones.
 */
#include "server/Callers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

// Who a caller is, as the caps and paces count them.

namespace {

TEST(Callers, AnAddressA64OrWhatATrustedProxyNamesIsTheCaller) {
    const server::Callers callers({"10.0.0.1", "2001:db8::ff", "::ffff:10.0.0.2"});
    // Forwarded has one entry for each header line, and a line may itself list several addresses.
    struct Case {
        const char* Peer;
        std::vector<std::string_view> Forwarded;
        const char* Caller;
    };
    // Several lines are read as one list: with one address on the first line and a caller and a
    // trusted proxy on the second, the proxy is passed over, the caller is taken and the first
    // line is not reached. If every address is a trusted proxy, the leftmost is the caller. An
    // unreadable entry ends the search at the last proxy reached, here the peer.
    for (const auto& [peer, forwarded, caller] :
         std::vector<Case>{{"198.51.100.7", {}, "198.51.100.7"},
                           {"::ffff:198.51.100.7", {}, "198.51.100.7"},
                           {"127.0.0.1", {}, "127.0.0.1"},
                           {"::1", {}, "::1"},
                           // A whole /64 is one host's.
                           {"2001:db8:1:2:aaaa::1", {}, "2001:db8:1:2::/64"},
                           {"2001:db8:1:2:bbbb::9", {}, "2001:db8:1:2::/64"},
                           // A neighbour on the link names itself by any address of fe80::/64, with its zone.
                           {"fe80::1%eth0", {}, "fe80::/64"},
                           {"fe80::fc:ff:fe00:9%2", {}, "fe80::/64"},
                           {"10.0.0.1", {"fe80::5%eth0"}, "fe80::/64"},
                           // Anyone's header but a trusted proxy's is not read.
                           {"198.51.100.7", {"203.0.113.5"}, "198.51.100.7"},
                           {"10.0.0.1", {"203.0.113.5"}, "203.0.113.5"},
                           {"::ffff:10.0.0.1", {"203.0.113.5"}, "203.0.113.5"},
                           {"10.0.0.1", {"2001:db8:7:8::5"}, "2001:db8:7:8::/64"},
                           {"10.0.0.1", {"[2001:db8:7:8::5]:443"}, "2001:db8:7:8::/64"},
                           {"10.0.0.1", {"203.0.113.5:5000"}, "203.0.113.5"},
                           // The rightmost that no trusted proxy wrote, whatever the caller put before it.
                           {"10.0.0.1", {"1.1.1.1, 203.0.113.5"}, "203.0.113.5"},
                           {"10.0.0.1", {"1.1.1.1, 203.0.113.5, 10.0.0.2"}, "203.0.113.5"},
                           {"10.0.0.1", {"1.1.1.1", "203.0.113.5 ,2001:db8::ff"}, "203.0.113.5"},
                           {"2001:db8::ff", {"10.0.0.2,10.0.0.1"}, "10.0.0.2"},
                           // What no proxy could have written stops there.
                           {"10.0.0.1", {"1.1.1.1, nonsense"}, "10.0.0.1"},
                           {"10.0.0.1", {""}, "10.0.0.1"},
                           {"", {}, ""}})
        EXPECT_EQ(callers.Of(peer, forwarded), caller) << peer << " " << (forwarded.empty() ? "" : forwarded.back());
    // Trusted proxies are given as single addresses; a host name or a range is refused when the
    // object is made.
    EXPECT_THROW(server::Callers({"proxy.example"}), std::invalid_argument);
    EXPECT_THROW(server::Callers({"10.0.0.0/8"}), std::invalid_argument);
}

TEST(Callers, ThroughATrustedProxyNobodyIsTheLoopbacksOwn) {
    const server::Callers callers({"127.0.0.1", "10.0.0.1"});
    struct Case {
        const char* Peer;
        std::vector<std::string_view> Forwarded;
        const char* Caller;
    };
    // When the search ends on a loopback address, the added words make it a different caller from
    // the loopback itself, so IsLoopback is false for it. In the last case the peer is not among
    // the trusted proxies, so its header is ignored and nothing is added.
    for (const auto& [peer, forwarded, caller] :
         std::vector<Case>{{"127.0.0.1", {}, "127.0.0.1 through a proxy"},
                           {"127.0.0.1", {""}, "127.0.0.1 through a proxy"},
                           {"127.0.0.1", {"nonsense"}, "127.0.0.1 through a proxy"},
                           {"127.0.0.1", {"127.0.0.1, 10.0.0.1"}, "127.0.0.1 through a proxy"},
                           {"10.0.0.1", {"::1"}, "::1 through a proxy"},
                           {"127.0.0.1", {"203.0.113.5"}, "203.0.113.5"},
                           // Without a proxy the loopback's own stays itself.
                           {"::1", {"203.0.113.5"}, "::1"}})
        EXPECT_EQ(callers.Of(peer, forwarded), caller) << peer << " " << (forwarded.empty() ? "" : forwarded.back());
    EXPECT_FALSE(server::Callers::IsLoopback(callers.Of("127.0.0.1", {})));
    // With no trusted proxies the same peer is the machine itself and keeps its plain address.
    EXPECT_TRUE(server::Callers::IsLoopback(server::Callers().Of("127.0.0.1", {})));
}

} // namespace
