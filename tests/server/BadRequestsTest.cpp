/*
 * Takes the routes and hub methods from the server's own list of features, so that one added to
 * the list is tested without a change here, and sends each of them every body that Bodies builds.
 * The fixture first makes a player with a secret, a profile and a team, so that requests get past
 * the question of who is asking. One server lives through a whole test and the calls change its
 * state, so the team is mended after each body.
 */
#include "engine/base/Format.h"
#include "engine/net/HubProtocol.h"
#include "engine/system/VirtualClock.h"
#include "server/Feature.h"
#include "server/GameServer.h"
#include "server/Players.h"
#include "server/world/World.h"

#include <gtest/gtest.h>

// Every endpoint and every hub method of the server meets bodies that are cut short, of the wrong type and huge, from
// a player in a team: each answers, or refuses with a status or code and a reason, and none fails inside.

namespace {

/// Keeps what the hub sends the player.
class Peer final : public server::HubPeer {
public:
    // Messages are strung together, so a test clears Heard before a call and then finds in it only
    // what came since.
    void Send(std::string message) override { Heard += message; }
    void Close() override {}

    std::string Heard;
};

/// The keys that the handlers read, so that a wrong value reaches each of them.
constexpr const char* Keys[] = {
    "UserId",         "TeamId",        "Type",         "Gifts",        "Identifier",  "FbId",         "Token",
    "Message",        "Name",          "Points",       "Id",           "Key",         "Link",         "EventId",
    "Count",          "Badge",         "UserIds",      "Tier",         "Region",      "PleadId",      "Puzzle",
    "Piece",          "Keyword",       "JoinType",     "InviteId",     "Email",       "Content",      "Amount",
    "Events",         "Currencies",    "UserData",     "RewardLists",  "Friends",     "Accounts",     "Reason",
    "ToUserId",       "TargetAmount",  "MemberUserId", "TournamentId", "DeltaPoints", "SortBy",       "Description",
    "ExcludeUserIds", "TransactionId", "TopCount",     "Details",      "AvatarId",    "SerializedAt",
};

/// Each key with a value of one kind.
std::string Filled(const Json& value) {
    Json body = Json::Object();
    // A key that a handler reads but Keys lacks is tested only as a missing one, so a new key
    // belongs in the list.
    for (const char* key : Keys)
        body.Set(key, value);
    return body.ToText();
}

std::vector<std::pair<std::string, std::string>> Bodies() {
    const std::string huge(12 * 1024, 'x');
    const std::string sample = Filled(Json(1));
    // The huge texts are cut at 15 * 1024 = 15360 characters, which falls inside the second value
    // of 12288, so the added quote and brace close a valid object with two keys. The lowest 64-bit
    // number is written as a subtraction because its digits without the sign do not fit a signed
    // 64-bit literal.
    return {
        {"empty", ""},
        {"cut short", sample.substr(0, sample.size() / 2)},
        {"a list", "[1, 2, 3]"},
        {"a text", "\"hello\""},
        {"lists", Filled(Json::Array({1, "two", Json::Object()}))},
        {"objects", Filled(Json::Object({{"UserId", Json::Array()}}))},
        {"texts", Filled(Json("AB10000001"))},
        {"truths", Filled(Json(true))},
        {"nulls", Filled(Json())},
        {"huge numbers", Filled(Json(9223372036854775807LL))},
        {"negative numbers", Filled(Json(-9223372036854775807LL - 1))},
        {"fractions", Filled(Json(1e308))},
        {"huge texts", Filled(Json(huge)).substr(0, 15 * 1024) + "\"}"},
        {"deep", std::string(200, '[') + std::string(200, ']')},
    };
}

class BadRequestsTest : public testing::Test {
protected:
    BadRequestsTest() {
        Server.Advance();
        // The answer to a device's first request carries its secret, which the later requests send
        // back. The Request around the answer's headers serves only to look one up by name.
        Secret =
            server::Request{.Headers = Server.Handle({"GET", "/api/time/", {{"X-Spinner-MpId", Device}}, ""}).Headers}
                .Header(server::Players::SecretHeader);
        const Json profile = Json::Object({{"SerializedAt", 1},
                                           {"UserData", Json::Object({{"UserName", "Robin"}})},
                                           {"Currencies", Json::Object({{"Tickets", 500}})}});
        UserId = Json::Parse(Handle("PUT", "/api/profiles/", profile.ToText()).Body)["UserId"].TryString();
        // Comes last because it needs the UserId from the profile's answer.
        Server.Change([&](server::Backend& backend) { server::World::Join(backend, Tamers, UserId); });
    }

