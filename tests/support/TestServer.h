#pragma once

#include "engine/net/IHttpTransport.h"
#include "engine/net/IHubTransport.h"
#include "engine/system/VirtualClock.h"
#include "server/Request.h"

#include <functional>
#include <map>

namespace server {
class GameServer;
struct Backend;
} // namespace server

/// The real server's handlers behind an in-process transport, with the troubles that a test can arrange.
/// It stands in for every host, keeps its database in memory unless it is told of a file, and follows the test's
/// virtual clock. It carries the realtime hub's connections too: what the game sends is handled at once, and what the
/// hub sends arrives at the next frame, or later as a delay says.
///
/// Wherever a `path` is asked for, it is a part of the request's path, and an empty one matches every request. The
/// hub's connections open at "/ws/realtime": a trouble there ends those that are open.
class TestServer final : public IHttpTransport, public IHubTransport {
public:
    /// How `Spoil` damages an answer that the handler gave.
    enum class Damage {
        /// The first half of the body.
        Truncated,
        /// A list in place of the object.
        WrongShape,
        /// Each member of the object holds a value of another type.
        WrongTypes,
        /// The shape is kept, but every number, text and truth value is of another type.
        WrongLeaves,
        /// Every number is the largest there is, and every text is long.
        HugeValues,
        /// Longer than any answer that the game takes.
        Oversized,
    };

    struct Exchange {
        server::Request Request;
        /// 0 if the request never arrived.
        int Status = 0;
    };

    explicit TestServer(std::shared_ptr<VirtualClock> deviceClock);
    ~TestServer() override;

    /// The server handles the request at once; only its answer takes time.
    std::unique_ptr<IHttpTransfer> Start(HttpRequest request) override;
    std::unique_ptr<IHubSocket> Open(HubSocketRequest request, std::shared_ptr<IHubSocketListener> listener) override;
    /// Lets the server do what is due by its clock, hands the game what the hub has sent, and ends the connections
    /// that a trouble breaks. Each frame runs it.
    void PumpHub();
    /// The hub's connections that are open.
    int OpenHubConnections() const;
    /// The hub's methods that were called since the last `ForgetRequests`, each as {"user", "target", "arguments"}
    /// with the caller's user id.
    std::vector<Json> HubCalls(std::string_view method = {}) const;
    /// What the hub has pushed since then, and the game has heard, in the same form.
    std::vector<Json> HubPushes(std::string_view method = {}) const;
    /// Answers the game's calls of that method with this envelope (in the code's letter case), in place of the
    /// server, until `Recover`.
    void ScriptHubCall(std::string method, Json envelope);

    /// Moves the server's clock alone. Setting the device's clock does not move it.
    void MoveClock(TimeSpan span);
    DateTime Now() const;

    // Troubles last until `Recover`.
    void Delay(double seconds, std::string path = {});
    /// Requests are handled, but their answers never come: they run into their time limit.
    void DropAnswers(std::string path = {});
    /// Requests fail at once, and never arrive.
    void Disconnect(std::string path = {});
    /// Answers with this status, such as 423, in place of handling the request.
    void Force(int status, std::string path = "/api/");
    /// Handles the request, but damages its answer.
    void Spoil(Damage damage, std::string path = "/api/");
    /// Answers 503, and announces when the service will be back. That alone does not end it.
    void BeginMaintenance(TimeSpan announced);
    void Recover();

    void DemandVersion(std::string version);
    /// A file of resources/server/, such as "DynamicConfig", for editing. The edits last for the whole test: each
    /// server that opens its database anew, in memory or in a file, hands the file out as it was last edited.
    Json& Handout(const std::string& name);
    /// Puts every player, present and future, into exactly these A/B groups. Players whom the database in a file
    /// already holds are put there as soon as it opens, when these were set while it lay closed.
    void SetGroups(const std::vector<std::string>& groups);

    // These are for the first player. They let the two seconds pass after which an edit is handed out.
    // `type` is the currency's number, and the game divides coins by "CoinReducerAmount".
    void EditCurrency(int type, int64_t amount);
    void AddReturningReward(int type, int64_t amount);
    /// The first player's last upload.
    Json StoredProfile();

