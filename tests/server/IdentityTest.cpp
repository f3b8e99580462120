/*
 * Checks how the server ties a device to a secret and a player, by handing requests straight to an
 * in-process GameServer with an in-memory database. A device's first contact returns a secret, its
 * next request confirms that secret by showing it, and from then on a request without it is
 * refused. Refusals are judged by their status and, in several tests, by comparing a Dump from
 * before with one from after, so requests that may write have to come before the first Dump.
 */
#include "engine/base/Format.h"
#include "engine/system/VirtualClock.h"
#include "server/Feature.h"
#include "server/GameServer.h"
#include "server/Limits.h"
#include "server/Players.h"
#include "server/Secrets.h"
#include "server/UserIds.h"

#include <gtest/gtest.h>

namespace {

using server::Players::SecretHeader;

class IdentityTest : public testing::Test {
protected:
    // An empty member leaves its headers out, so Send({"ann"}, ...) names the device but shows no
    // secret.
    struct Device {
        std::string Id;
        std::string Secret;
    };

    /// As the game sends them: its second device id is the first. Those of `headers` come first.
    server::Answer Send(const Device& device, std::string method, std::string path, std::string body = "{}",
                        server::HeaderList headers = {}) {
        if (!device.Id.empty()) {
            headers.emplace_back("X-Spinner-MpId", device.Id);
            // These follow the caller's headers, so a test that passes X-Spinner-MpId-2 as "bob"
            // sends that header twice, with "bob" ahead of the device's own id.
            headers.emplace_back("X-Spinner-MpId-2", device.Id);
        }
        if (!device.Secret.empty())
            headers.emplace_back(SecretHeader, device.Secret);
        return Server.Handle({std::move(method), std::move(path), std::move(headers), std::move(body)});
    }
    static std::string Issued(const server::Answer& answer) {
        return server::Request{.Headers = answer.Headers}.Header(SecretHeader);
    }
    /// A device with a player and a confirmed secret.
    Device Register(std::string id) {
        Device device{std::move(id)};
        // Goes without a secret, so the answer brings one. The PUT below shows it, which both
        // confirms it and makes the player.
        device.Secret = Issued(Send(device, "GET", "/api/time/"));
        EXPECT_EQ(Send(device, "PUT", "/api/profiles/", R"({"SerializedAt": 5})").Status, 200);
        // The server's clock welcomes the new player before the next request.
        Send(device, "GET", "/api/time/");
        return device;
    }
    // Needs a device whose secret the server accepts. It is a real request that may write, so call
    // it before taking a Dump.
    std::string UserOf(const Device& device) {
        return Json::Parse(Send(device, "GET", "/api/profiles/").Body)["UserId"].TryString();
    }
    /// Every row of every table.
    std::string Dump() {
        std::string text;
        // The table list comes from the database itself, so a new table is compared without a
        // change here. The names are quoted into the text because SQL cannot bind a table name as
        // a parameter.
        for (const Json& table :
             Server.Current().Store.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
            for (const Json& row :
                 Server.Current().Store.Query(("SELECT * FROM \"" + table["name"].TryString() + "\"").c_str()))
                text += row.ToText();
        return text;
    }

    // Declared before Server, which is built with it, so that it also outlives it.
    VirtualClock Clock;
    server::GameServer Server{server::Database::InMemory, Clock, 1};
};

TEST_F(IdentityTest, TheFingerprintIsSha256) {
    EXPECT_EQ(server::Secrets::Fingerprint(""), "e3b021cf675f0899c37facfd21ee4521f41936ef885fcc8988be15649731e707");
    EXPECT_EQ(server::Secrets::Fingerprint("abc"), "ba7636373b41d9e2f21ad155e806639ad2ece9a3b7841b1c721466f4d865d212");
    // A million bytes fill exactly 15,625 blocks of 64, so the padding and the length need a block
    // of their own, which the short inputs above never reach.
    EXPECT_EQ(server::Secrets::Fingerprint(std::string(1'000'000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    EXPECT_NE(server::Secrets::Make(), server::Secrets::Make());
    EXPECT_EQ(server::Secrets::Make().size(), 64u);
}

TEST_F(IdentityTest, TheFirstContactIssuesASecretThatTheNextRequestConfirms) {
    Device phone{"phone"};
    const std::string lost = Issued(Send(phone, "GET", "/api/time/"));
    phone.Secret = Issued(Send(phone, "GET", "/api/profiles/"));
    EXPECT_EQ(lost.size(), 64u);
    EXPECT_NE(phone.Secret, lost) << "until one is shown, each contact without one gets another";
    EXPECT_TRUE(Issued(Send(phone, "PUT", "/api/profiles/", R"({"SerializedAt": 5})")).empty());
    EXPECT_EQ(Send(phone, "GET", "/api/time/").Status, 200);
    EXPECT_TRUE(Server.Current().Store.QueryOne("SELECT 1 FROM devices WHERE fingerprint = ?", {phone.Secret}).IsNull())
        << "only its fingerprint is stored";

    const std::string before = Dump();
    // Four ways to be wrong: no header at all, a secret that was issued but replaced before it was
    // shown, one of the right length that was never issued, and one of the wrong length. All must
    // get the same answer, and none may be given a new secret.
    for (const std::string& wrong : {std::string(), lost, std::string(64, 'a'), std::string("short")}) {
        const server::Answer answer = Send({"phone", wrong}, "PUT", "/api/profiles/", R"({"SerializedAt": 9})");
        EXPECT_EQ(answer.Status, 401) << wrong;
        EXPECT_EQ(Json::Parse(answer.Body)["Message"], "This device's secret is missing or wrong");
        EXPECT_TRUE(Issued(answer).empty());
    }
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole databases.
    EXPECT_TRUE(Dump() == before);
    EXPECT_EQ(Json::Parse(Send(phone, "GET", "/api/profiles/").Body)["ProfileData"]["SerializedAt"], 5);
}

TEST_F(IdentityTest, ADeviceKnownFromBeforeSecretsGetsOneAndKeepsItsPlayer) {
    // Written straight into the table, with no row in devices: a player whose device has never
    // been given a secret.
    Server.Current().Store.Query("INSERT INTO players (user_id, device_id, ab_groups, created_at, profile) VALUES "
                                 "('old-player', 'old-phone', '[]', 0, '{\"SerializedAt\": 3}')");
    Device phone{"old-phone"};
    phone.Secret = Issued(Send(phone, "GET", "/api/profiles/"));
    ASSERT_FALSE(phone.Secret.empty());
    // This request also confirms the secret by showing it. Without it, the bare request below
    // would count as another first contact and be issued a new secret instead of a 401.
    EXPECT_EQ(UserOf(phone), "old-player");
    EXPECT_EQ(Send({"old-phone"}, "GET", "/api/profiles/").Status, 401);
}

TEST_F(IdentityTest, ADeviceWhoseSecretIsReissuedUsesTheNewOneAndKeepsItsPlayer) {
    Device phone{"phone"};
    phone.Secret = Issued(Send(phone, "GET", "/api/profiles/"));
    ASSERT_EQ(Send(phone, "PUT", "/api/profiles/", R"({"SerializedAt": 5})").Status, 200);
    const std::string player = UserOf(phone);
    ASSERT_EQ(Send({"phone"}, "GET", "/api/profiles/").Status, 401);

    const std::string old = phone.Secret;
    Server.Change([&](server::Backend& backend) { phone.Secret = server::Players::ReissueSecret(backend, "phone"); });
    ASSERT_FALSE(phone.Secret.empty());
    EXPECT_EQ(Send(phone, "GET", "/api/profiles/").Status, 200);
    EXPECT_EQ(UserOf(phone), player);
    EXPECT_EQ(Send({"phone"}, "GET", "/api/profiles/").Status, 401) << "a request without it is still refused";
    EXPECT_EQ(Send({"phone", old}, "GET", "/api/profiles/").Status, 401);
}

TEST_F(IdentityTest, ASecretFromAnotherServerIsTakenByOneThatDoesNotKnowTheDevice) {
    // No secret was issued here for "phone", so the server adopts the one that it shows and has
    // none to hand out. From then on the device is bound to it: the last request shows another
    // secret of the same form and is refused.
    const Device phone{"phone", server::Secrets::Make()};
    EXPECT_TRUE(Issued(Send(phone, "GET", "/api/profiles/")).empty());
    EXPECT_EQ(Send(phone, "PUT", "/api/profiles/", R"({"SerializedAt": 5})").Status, 200);
    EXPECT_EQ(Send({"phone", server::Secrets::Make()}, "GET", "/api/profiles/").Status, 401);
}

/// The server gives a new player its id, whatever id the device names: one that could choose would leave no number
/// for those after it.
TEST_F(IdentityTest, ANewPlayerIsGivenTheNextIdAndNeverTheOneItsDeviceNames) {
    const auto make = [&](const std::string& id, const std::string& named) {
        const Device device{id, Issued(Send({id}, "GET", "/api/time/"))};
        const server::Answer answer =
            Send(device, "PUT", "/api/profiles/", R"({"SerializedAt": 5})", {{"X-Spinner-UserId", named}});
        EXPECT_EQ(answer.Status, 200) << named << " " << answer.Body;
        return Json::Parse(answer.Body)["UserId"].TryString();
    };
    for (const std::string named : {"ZZ99999999", "QX90000000", "3f2a9c1e-7b4d"}) {
        const std::string given = make("by " + named, named);
        EXPECT_NE(given, named);
        EXPECT_TRUE(server::UserIds::IsWellFormed(given)) << given;
        // Had the server counted on from a named 90,000,000, the new number would be over this
        // bound. An id without a number becomes 0 and passes here, so the check above is the one
        // that catches it.
        EXPECT_LT(server::UserIds::NumberOf(given).value_or(0), 20'000'000) << "the counter stays where it was";
    }
    EXPECT_TRUE(server::UserIds::IsWellFormed(make("later", ""))) << "and later players get one";
}

/// Every endpoint checks the secret and the acting ids of a request that names a device, and a refusal changes
/// nothing.
TEST_F(IdentityTest, EveryEndpointRefusesAnotherDevicesSecretAndAnotherPlayersIds) {
    const Device ann = Register("ann"), bob = Register("bob");
    // A user id from the people table, so that the loop also tries a player that neither ann nor
    // bob registered.
    const std::string scripted = Server.Current().Store.QueryOne("SELECT user_id FROM people")["user_id"].TryString();
    ASSERT_FALSE(scripted.empty());
    // Reading a profile may deal its player a victim, so the ids are read before the picture of the database.
    const std::string bobsId = UserOf(bob);
    const std::string before = Dump();
    for (const server::Feature& feature : server::Feature::All()) {
        for (const server::Feature::Route& route : feature.Routes) {
            std::string path(route.Path);
            if (path.ends_with('*'))
                path.back() = 'x';
            SCOPED_TRACE(path);
            // 401 means that the device is not proven, 403 below that it is proven but names
            // somebody else. The plain "{}" body suits few endpoints, so these statuses also show
            // that identity is checked before the endpoint looks at its input.
            EXPECT_EQ(Send({"ann", bob.Secret}, std::string(route.Method), path).Status, 401);
            EXPECT_EQ(Send({"ann"}, std::string(route.Method), path).Status, 401);
            for (const std::string& other : {bobsId, scripted})
                EXPECT_EQ(Send(ann, std::string(route.Method), path, "{}", {{"X-Spinner-UserId", other}}).Status, 403);
            EXPECT_EQ(Send(ann, std::string(route.Method), path, "{}", {{"X-Spinner-MpId-2", "bob"}}).Status, 403);
        }
    }
    EXPECT_TRUE(Dump() == before);
}

TEST_F(IdentityTest, ABodyThatNamesAnotherPlayerAsTheActingOneIsRefused) {
    const Device ann = Register("ann"), bob = Register("bob");
    const std::string own = UserOf(ann), other = UserOf(bob);
    // Neither helper sends X-Spinner-UserId, so only the id in the body can cause a refusal:
    // inside UserData for the profile, at the top level for the fame.
    const auto upload = [&](const std::string& user) {
        const Json body = Json::Object({{"SerializedAt", 6}, {"UserData", Json::Object({{"UserId", user}})}});
        return Send(ann, "PUT", "/api/profiles/", body.ToText()).Status;
    };
    const auto fame = [&](const std::string& user) {
        return Send(ann, "PUT", "/input/", Json::Object({{"UserId", user}, {"Fame", 3}}).ToText()).Status;
    };
    EXPECT_EQ(upload(other), 403);
    EXPECT_EQ(fame(other), 403);
    // Has to come before the accepted call below, which may add a row.
    EXPECT_TRUE(Server.Current().Store.Query("SELECT * FROM fame").empty());
    EXPECT_EQ(upload(own), 200);
    EXPECT_EQ(fame(own), 200);
    EXPECT_EQ(upload("nobody"), 200) << "an id that names nobody is a left-over, not another player";
}

/// A hub connection that nobody reads.
class SilentPeer final : public server::HubPeer {
public:
    void Send(std::string) override {}
    void Close() override {}
};

/// Both of the requests that open a hub connection, the negotiate and the upgrade, name the player by the secret.
TEST_F(IdentityTest, AHubConnectionNeedsTheSecretOfAPlayerAndARefusalChangesNothing) {
    const Device ann = Register("ann"), bob = Register("bob");
    const std::string fresh = Issued(Send({"new-phone"}, "GET", "/api/time/"));
    const std::string annsId = UserOf(ann), bobsId = UserOf(bob);
    const std::string before = Dump();
    // Tries the same headers on the upgrade and on the negotiate and expects one verdict from
    // both. OpenHub returns an answer only when it refuses, so an empty result is matched with
    // status 200.
    const auto connect = [&](server::HeaderList headers) {
        const auto peer = std::make_shared<SilentPeer>();
        const std::optional<server::Answer> refused = Server.OpenHub({"GET", "/ws/realtime", headers, ""}, peer);
        // Called whether or not the peer was let in, so that no connection from one case is still
        // open in the next.
        Server.HubClosed(*peer);
        const server::Answer negotiate = Server.Handle({"POST", "/ws/realtime/negotiate", headers, ""});
        EXPECT_EQ(negotiate.Status, refused ? refused->Status : 200);
        return negotiate.Status == 200
                   ? "open"
                   : Format("{} {}", negotiate.Status, Json::Parse(negotiate.Body)["Message"].TryString());
    };
    const std::string wrong = "401 This device's secret is missing or wrong";
    // None of these cases sends X-Spinner-MpId: the secret alone has to lead to the device, and
    // the other two ids are only checked against it.
    EXPECT_EQ(connect({{SecretHeader, ann.Secret}, {"X-Spinner-MpId-2", "ann"}, {"X-Spinner-UserId", annsId}}), "open");
    EXPECT_EQ(connect({}), wrong);
    EXPECT_EQ(connect({{"X-Spinner-UserId", annsId}, {"X-Spinner-MpId-2", "ann"}}), wrong);
    // Unlike a request that names an unknown device, a secret that nobody holds is not adopted
    // here, since there is no device id to bind it to.
    EXPECT_EQ(connect({{SecretHeader, server::Secrets::Make()}}), wrong);
    EXPECT_EQ(connect({{SecretHeader, "short"}}), wrong);
    EXPECT_EQ(connect({{SecretHeader, ann.Secret}, {"X-Spinner-UserId", bobsId}}),
              "403 That user belongs to another device");
    EXPECT_EQ(connect({{SecretHeader, ann.Secret}, {"X-Spinner-MpId-2", "bob"}}),
              "403 That second device id belongs to another device");
    EXPECT_EQ(connect({{SecretHeader, fresh}}), "401 This device has no player yet")
        << "a device without a player has nothing to connect";
    EXPECT_TRUE(Dump() == before);
}

/// Each device that comes without a player leaves a row; a stream of new ones must not fill the disk.
TEST_F(IdentityTest, DevicesWithoutAPlayerAreForgottenOldestFirstAndLoseNothingByIt) {
    const Device ann = Register("ann");
    Device early{"early"};
    early.Secret = Issued(Send(early, "GET", "/api/time/"));
    ASSERT_EQ(Send(early, "GET", "/api/time/").Status, 200);
    const auto rows = [&] {
        return Server.Current().Store.QueryOne("SELECT count(*) AS n FROM devices")["n"].TryLong();
    };
    // With "early" there are 21 more devices without a player than the limit allows, so the 21
    // oldest go, "early" first of all. The count expected below is the limit plus one row for ann,
    // who has a player.
    for (size_t stranger = 0; stranger < server::Limits::DevicesWithoutPlayer + 20; ++stranger)
        Send({std::to_string(stranger)}, "GET", "/api/time/");
    EXPECT_EQ(rows(), server::Limits::DevicesWithoutPlayer + 1);
    // Were ann's row gone, this unknown secret would be adopted as a new device's. The 401 proves
    // that the row is still there.
    EXPECT_EQ(Send({"ann", server::Secrets::Make()}, "GET", "/api/profiles/").Status, 401)
        << "a player's device is never forgotten";
    EXPECT_EQ(Send(early, "PUT", "/api/profiles/", R"({"SerializedAt": 5})").Status, 200)
        << "a forgotten one is known again by the secret that it shows";
    EXPECT_EQ(Send({"early", server::Secrets::Make()}, "GET", "/api/profiles/").Status, 401);

    // "phone" is new and would otherwise be welcomed with a secret and a row. The 129 characters
    // of its second id get it refused before either is made.
    const server::Answer second =
        Send({"phone"}, "GET", "/api/time/", "{}", {{"X-Spinner-MpId-2", std::string(129, '2')}});
    EXPECT_EQ(second.Status, 401);
    EXPECT_TRUE(Server.Current().Store.QueryOne("SELECT 1 FROM devices WHERE device_id = 'phone'").IsNull());
}

} // namespace