    server::Answer Handle(std::string method, std::string path, std::string body) {
        return Server.Handle({std::move(method),
                              std::move(path),
                              {{"X-Spinner-MpId", Device},
                               {"X-Spinner-MpId-2", Device},
                               {"X-Spinner-UserId", UserId},
                               {server::Players::SecretHeader, Secret}},
                              std::move(body)});
    }

    VirtualClock Clock;
    server::GameServer Server{server::Database::InMemory, Clock, 1};
    std::string Device = "robin-device";
    std::string Secret;
    std::string UserId;
    static constexpr int64_t Tamers = 101;
};

TEST_F(BadRequestsTest, EveryEndpointAnswersOrRefusesWithAReason) {
    for (const auto& [name, body] : Bodies()) {
        for (const server::Feature& feature : server::Feature::All()) {
            for (const server::Feature::Route& route : feature.Routes) {
                std::string path(route.Path);
                // A route that ends in * stands for many paths, so one letter takes the place of
                // the star.
                if (path.ends_with('*'))
                    path.back() = 'x';
                const server::Answer answer = Handle(std::string(route.Method), path, body);
                EXPECT_NE(answer.Status, 500)
                    << route.Method << " " << route.Path << " with " << name << ": " << answer.Body;
                if (answer.Status >= 400)
                    EXPECT_FALSE(answer.Body.empty()) << route.Path << " with " << name << " gave no reason";
            }
        }
        // The profile that was written over still names the player, and the player is still in the team.
        Server.Change([&](server::Backend& backend) {
            // A call among the last ones may have taken the player out of the team. Without this
            // the next body could be refused for want of a team before its values are read; the
            // check avoids joining twice.
            if (server::World::TeamOf(backend, UserId) == 0)
                server::World::Join(backend, Tamers, UserId);
        });
    }
}

TEST_F(BadRequestsTest, EveryHubMethodAnswersEachCallOrRefusesItWithACode) {
    const auto peer = std::make_shared<Peer>();
    ASSERT_FALSE(Server.OpenHub(
        {"GET", "/ws/realtime", {{"X-Spinner-MpId-2", Device}, {server::Players::SecretHeader, Secret}}, ""}, peer));
    Server.HubReceived(*peer, HubProtocol::HandshakeRequest());
    int id = 0;
    for (const auto& [name, body] : Bodies()) {
        // A body that does not parse cannot stand inside an invocation, which is itself JSON, so
        // it travels as a text instead.
        const Json argument = Json::TryParse(body).value_or(Json(body));
        for (const server::Feature& feature : server::Feature::All()) {
            for (const server::HubMethod& method : feature.HubMethods) {
                peer->Heard.clear();
                const std::string invocation = std::to_string(++id);
                Server.HubReceived(*peer, HubProtocol::Invocation(method.Name, argument, invocation));
                // The id goes up with each call, over all bodies, and is looked for with its
                // quotes, so that 7 is not found in the answer to 17.
                EXPECT_NE(peer->Heard.find(Format(R"("invocationId":"{}")", invocation)), std::string::npos)
                    << method.Name << " with " << name << " was not answered";
                EXPECT_EQ(peer->Heard.find("An unexpected error occurred"), std::string::npos)
                    << method.Name << " with " << name << ": " << peer->Heard;
            }
        }
        Server.Change([&](server::Backend& backend) {
            if (server::World::TeamOf(backend, UserId) == 0)
                server::World::Join(backend, Tamers, UserId);
        });
    }
    // Broken messages on the hub itself end the connection with a reason, or are let be.
    for (const std::string& text : {std::string("{\"type\":1,\"target\":5}\x1e"), std::string("[1]\x1e"),
                                    std::string(64 * 1024, '{') + "\x1e", std::string("no json\x1e")}) {
        // Each text ends in \x1e, the mark that closes a hub message, so the hub takes it as
        // complete. Hearing nothing passes too; only the report of an inner failure does not.
        peer->Heard.clear();
        Server.HubReceived(*peer, text);
        EXPECT_EQ(peer->Heard.find("An unexpected error occurred"), std::string::npos) << peer->Heard;
    }
    Server.HubClosed(*peer);
}

} // namespace
