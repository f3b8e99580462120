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

    /// An input may have taken the player out of their team.
    void InATeam() {
        _server.Change([&](server::Backend& backend) {
            if (server::World::TeamOf(backend, UserId) == 0)
                server::World::Join(backend, server::World::TeamOf(backend, Mate()), UserId);
        });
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

Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

/// The paths that a route with a final "*" is asked at: the input's first line after it.
std::string PathOf(std::string_view route, std::string_view input) {
    if (!route.ends_with('*'))
        return std::string(route);
    return std::string(route.substr(0, route.size() - 1)) +
           std::string(input.substr(0, input.find('\n')).substr(0, 200));
}

/// Every endpoint takes the input as its body: it answers, or refuses with a status and a reason, but never fails.
void FuzzEndpoints(std::string_view input) {
    Fixture& fixture = TheFixture();
    for (const server::Feature& feature : server::Feature::All()) {
        for (const server::Feature::Route& route : feature.Routes) {
            // The player's own profile stays, so that the others find the player.
            if (route.Path == "/api/profiles/" && route.Method == "PUT")
                continue;
            const server::Answer answer =
                fixture.Handle(std::string(route.Method), PathOf(route.Path, input), std::string(input));
            FuzzCheck(answer.Status != 500, "An endpoint refuses what it cannot take, and says why");
            if (answer.Status >= 400)
                FuzzCheck(!answer.Body.empty(), "A refusal says why");
        }
    }
}

/// Every method of the hub takes the input as its argument, and the input goes on the hub as it is: each call is
/// answered, with a result or a reason, and none fails inside.
void FuzzHubMethods(std::string_view input) {
    Fixture& fixture = TheFixture();
    const std::optional<Json> parsed = Json::TryParse(input);
    const Json argument = parsed ? *parsed : Json(std::string(input));
    fixture.InATeam();
    const std::shared_ptr<Peer> peer = fixture.Connect();
    int id = 0;
    for (const server::Feature& feature : server::Feature::All()) {
        for (const server::HubMethod& method : feature.HubMethods) {
            // Leaving would take the player out of the team that the other methods need.
            if (method.Name == "LeaveTeam" || method.Name == "DeleteTeam")
                continue;
            const std::string invocation = std::to_string(++id);
            fixture.Receive(*peer, HubProtocol::Invocation(method.Name, argument, invocation));
            FuzzCheck(peer->Heard.find(Format(R"("invocationId":"{}")", invocation)) != std::string::npos,
                      "Every call is answered");
            FuzzCheck(peer->Heard.find("An unexpected error occurred") == std::string::npos,
                      "A method refuses what it cannot take, and says why");
            peer->Heard.clear();
        }
    }
    fixture.Receive(*peer, input);
    FuzzCheck(peer->Heard.find("An unexpected error occurred") == std::string::npos,
              "The hub refuses what it cannot take, and says why");
    fixture.Close(*peer);
}

FUZZ_READER(FuzzEndpoints);
FUZZ_READER(FuzzHubMethods);

} // namespace
