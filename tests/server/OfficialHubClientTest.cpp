#include "engine/system/SystemClock.h"
#include "server/GameServer.h"
#include "server/HubLimits.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HubPlayers.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <tuple>

// The official client of the hub protocol, under Node, against a real pairtile-server: tests/hub-conformance has the
// cases, and scripts/setup installs the client.

namespace {

class OfficialHubClientTest : public testing::Test {
protected:
    OfficialHubClientTest() {
        const SystemClock clock;
        server::GameServer schema(Database, clock);
        server::Database& store = schema.Current().Store;
        // User ids of the server's form, which it keeps as they are.
        for (const auto& [user, id, team] :
             {std::tuple{"ann", "AN10000001", 1}, {"bob", "BO10000002", 1}, {"carol", "CA10000003", 0}}) {
            Secrets.Set(user, HubPlayers::Add(store, id, std::string(user) + "-device", team));
            Ids.Set(user, id);
        }
    }

    /// Its address, such as "http://127.0.0.1:40123".
    std::string StartServer(const std::string& port = "0") {
        Server.emplace(std::vector<std::string>{ChildProcess::Programs() / "pairtile-server", "--database", Database,
                                                "--port", port});
        const std::optional<std::string> listening = Server->WaitFor("Listening on ", 30);
        if (!listening)
            ADD_FAILURE() << "The server did not start:\n" << Server->Output();
        return listening ? listening->substr(std::string_view("Listening on ").size()) : "";
    }

    TempFolder Folder;
    std::string Database = Folder / "hub.db";
    std::optional<ChildProcess> Server;
    /// Each player's device secret, and user id, by name.
    Json Secrets = Json::Object();
    Json Ids = Json::Object();
};

TEST_F(OfficialHubClientTest, PassesEveryCase) {
    const std::string url = StartServer();
    ASSERT_FALSE(url.empty());
    // A burst that the hub's rate of each device takes well over a minute to answer.
    const server::HubLimits limits;
    constexpr int BurstCalls = 1000;
    const Json rate =
        Json::Object({{"calls", BurstCalls}, {"perSecond", limits.MessagesPerSecond}, {"burst", limits.MessageBurst}});
    ChildProcess client({"node", ChildProcess::Sources() / "tests/hub-conformance/conformance.js", url,
                         Secrets.ToText(), Ids.ToText(), rate.ToText()});
    std::optional<std::string> last;
    const double longest = BurstCalls / limits.MessagesPerSecond + 90;
    while (const std::optional<std::string> line = client.ReadLine(longest)) {
        last = line;
        if (*line == "restart") {
            Server.reset();
            ASSERT_EQ(StartServer(url.substr(url.rfind(':') + 1)), url);
            client.WriteLine("restarted");
        }
        if (line->find(" passed, ") != std::string::npos)
            break;
    }
    EXPECT_EQ(client.Wait(30), 0) << client.Output();
    EXPECT_EQ(last, "9 passed, 0 failed") << client.Output();
}

} // namespace
