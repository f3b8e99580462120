#include "engine/base/Format.h"
#include "engine/net/HubProtocol.h"
#include "engine/system/VirtualClock.h"
#include "server/Feature.h"
#include "server/GameServer.h"
#include "server/Players.h"
#include "server/world/World.h"
#include "tests/fuzz/Fuzz.h"

#include <memory>

namespace {

/// Keeps what the hub sends a player.
class Peer final : public server::HubPeer {
public:
    void Send(std::string message) override { Heard += message; }
    void Close() override { Closed = true; }

    std::string Heard;
    bool Closed = false;
};

/// One server for all inputs, with a player in a team of the world, so that the handlers get past who is asking.
class Fixture {
public:
    Fixture() {
        _server.Advance();
        Secret =
            server::Request{.Headers = _server.Handle({"GET", "/api/time/", {{"X-Spinner-MpId", Device}}, ""}).Headers}
                .Header(server::Players::SecretHeader);
        const Json profile = Json::Object({{"SerializedAt", 1},
                                           {"UserData", Json::Object({{"UserName", "Fuzzy"}})},
                                           {"Currencies", Json::Object({{"Tickets", 500}})}});
        UserId = Json::Parse(Handle("PUT", "/api/profiles/", profile.ToText()).Body)["UserId"].TryString();
        InATeam();
    }

    /// An input may have taken the player out of their team: each one finds them in a team.
    void InATeam() {
        try {
            _server.Change([&](server::Backend& backend) {
                if (server::World::TeamOf(backend, UserId) == 0)
                    server::World::Join(backend, server::World::TeamOf(backend, Mate()), UserId);
            });
        } catch (const std::runtime_error& error) {
            throw std::logic_error(Format("The fuzzed player cannot be put in a team: {}", error.what()));
        }
    }

    server::Answer Handle(std::string method, std::string path, std::string body) {
        return _server.Handle({std::move(method),
                               std::move(path),
                               {{"X-Spinner-MpId", Device},
                                {"X-Spinner-MpId-2", Device},
                                {"X-Spinner-UserId", UserId},
                                {server::Players::SecretHeader, Secret}},
                               std::move(body)});
    }

    /// A connection that is through its handshake.
    std::shared_ptr<Peer> Connect() {
        auto peer = std::make_shared<Peer>();
        const auto refused = _server.OpenHub(
            {"GET", "/ws/realtime", {{"X-Spinner-MpId-2", Device}, {server::Players::SecretHeader, Secret}}, ""}, peer);
        FuzzCheck(!refused, "The player's hub connection opens");
        _server.HubReceived(*peer, HubProtocol::HandshakeRequest());
        peer->Heard.clear();
        return peer;
    }

    void Receive(Peer& peer, std::string_view text) { _server.HubReceived(peer, text); }
    void Close(Peer& peer) { _server.HubClosed(peer); }

    std::string Device = "fuzz-device";
    std::string Secret;
    std::string UserId;

private:
    /// Someone of the world who has a team.
    std::string Mate() {
        return _server.Current()
            .Store.QueryOne("SELECT user_id FROM team_members ORDER BY user_id LIMIT 1")["user_id"]
            .TryString();
    }

    VirtualClock _clock;
    server::GameServer _server{server::Database::InMemory, _clock, 1};
};

/// A server that cannot be set up is the harness's fault, not a refusal of the input: it ends the run.
std::unique_ptr<Fixture> SetUp() {
    try {
        return std::make_unique<Fixture>();
    } catch (const std::runtime_error& error) {
        throw std::logic_error(Format("The server for the fuzzed requests cannot be set up: {}", error.what()));
    }
}

Fixture& TheFixture() {
    static const std::unique_ptr<Fixture> fixture = SetUp();
    return *fixture;
}

/// The paths that a route with a final "*" is asked at: the input's first line after it.
std::string PathOf(std::string_view route, std::string_view input) {
    if (!route.ends_with('*'))
        return std::string(route);
    return std::string(route.substr(0, route.size() - 1)) +
           std::string(input.substr(0, input.find('\n')).substr(0, 200));
}

/// An endpoint takes the input as its body: it answers, or refuses with a status and a reason, but never fails.
void FuzzEndpoint(const server::Feature::Route& route, std::string_view input) {
    Fixture& fixture = TheFixture();
    fixture.InATeam();
    const server::Answer answer =
        fixture.Handle(std::string(route.Method), PathOf(route.Path, input), std::string(input));
    FuzzCheck(answer.Status != 500, "An endpoint refuses what it cannot take, and says why");
    if (answer.Status >= 400)
        FuzzCheck(!answer.Body.empty(), "A refusal says why");
}

/// A method of the hub takes the input as its argument: the call is answered, with a result or a reason, and does
/// not fail inside.
void FuzzHubMethod(const server::HubMethod& method, std::string_view input) {
    Fixture& fixture = TheFixture();
    const std::optional<Json> parsed = Json::TryParse(input);
    const Json argument = parsed ? *parsed : Json(std::string(input));
    fixture.InATeam();
    const std::shared_ptr<Peer> peer = fixture.Connect();
    fixture.Receive(*peer, HubProtocol::Invocation(method.Name, argument, "1"));
    fixture.Close(*peer);
    FuzzCheck(peer->Heard.find(R"("invocationId":"1")") != std::string::npos, "Every call is answered");
    FuzzCheck(peer->Heard.find("An unexpected error occurred") == std::string::npos,
              "A method refuses what it cannot take, and says why");
}

/// The input goes on the hub as it is.
void FuzzHubStream(std::string_view input) {
    Fixture& fixture = TheFixture();
    fixture.InATeam();
    const std::shared_ptr<Peer> peer = fixture.Connect();
    fixture.Receive(*peer, input);
    fixture.Close(*peer);
    FuzzCheck(peer->Heard.find("An unexpected error occurred") == std::string::npos,
              "The hub refuses what it cannot take, and says why");
}

/// One reader for each route of the server and each method of its hub.
std::vector<FuzzTarget> ServerReaders() {
    std::vector<FuzzTarget> readers;
    for (const server::Feature& feature : server::Feature::All()) {
        for (const server::Feature::Route& route : feature.Routes) {
            // The player's own profile stays, so that the others find the player.
            if (route.Path == "/api/profiles/" && route.Method == "PUT")
                continue;
            readers.push_back({Format("server/{} {}", route.Method, route.Path),
                               [&route](std::string_view input) { FuzzEndpoint(route, input); }});
        }
        for (const server::HubMethod& method : feature.HubMethods)
            readers.push_back({Format("server-hub/{}", method.Name),
                               [&method](std::string_view input) { FuzzHubMethod(method, input); }});
    }
    readers.push_back({"server-hub/stream", FuzzHubStream});
    return readers;
}

FUZZ_READERS(ServerReaders);

} // namespace
