#include "engine/net/CurlTransport.h"
#include "engine/net/HubConnection.h"
#include "engine/net/SecureHubSocket.h"
#include "engine/net/WebSocketTransport.h"
#include "server/Database.h"
#include "server/LocalServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HubPlayers.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include <dlfcn.h>

// The server behind a TLS proxy on loopback (tests/support/proxy), as src/server/README.md sets it up: the game's
// requests and its hub speak https:// and wss:// to the proxy, and trust its certificate, made as it starts, only as
// the authority that SSL_CERT_FILE names.

namespace {

using testing::HasSubstr;

/// Names the file of authorities while it lives, for this process and the programs that it starts.
class TrustedAuthorities {
public:
    explicit TrustedAuthorities(const std::string& file) { setenv("SSL_CERT_FILE", file.c_str(), 1); }
    ~TrustedAuthorities() { unsetenv("SSL_CERT_FILE"); }
    TrustedAuthorities(const TrustedAuthorities&) = delete;
};

class SecureHubTest : public EngineTest {
protected:
    /// The proxy in front of the server at `upstream`; its address follows.
    std::string StartProxy(const std::string& upstream) {
        Proxy.emplace(std::vector<std::string>{ChildProcess::Programs() / "pairtile-tls-proxy", "--upstream", upstream,
                                               "--certificate", Certificate});
        const std::optional<std::string> listening = Proxy->WaitFor("Listening on ", 10);
        EXPECT_TRUE(listening) << Proxy->Output();
        return listening ? listening->substr(std::string_view("Listening on ").size()) : "";
    }

    /// Runs frames in real time, as the network needs.
    bool Within(double seconds, const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// What the network library fetches from the server there: its body, or why it failed.
    std::string Fetch(const std::string& url) {
        CurlTransport transport;
        const Async<HttpResponse> answer = SendHttp(this, transport, {.Url = url + "/tralvo/live.txt"});
        EXPECT_TRUE(Within(10, [&] { return answer.IsDone(); }));
        const HttpResponse response = answer.Result();
        return response.Succeeded() ? response.Body : response.Error();
    }

    /// Why a hub connection there ended before it opened. The server refuses one without a player's secret, which
    /// shows that it was reached.
    std::string HubFailure(const std::string& url) {
        WebSocketTransport transport;
        HubConnection hub(transport, {.Url = url + "/ws/realtime"});
        const Async<> start = hub.Start();
        EXPECT_TRUE(Within(10, [&] { return start.IsDone(); }));
        try {
            start.await_resume();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    TempFolder Folder;
    std::string Certificate = Folder / "proxy.pem";
    std::optional<ChildProcess> Proxy;
};

bool TlsLibraryIsLoaded() {
    const std::string path = ChildProcess::Programs() / SecureHubSocket::LibraryName;
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}

// Trusted as the HTTP requests trust it, for the host that the address names: the system's authorities do not know
// the proxy's, and its certificate names 127.0.0.1 but not "localhost". A plain hub loads no TLS.
TEST_F(SecureHubTest, TheHubChecksTheServersCertificateAsTheHttpRequestsDo) {
    server::LocalServer local{Folder / "server.db"};
    EXPECT_THAT(HubFailure(local.Url()), HasSubstr("401"));
    EXPECT_FALSE(TlsLibraryIsLoaded());
    const std::string url = StartProxy(local.Url());
    ASSERT_THAT(url, testing::StartsWith("https://127.0.0.1:"));
    const std::string byName = "https://localhost:" + url.substr(url.rfind(':') + 1);

    EXPECT_THAT(Fetch(url), HasSubstr("certificate"));
    EXPECT_THAT(HubFailure(url), HasSubstr("certificate verify failed"));
    {
        const TrustedAuthorities trusted(Certificate);
        EXPECT_EQ(Fetch(url), "live\n");
        EXPECT_THAT(HubFailure(url), HasSubstr("401"));
        EXPECT_THAT(Fetch(byName), HasSubstr("certificate"));
        EXPECT_THAT(HubFailure(byName), HasSubstr("certificate verify failed"));
        EXPECT_THAT(HubFailure("wss://127.0.0.1:" + url.substr(url.rfind(':') + 1)), HasSubstr("401"));
    }
    EXPECT_TRUE(TlsLibraryIsLoaded());
}

// Two whole games (pairtile-peer) on a shared server behind the proxy, as its README sets it up.
TEST_F(SecureHubTest, TwoGamesThroughTheProxyHaveTheirHubAndHearEachOthersChat) {
    const std::string database = Folder / "server/pairtile.db";
    ChildProcess server({ChildProcess::Programs() / "pairtile-server", "--database", database, "--port", "0",
                         "--trusted-proxy", "127.0.0.1"});
    const std::optional<std::string> listening = server.WaitFor("Listening on ", 30);
    ASSERT_TRUE(listening) << server.Output();
    const std::string url = StartProxy(listening->substr(std::string_view("Listening on ").size()));

    const TrustedAuthorities trusted(Certificate);
    std::map<std::string, std::unique_ptr<ChildProcess>> players;
    std::map<std::string, std::string> ids;
    for (const std::string name : {"ann", "bob"}) {
        players[name] = std::make_unique<ChildProcess>(std::vector<std::string>{
            ChildProcess::Programs() / "pairtile-peer", "--server", url, "--data-dir", Folder / name});
        // It says so once its hub is up.
        const std::optional<std::string> ready = players[name]->WaitFor("ready ", 120);
        ASSERT_TRUE(ready) << players[name]->Output();
        ids[name] = ready->substr(6);
    }
    server::Database store(database);
    for (const auto& [name, id] : ids)
        HubPlayers::Seat(store, id, 3);

    players["ann"]->WriteLine("chat Hello through the proxy");
    EXPECT_TRUE(players["bob"]->WaitFor("push ChatUpdated " + ids["ann"] + " Hello through the proxy", 10))
        << players["bob"]->Output();
    EXPECT_TRUE(players["ann"]->WaitFor("sent true ", 10)) << players["ann"]->Output();
}

} // namespace