    // The other players of the server's world (server/world/), and the first player among them.
    /// Puts the first player into the world's team of that name.
    void JoinTeam(const std::string& name);
    /// A scripted mate of the first player writes in the team's chat.
    void MateSays(const std::string& text);
    /// The scripted mate who speaks is called so from now on.
    void RenameMate(const std::string& name);
    /// A scripted mate of the first player writes them a direct message, or gives them one supply of that id.
    void MateWrites(const std::string& text);
    void MateGivesSupply(int supplyId);
    /// A field of a rule of "Peers" in World.json, such as `PeerRule("Donate", "Chance", 1)`.
    void PeerRule(const std::string& move, const std::string& key, Json value);
    /// The next event of that kind is answered so, in place of the rules. Without a peer, any fitting one does it.
    void OrderPeer(std::string event, std::string move, int seconds = 0, std::string peer = {});
    /// The next call of that hub method or endpoint is refused with the code.
    void RefuseNext(const std::string& method, int64_t code);
    /// A scripted person who joins the world now, with that id if one is given; returns their id.
    std::string Newcomer(const std::string& name, const std::string& userId = {});
    /// The user id of the scripted person of that name.
    std::string UserIdOf(const std::string& name);
    /// Another device's player who has logged in to the network account of that first name, with the first player's
    /// stored progress but these coins; returns their user id.
    std::string KnownAccount(const std::string& firstName, int64_t coins);
    /// Gives the scripted person who was made first, with the lowest id, that name.
    void NameFirstPerson(const std::string& name);
    /// The person asks the first player to be friends.
    void AskFirstPlayer(const std::string& userId);
    /// A change that is stored, and pushes, as a request's would.
    void Change(const std::function<void(server::Backend&)>& change);
    /// A request of a caller elsewhere, as the listener would bring it from that address, handled at once. It is none
    /// of the game's `Exchanges`, and no trouble touches it.
    server::Answer HandleFrom(std::string address, server::Request request);

    /// The processor time that the server has taken so far to handle what the game sent, in milliseconds. It runs on
    /// the game's thread here, where the game's own server runs on one of its own.
    double HandlingMilliseconds() const { return _handlingMilliseconds; }

    const std::vector<Exchange>& Exchanges() const { return _exchanges; }
    std::vector<server::Request> Requests(std::string_view method, std::string_view path = {}) const;
    void ForgetRequests() {
        _exchanges.clear();
        _hubCalls.clear();
        _hubPushes.clear();
    }
    /// The telemetry events with this key, or all of them, oldest first, that the server has stored since the test
    /// began: those that its trim has pushed out since count too.
    std::vector<Json> Telemetry(std::string_view key = {});
    /// Lets go of the telemetry events heard so far: `Telemetry` then has only those stored after this.
    void ForgetTelemetry();

    /// For what a feature's tests must arrange in the database.
    server::Backend& Backend();

    /// From now on the database lies in this file, as the game's own server keeps it, and is opened when it is next
    /// needed, or in memory again if it is empty. Edits of the handed-out files and the groups go along.
    void KeepDatabaseIn(std::string file);
    /// As the game's own server does when the game ends.
    void CloseDatabase();
    /// Stops the server under the running game, as a restart of its host would: the hub's connections break, and the
    /// next request finds it started again from its database file, which it must have (`KeepDatabaseIn`).
    void Restart();

private:
    class Clock;
    struct HubLink;
    class HubClientEnd;
    class HubServerEnd;
    class Handling;

    struct Trouble {
        std::string Path;
        double DelaySeconds = 0;
        bool Disconnected = false;
        int Status = 0;
        std::optional<DateTime> BackAt;
        std::optional<Damage> Spoiled;
    };

    server::GameServer& Server();
    /// Takes the edited files from the server that is open, before it goes.
    void KeepEdits();
    void StoreGroups(server::Backend& backend);
    void CollectTelemetry();
    Trouble TroubleOf(const server::Request& request) const;
    HttpResponse Exchanged(server::Request request, const Trouble& trouble);
    void EndHubLink(HubLink& link, std::string error);
    /// Takes what the game sent; false for what the server must not see.
    bool Overhear(HubLink& link, const std::string& record);
    std::string FirstUserId();

    std::shared_ptr<VirtualClock> _deviceClock;
    std::unique_ptr<Clock> _clock;
    /// Made on first use, as most tests never need it.
    std::unique_ptr<server::GameServer> _server;
    std::string _databaseFile;
    /// The files that `Handout` gave for editing, as they were when the last server went.
    std::map<std::string, Json, std::less<>> _editedHandouts;
    std::optional<std::vector<std::string>> _groups;
    /// The groups were set where the next database to open does not have them.
    bool _groupsPending = false;
    std::vector<Trouble> _troubles;
    std::vector<Exchange> _exchanges;
    /// Every telemetry event stored so far, and the last row of the table that is among them.
    std::vector<Json> _heardTelemetry;
    int64_t _heardUpTo = 0;
    std::vector<std::shared_ptr<HubLink>> _hubLinks;
    std::vector<Json> _hubCalls;
    std::vector<Json> _hubPushes;
    std::map<std::string, Json, std::less<>> _scriptedHubCalls;
    /// The server's time of its last clock step.
    int64_t _advancedAt = 0;
    double _handlingMilliseconds = 0;
};
