/*
 * Answers the game's HTTP requests and hub connections inside the test's own process, through a
 * GameServer whose clock can be shifted. A request passes through TroubleOf and Exchanged and
 * returns as a PendingAnswer that falls due on the device's clock. A hub connection is a HubLink
 * shared by the game's end and the server's end, and PumpHub must be called for the game to hear
 * any message or ending. Server() starts the server when it is first needed, and again after it
 * was dropped. The recorded requests, hub calls and telemetry, and the edits to handouts, live in
 * TestServer and so outlast a single GameServer.
 */
#include "tests/support/TestServer.h"

#include "engine/base/Format.h"
#include "engine/net/HubProtocol.h"
#include "server/GameServer.h"
#include "server/Players.h"
#include "server/UserIds.h"
#include "server/features/DataEdits.h"
#include "server/world/Peers.h"
#include "server/world/World.h"
#include "tests/support/ThreadTime.h"

#include <deque>
#include <functional>
#include <limits>

namespace {

// Holds an answer that is settled from the start until its time comes. It goes by the device's
// clock, so MoveClock, which shifts the server's, neither hastens nor delays it.
class PendingAnswer final : public IHttpTransfer {
public:
    PendingAnswer(std::shared_ptr<const IClock> clock, double seconds, HttpResponse response)
        : _clock(std::move(clock)),
          _due(_clock->Monotonic() + TimeSpan::FromSeconds(seconds)),
          _response(std::move(response)) {}

    std::optional<HttpResponse> Poll() override {
        // Asked no more once it has answered.
        return _clock->Monotonic() >= _due ? std::optional(std::move(_response)) : std::nullopt;
    }

private:
    // Declared first because `_due` is reckoned from it; the constructor's parameter has been
    // moved away by then.
    std::shared_ptr<const IClock> _clock;
    TimeSpan _due;
    HttpResponse _response;
};

// Swaps a value for one of another kind. Numbers and booleans reach the last line, so 5 becomes
// "many", while "abc" becomes 12345.
Json Retyped(const Json& value) {
    if (value.IsObject())
        return Json::Array({7});
    if (value.IsArray())
        return Json::Object({{"x", "y"}});
    if (value.IsString())
        return 12345;
    if (value.IsNull())
        return Json::Object();
    return "many";
}

// Rebuilds the tree with its keys and nesting and changes what is neither object nor array. With
// Retyped, {"a": [1, "b"]} becomes {"a": ["many", 12345]}; empty objects and arrays stay empty.
Json WithLeaves(const Json& value, const std::function<Json(const Json&)>& leaf) {
    if (value.IsObject()) {
        Json changed = Json::Object();
        for (const JsonMember& member : value.Members())
            changed.Set(member.Key, WithLeaves(member.Value, leaf));
        return changed;
    }
    if (value.IsArray()) {
        Json changed = Json::Array();
        for (const Json& item : value.Items())
            changed.Add(WithLeaves(item, leaf));
        return changed;
    }
    return leaf(value);
}

// Keeps the kind of value and stretches it to an extreme. Booleans and null pass through
// unchanged.
Json Huge(const Json& value) {
    if (value.IsString())
        return std::string(4096, 'x');
    if (value.IsInt() || value.IsLong())
        return std::numeric_limits<int64_t>::max();
    if (value.IsDouble())
        return 1e308;
    return value;
}

std::string Damaged(std::string body, TestServer::Damage damage, size_t largest) {
    using enum TestServer::Damage;
    // Half the body is kept, so 10 bytes become 5. An empty body has no half, and the start of an
    // object is sent instead.
    if (damage == Truncated)
        return body.empty() ? "{\"" : body.substr(0, body.size() / 2);
    if (damage == WrongShape)
        return R"([1, "two", {"three": 3}])";
    // Pads with spaces, which JSON allows at the end, to one byte past the limit: 100 bytes under
    // a limit of 1000 get 901 more. Start then turns the answer into a failure.
    if (damage == Oversized)
        return body + std::string(largest + 1 - std::min(body.size(), largest), ' ');

    const auto json = Json::TryParse(body);
    // Without an object there are no members to change, so a fixed one with odd members is sent.
    if (!json || !json->IsObject())
        return R"({"Result": [1, 2], "Success": "yes", "Status": {}})";
    // Here the top members are swapped whole, so a nested object becomes [7]. The kinds handled
    // below keep the nesting and change the leaves.
    if (damage == WrongTypes) {
        Json changed = Json::Object();
        for (const JsonMember& member : json->Members())
            changed.Set(member.Key, Retyped(member.Value));
        return changed.ToText();
    }
    return WithLeaves(*json, damage == WrongLeaves ? Retyped : Huge).ToText();
}

// Keeps the query, as everything from the first slash after the host is returned. Without a scheme
// the search starts at 0, so host/a/b gives /a/b; without a slash the path is "/".
std::string PathOfUrl(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t start = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return start == std::string::npos ? "/" : url.substr(start);
}

/// The hub messages for `method`, or all with an empty one.
std::vector<Json> OfTarget(const std::vector<Json>& messages, std::string_view method) {
    std::vector<Json> found;
    for (const Json& message : messages) {
        if (method.empty() || message["target"].TryString() == method)
            found.push_back(message);
    }
    return found;
}

} // namespace

/// Adds the processor time of its life to the server's handling.
class TestServer::Handling {
public:
    // Reads the processor time of the current thread, so it must end on the thread on which it
    // began.
    explicit Handling(TestServer& server) : _server(server), _began(ThreadMilliseconds()) {}
    ~Handling() { _server._handlingMilliseconds += ThreadMilliseconds() - _began; }
    // A copy would add the same stretch of time twice.
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

private:
    TestServer& _server;
    double _began;
};

/// One hub connection, as both of its ends see it.
struct TestServer::HubLink {
    // Troubles are matched against it for as long as the link lives, so one that is added later
    // also strikes an open connection.
    std::string Path;
    std::string UserId;
    std::shared_ptr<IHubSocketListener> Listener;
    // Null if a trouble stopped the opening before the server was asked. Whoever uses it checks
    // Open first.
    std::shared_ptr<HubServerEnd> Peer;
    // EndHubLink leaves it set, so a living connection is one that is Open and not Ended.
    bool Open = false;
    bool Ended = false;
    /// What the hub has sent, and when it arrives.
    std::deque<std::pair<TimeSpan, std::string>> ToGame;
    /// Set once the end is decided, which the next pump delivers.
    std::optional<std::string> Ending;
};

// Refers to its link by plain reference, since the link owns it; a shared pointer back would keep
// both alive for ever.
class TestServer::HubServerEnd final : public server::HubPeer {
public:
    HubServerEnd(TestServer& server, HubLink& link) : _server(server), _link(link) {}

    void Send(std::string message) override {
        if (_link.Ending)
            return;
        // The delay is fixed at sending, so a later Recover does not hurry a queued message. An
        // infinite delay drops the message.
        const double delay = _server.TroubleOf({.Path = _link.Path}).DelaySeconds;
        if (delay != std::numeric_limits<double>::infinity())
            _link.ToGame.emplace_back(_server._deviceClock->Monotonic() + TimeSpan::FromSeconds(delay),
                                      std::move(message));
    }
    void Close() override {
        // The queue stays, so what was sent before the close still arrives ahead of the ending. A
        // reason that is already set is kept.
        if (!_link.Ending)
            _link.Ending = "";
    }

private:
    TestServer& _server;
    HubLink& _link;
};

class TestServer::HubClientEnd final : public IHubSocket {
public:
    HubClientEnd(TestServer& server, std::shared_ptr<HubLink> link) : _server(server), _link(std::move(link)) {}
    ~HubClientEnd() override { Close(); }

    void Send(std::string text) override {
        if (!_link->Open || _link->Ended || _link->Ending)
            return;
        // One text can hold several records. Each passes Overhear alone, so a scripted call is
        // held back while its neighbours go on to the server, with their separator put back.
        for (std::string& record : HubProtocol::TakeRecords(text)) {
            if (_server.Overhear(*_link, record)) {
                const Handling handling(_server);
                _server.Server().HubReceived(*_link->Peer, record + HubProtocol::RecordSeparator);
            }
        }
    }
    void Close() override {
        if (!_link->Ended && !_link->Ending) {
            // When the game closes, messages still under way are thrown away, unlike at a close by
            // the server. The listener is told by the next pump, not from within this call.
            _link->Ending = "";
            _link->ToGame.clear();
        }
    }

private:
    TestServer& _server;
    std::shared_ptr<HubLink> _link;
};

// Runs at the device's pace from an origin of its own. Shifted by an hour, it shows 13:00 when the
// device shows 12:00, and ten minutes later 13:10.
class TestServer::Clock final : public IClock {
public:
    // Reads the parameter, since Origin is declared before `_device` and is set first.
    explicit Clock(const IClock& device) : Origin(device.UtcNow() - device.Monotonic()), _device(device) {}

    DateTime UtcNow() const override { return Origin + Monotonic(); }
    TimeSpan UtcOffset(DateTime) const override { return {}; }
    TimeSpan Monotonic() const override { return _device.Monotonic(); }

    DateTime Origin;

private:
    const IClock& _device;
};

TestServer::TestServer(std::shared_ptr<VirtualClock> deviceClock)
    : _deviceClock(std::move(deviceClock)), _clock(std::make_unique<Clock>(*_deviceClock)) {}

TestServer::~TestServer() {
    // A connection that the game closed last is told so by no further pump, and would hold its listener for ever.
    for (const std::shared_ptr<HubLink>& link : _hubLinks) {
        link->Listener.reset();
        link->Peer.reset();
    }
}

// The server handles the request here, before any delay. An answer that comes late or gets lost
// has therefore already changed the server's state.
std::unique_ptr<IHttpTransfer> TestServer::Start(HttpRequest request) {
    server::Request arrived{
        request.Method, PathOfUrl(request.Url), {request.Headers.begin(), request.Headers.end()}, request.Body};
    const Trouble trouble = TroubleOf(arrived);
    HttpResponse response = Exchanged(std::move(arrived), trouble);
    // Spoiled before the size is checked, so that an oversized body meets the limit as a real one
    // would.
    if (trouble.Spoiled)
        response.Body = Damaged(std::move(response.Body), *trouble.Spoiled, request.MaxAnswerBytes);
    if (response.Body.size() > request.MaxAnswerBytes)
        response = HttpResponse::Failure("The answer is too large");
    // With a limit of 10 seconds, a delay of 3 brings the answer after 3, while 30 or infinity
    // brings the failure after 10. A delay equal to the limit still succeeds.
    if (trouble.DelaySeconds > request.TimeLimitSeconds)
        response = HttpResponse::Failure("Timeout was reached");
    return std::make_unique<PendingAnswer>(_deviceClock, std::min(trouble.DelaySeconds, request.TimeLimitSeconds),
                                           std::move(response));
}

// Settles the outcome at once but tells the listener nothing yet: a refusal waits in Ending for
// the next pump. A broken connection outranks a forced status, and neither reaches the server.
std::unique_ptr<IHubSocket> TestServer::Open(HubSocketRequest request, std::shared_ptr<IHubSocketListener> listener) {
    auto link = std::make_shared<HubLink>(HubLink{.Path = PathOfUrl(request.Url),
                                                  .UserId = request.Headers.Find("X-Spinner-UserId").value_or(""),
                                                  .Listener = std::move(listener)});
    server::Request arrived{"GET", link->Path, {request.Headers.begin(), request.Headers.end()}, {}};
    const Trouble trouble = TroubleOf(arrived);
    // Kept beside the HTTP requests, so Requests finds an opening under GET.
    Exchange& exchange = _exchanges.emplace_back(Exchange{arrived});
    if (trouble.Disconnected) {
        link->Ending = "The hub cannot be reached: Could not connect to server";
    } else if (trouble.Status != 0) {
        link->Ending = Format("The hub refused the connection: {} Forced", trouble.Status);
        exchange.Status = trouble.Status;
    } else {
        // OpenHub is handed the peer, so it is made first. After a refusal Open stays false, and
        // the server is not told of a close.
        link->Peer = std::make_shared<HubServerEnd>(*this, *link);
        const Handling handling(*this);
        if (const std::optional<server::Answer> refusal = Server().OpenHub(arrived, link->Peer)) {
            link->Ending = Format("The hub refused the connection: {} {}", refusal->Status, refusal->Body);
            exchange.Status = refusal->Status;
        } else {
            link->Open = true;
            exchange.Status = 101;
        }
    }
    _hubLinks.push_back(link);
    return std::make_unique<HubClientEnd>(*this, link);
}

// Moves the scripted world on, then gives each connection the messages that are due and, after
// them, its ending. Listeners are called from inside, so game code runs during the walk.
void TestServer::PumpHub() {
    // The other players act on the server's clock, as the real server's listener has them do every second.
    if (_server && _server->Current().Now != _advancedAt) {
        // Remembered so that several pumps at one moment advance the world once. A server that has
        // not been started is not started for this.
        _advancedAt = _server->Current().Now;
        _server->Advance();
    }
    // What the game does on hearing may open connections, or end them.
    const std::vector<std::shared_ptr<HubLink>> links = _hubLinks;
    for (const std::shared_ptr<HubLink>& link : links) {
        // Cuts the connection but leaves the queue, so messages already sent are still delivered
        // when due, before the loss is reported.
        if (link->Open && !link->Ending && TroubleOf({.Path = link->Path}).Disconnected)
            link->Ending = "The hub connection was lost: Connection reset by peer";
        // Only the front is looked at, which keeps the order of sending: a message due in 1 second
        // waits behind one due in 3.
        while (!link->Ended && !link->ToGame.empty() && link->ToGame.front().first <= _deviceClock->Monotonic()) {
            std::string message = std::move(link->ToGame.front().second);
            // Off the queue before the listener hears it, as the listener may close the socket and
            // so empty the queue.
            link->ToGame.pop_front();
            // Split from a copy, because the listener gets the message as it was sent.
            std::string records = message;
            for (const std::string& record : HubProtocol::TakeRecords(records)) {
                // Pushes are noted when they arrive, not when they are sent. A record that does
                // not parse counts as no push but still reaches the listener.
                const Json push = Json::TryParse(record).value_or(Json());
                if (HubProtocol::TypeOf(push) == HubProtocol::MessageType::Invocation)
                    _hubPushes.push_back(Json::Object(
                        {{"user", link->UserId}, {"target", push["target"]}, {"arguments", push["arguments"]}}));
            }
            link->Listener->Received(std::move(message));
        }
        // Looked at after the loop, so a close made while receiving takes effect in this same
        // pump. A message that is still delayed holds the ending back.
        if (!link->Ended && link->Ending && link->ToGame.empty())
            EndHubLink(*link, *link->Ending);
    }
    std::erase_if(_hubLinks, [](const auto& link) { return link->Ended; });
}

void TestServer::EndHubLink(HubLink& link, std::string error) {
    // Set before the listener is called, so that a Close from inside its Closed finds the link
    // ended and does nothing.
    link.Ended = true;
    if (link.Open)
        Server().HubClosed(*link.Peer);
    // Taken out of the link first, so the link no longer keeps the listener alive.
    if (const auto listener = std::exchange(link.Listener, nullptr))
        listener->Closed(std::move(error));
}

// Notes a call that the game makes and says whether the server shall hear it. Records other than
// invocations pass unnoted; a scripted call is answered here and goes no further.
bool TestServer::Overhear(HubLink& link, const std::string& record) {
    const Json message = Json::TryParse(record).value_or(Json());
    if (HubProtocol::TypeOf(message) != HubProtocol::MessageType::Invocation)
        return true;
    _hubCalls.push_back(
        Json::Object({{"user", link.UserId}, {"target", message["target"]}, {"arguments", message["arguments"]}}));
    const auto scripted = _scriptedHubCalls.find(message["target"].TryString());
    if (scripted == _scriptedHubCalls.end())
        return true;
    // A call without an id awaits no completion and gets none. The reply takes the peer's Send, so
    // delays apply to it too.
    if (const std::string id = message["invocationId"].TryString(); !id.empty())
        link.Peer->Send(HubProtocol::Completion(id, HubProtocol::WireKeys(scripted->second)));
    return false;
}

std::vector<Json> TestServer::HubCalls(std::string_view method) const {
    return OfTarget(_hubCalls, method);
}

std::vector<Json> TestServer::HubPushes(std::string_view method) const {
    return OfTarget(_hubPushes, method);
}

void TestServer::ScriptHubCall(std::string method, Json envelope) {
    // Stays in force for later calls of this method until Recover; a second script for it replaces
    // the first.
    _scriptedHubCalls[std::move(method)] = std::move(envelope);
}

int TestServer::OpenHubConnections() const {
    // A connection whose ending is decided but not yet pumped still counts as open.
    return static_cast<int>(
        std::ranges::count_if(_hubLinks, [](const auto& link) { return link->Open && !link->Ended; }));
}

// Merges the troubles whose path occurs anywhere in the request's path; an empty one fits every
// request. The longest delay wins, so 1 and 3 seconds give 3, not 4. The last spoiling and the
// last status win.
TestServer::Trouble TestServer::TroubleOf(const server::Request& request) const {
    Trouble sum;
    for (const Trouble& trouble : _troubles) {
        if (request.Path.find(trouble.Path) == std::string::npos)
            continue;
        sum.DelaySeconds = std::max(sum.DelaySeconds, trouble.DelaySeconds);
        sum.Disconnected |= trouble.Disconnected;
        if (trouble.Spoiled)
            sum.Spoiled = trouble.Spoiled;
        if (trouble.Status != 0) {
            sum.Status = trouble.Status;
            // Goes with its status: a forced 500 after BeginMaintenance also takes away the time
            // of return.
            sum.BackAt = trouble.BackAt;
        }
    }
    return sum;
}

// Notes the request, lets the server answer it and turns the answer into the game's form. With a
// broken connection the request is noted, but the server never handles it.
HttpResponse TestServer::Exchanged(server::Request request, const Trouble& trouble) {
    Exchange& exchange = _exchanges.emplace_back(Exchange{std::move(request)});
    if (trouble.Disconnected)
        return HttpResponse::Failure("Could not connect to server");

    const Handling handling(*this);
    server::Answer answer =
        trouble.Status != 0 ? Server().Reject(trouble.Status, "Forced") : Server().Handle(exchange.Request);
    exchange.Status = answer.Status;
    // Before the next batch can trim them away.
    if (exchange.Request.Path.find("/telemetry") != std::string::npos)
        CollectTelemetry();
    HttpResponse response{.Status = answer.Status, .Body = std::move(answer.Body)};
    for (const auto& [name, value] : answer.Headers)
        response.Headers.Set(name, value);
    // Sent as a Unix timestamp, and only while the trouble in force has a time of return.
    if (trouble.BackAt)
        response.Headers.Set("X-Spinner-RestoringServiceAt", std::to_string(trouble.BackAt->ToUnixTimestamp()));
    return response;
}

void TestServer::MoveClock(TimeSpan span) {
    // Shifts the server's wall time alone. Answers and hub messages under way are timed by the
    // device and keep their moment.
    _clock->Origin += span;
}

DateTime TestServer::Now() const {
    return _clock->UtcNow();
}

void TestServer::Delay(double seconds, std::string path) {
    // Added to the troubles already there, all of which last until Recover.
    _troubles.push_back({.Path = std::move(path), .DelaySeconds = seconds});
}

void TestServer::DropAnswers(std::string path) {
    // For HTTP an endless delay becomes a timeout at the request's own limit; a hub message is
    // dropped when it is sent.
    Delay(std::numeric_limits<double>::infinity(), std::move(path));
}

void TestServer::Disconnect(std::string path) {
    // Strikes new requests and openings at once, and open hub connections at the next pump.
    _troubles.push_back({.Path = std::move(path), .Disconnected = true});
}

void TestServer::Force(int status, std::string path) {
    // Refuses requests and new hub connections. Connections that are already open go on.
    _troubles.push_back({.Path = std::move(path), .Status = status});
}

void TestServer::Spoil(Damage damage, std::string path) {
    // Touches HTTP answers alone; hub messages arrive as they were sent.
    _troubles.push_back({.Path = std::move(path), .Spoiled = damage});
}

void TestServer::BeginMaintenance(TimeSpan announced) {
    // The time of return is fixed now on the server's clock, and reaching it ends nothing: the 503
    // lasts until Recover.
    _troubles.push_back({.Path = "/api/", .Status = 503, .BackAt = Now() + announced});
}

void TestServer::Recover() {
    // Works for what comes next. Answers already given a due time, and hub endings already
    // decided, stay as they are.
    _troubles.clear();
    _scriptedHubCalls.clear();
}

void TestServer::DemandVersion(std::string version) {
    Handout("Service").Set("MinVersion", std::move(version));
}

// Gives the server's live data for editing and marks the name, so that KeepEdits carries the edits
// to the next server. The reference belongs to the current server and must not be used after that
// one is dropped.
Json& TestServer::Handout(const std::string& name) {
    Json& file = Backend().Data.Edit(name);
    // Taken when the server goes, as the caller edits it after this.
    _editedHandouts.try_emplace(name, file);
    return file;
}

void TestServer::SetGroups(const std::vector<std::string>& groups) {
    Json& experiments = Handout("Service").Set("Experiments", Json::Array());
    // Each group becomes an object of its own, so "a" and "b" give [{"a": 1}, {"b": 1}].
    for (const std::string& group : groups)
        experiments.Add(Json::Object({{group, 1}}));
    _groups = groups;
    StoreGroups(Backend());
    // One in memory is gone with its players once it closes: the file that opens next may hold some.
    _groupsPending = _databaseFile.empty();
}

// Overwrites the groups of all stored players. `_groups` must be set, as it is read without a
// check.
void TestServer::StoreGroups(server::Backend& backend) {
    Json names = Json::Array();
    for (const std::string& group : *_groups)
        names.Add(group);
    backend.Store.Query("UPDATE players SET ab_groups = ?", {names});
}

void TestServer::KeepEdits() {
    if (!_server)
        return;
    // Must run while the old server still lives, as its data goes with it. Without a server the
    // copies from last time are kept.
    for (auto& [name, file] : _editedHandouts)
        file = _server->Current().Data.Edit(name);
}

void TestServer::EditCurrency(int type, int64_t amount) {
    server::DataEdits::AddCurrency(Backend(), FirstUserId(), type, amount);
    // Passes the edit's delay on the device's clock, which the server's follows. No frames run
    // meanwhile, so the game notices at its next step.
    _deviceClock->Advance(TimeSpan::FromSeconds(server::DataEdits::DelaySeconds));
}

void TestServer::AddReturningReward(int type, int64_t amount) {
    server::DataEdits::AddReturningReward(Backend(), FirstUserId(), type, amount);
    _deviceClock->Advance(TimeSpan::FromSeconds(server::DataEdits::DelaySeconds));
}

Json TestServer::StoredProfile() {
    return server::Players::Profile(Backend(), {FirstUserId()});
}

void TestServer::JoinTeam(const std::string& name) {
    Change([&](server::Backend& backend) {
        server::World::Ensure(backend);
        // Looked up by name, and an unknown one fails here rather than joining the player to
        // nothing.
        const Json team = backend.Store.QueryOne("SELECT team_id FROM teams WHERE name = ?", {name});
        if (team.IsNull())
            Fail("the world has no team {}", name);
        server::World::Join(backend, team["team_id"].TryLong(), FirstUserId());
    });
}

void TestServer::MateSays(const std::string& text) {
    Change([&](server::Backend& backend) {
        const std::string me = FirstUserId();
        const std::vector<std::string> mates =
            server::World::ScriptedMembers(backend, server::World::TeamOf(backend, me), me);
        if (mates.empty())
            Fail("the first player has no scripted mate");
        // The first mate speaks, and the same one serves RenameMate and MateWrites while the list
        // keeps its order.
        server::Peers::Make(backend, mates.front(), "Chat", Json::Object({{"Text", text}}));
    });
}

void TestServer::RenameMate(const std::string& name) {
    Change([&](server::Backend& backend) {
        const std::string me = FirstUserId();
        const std::vector<std::string> mates =
            server::World::ScriptedMembers(backend, server::World::TeamOf(backend, me), me);
        if (mates.empty())
            Fail("the first player has no scripted mate");
        backend.Store.Query("UPDATE people SET name = ? WHERE user_id = ?", {name, mates.front()});
    });
}

void TestServer::MateWrites(const std::string& text) {
    Change([&](server::Backend& backend) {
        const std::string me = FirstUserId();
        const std::vector<std::string> mates =
            server::World::ScriptedMembers(backend, server::World::TeamOf(backend, me), me);
        if (mates.empty())
            Fail("the first player has no scripted mate");
        server::Peers::Make(backend, mates.front(), "Write", Json::Object({{"For", me}, {"Text", text}}));
    });
}

void TestServer::MateGivesSupply(int supplyId) {
    Change([&](server::Backend& backend) {
        const std::string me = FirstUserId();
        const std::vector<std::string> mates =
            server::World::ScriptedMembers(backend, server::World::TeamOf(backend, me), me);
        if (mates.empty())
            Fail("the first player has no scripted mate");
        // Takes the last mate, so with two or more in the team the gift comes from someone other
        // than the one who chats.
        server::Peers::Make(backend, mates.back(), "Write", Json::Object({{"For", me}, {"Supply", supplyId}}));
    });
}

void TestServer::PeerRule(const std::string& move, const std::string& key, Json value) {
    // Both pointers lead into the World handout, so the rule is changed in place. A move without a
    // rule fails instead of gaining a new one.
    Json* peers = Handout("World").Find("Peers");
    Json* rule = peers ? peers->Find(move) : nullptr;
    if (!rule)
        Fail("the world has no rule for {}", move);
    rule->Set(key, std::move(value));
}

void TestServer::OrderPeer(std::string event, std::string move, int seconds, std::string peer) {
    Change([&](server::Backend& backend) {
        server::Peers::Command(backend, {std::move(event), std::move(move), seconds, std::move(peer)});
    });
}

void TestServer::RefuseNext(const std::string& method, int64_t code) {
    Change([&](server::Backend& backend) { server::Peers::Refuse(backend, method, code); });
}

std::string TestServer::Newcomer(const std::string& name, const std::string& userId) {
    std::string id;
    Change([&](server::Backend& backend) {
        server::World::Ensure(backend);
        // An empty id leaves the choice to the world. The result is carried out through the
        // captured `id`, as Change itself returns nothing here.
        id = userId.empty() ? server::World::Newcomer(backend, name) : server::World::Newcomer(backend, name, userId);
    });
    return id;
}

std::string TestServer::UserIdOf(const std::string& name) {
    // The newest of that name, as the name may be taken already.
    const Json row =
        Backend().Store.QueryOne("SELECT user_id FROM people WHERE name = ? ORDER BY rowid DESC LIMIT 1", {name});
    if (row.IsNull())
        Fail("the world has nobody called {}", name);
    return row["user_id"].TryString();
}

// Gives a network account a player of its own by copying the oldest player's profile, so there
// must already be one. The copy gets a new user id, the account's id and the given coins, and
// keeps the rest.
std::string TestServer::KnownAccount(const std::string& firstName, int64_t coins) {
    const Json network =
        Backend().Store.QueryOne("SELECT fb_id FROM network_accounts WHERE first_name = ?", {firstName});
    if (network.IsNull())
        Fail("the network has no account {}", firstName);
    std::string userId;
    Change([&](server::Backend& backend) {
        const Json mine = backend.Store.QueryOne("SELECT profile FROM players ORDER BY created_at LIMIT 1");
        Json profile = Json::Parse(mine["profile"].TryString());
        userId = server::UserIds::Next(backend, backend.Dice);
        Json user = profile["UserData"];
        user.Set("UserId", userId);
        user.Set("FbId", network["fb_id"].TryString());
        profile.Set("UserData", user);
        // Taken out, changed and put back, so the other currencies stay as they were.
        Json wallet = profile["Currencies"];
        wallet.Set("Coins", coins);
        profile.Set("Currencies", wallet);
        backend.Store.Query(R"(
            INSERT INTO players (user_id, device_id, ab_groups, created_at, profile) VALUES (?, ?, '[]', ?, ?))",
                            {userId, "device-of-" + userId, backend.Now, profile.ToText()});
        // Ties the account to the new player, in the same change that inserts it.
        backend.Store.Query("INSERT INTO network_links (fb_id, user_id, linked_at) VALUES (?, ?, ?)",
                            {network["fb_id"], userId, backend.Now});
    });
    return userId;
}

void TestServer::NameFirstPerson(const std::string& name) {
    Change([&](server::Backend& backend) {
        server::World::Ensure(backend);
        // Picks the lowest user id, which need not be the person added first.
        backend.Store.Query("UPDATE people SET name = ? WHERE user_id = (SELECT min(user_id) FROM people)", {name});
    });
}

void TestServer::AskFirstPlayer(const std::string& userId) {
    Change([&](server::Backend& backend) {
        // The link points from the given user to the first player. Asking twice is harmless, as a
        // link that exists is ignored.
        backend.Store.Query("INSERT OR IGNORE INTO friend_links (from_id, to_id, since) VALUES (?, ?, ?)",
                            {userId, FirstUserId(), backend.Now});
    });
}

void TestServer::Change(const std::function<void(server::Backend&)>& change) {
    Server().Change(change);
}

// Goes straight to the server: troubles do not apply, and Requests will not list it. Its time
// still counts as handling.
server::Answer TestServer::HandleFrom(std::string address, server::Request request) {
    request.Address = std::move(address);
    const Handling handling(*this);
    return Server().Handle(request);
}

std::vector<server::Request> TestServer::Requests(std::string_view method, std::string_view path) const {
    std::vector<server::Request> requests;
    for (const Exchange& exchange : _exchanges) {
        // The method must match exactly, while any part of the path is enough.
        if (exchange.Request.Method == method && exchange.Request.Path.find(path) != std::string::npos)
            requests.push_back(exchange.Request);
    }
    return requests;
}

std::vector<Json> TestServer::Telemetry(std::string_view key) {
    // Fetches what has been stored since the last look, so the list is complete up to this call.
    // An empty key returns all events.
    CollectTelemetry();
    std::vector<Json> events;
    for (const Json& event : _heardTelemetry) {
        if (key.empty() || event["Key"].TryString() == key)
            events.push_back(event);
    }
    return events;
}

void TestServer::ForgetTelemetry() {
    // Collected before the list is emptied; otherwise events stored but not yet heard would turn
    // up later as new.
    CollectTelemetry();
    std::vector<Json>().swap(_heardTelemetry);
}

void TestServer::CollectTelemetry() {
    // A database opened anew numbers its rows from the start again.
    const int64_t last =
        Backend().Store.QueryOne("SELECT COALESCE(MAX(id), 0) AS last FROM telemetry")["last"].TryLong();
    // With 40 heard and a highest row of 3, the database must be another one, so reading starts at
    // its first row.
    if (last < _heardUpTo)
        _heardUpTo = 0;
    for (const Json& row :
         Backend().Store.Query("SELECT id, event FROM telemetry WHERE id > ? ORDER BY id", {_heardUpTo})) {
        _heardTelemetry.push_back(Json::Parse(row["event"].TryString()));
        // Rows come in order of id, so this ends at the highest one read and the next call starts
        // behind it.
        _heardUpTo = row["id"].TryLong();
    }
}

server::Backend& TestServer::Backend() {
    // Starts the server if there is none. The reference is good until the server is dropped.
    return Server().Current();
}

// Drops the running server, and the next use opens the file. Players held in memory until then are
// lost.
void TestServer::KeepDatabaseIn(std::string file) {
    KeepEdits();
    _server.reset();
    _databaseFile = std::move(file);
}

void TestServer::CloseDatabase() {
    KeepEdits();
    // The file's name is kept, so the next use opens it again. A database in memory is gone.
    _server.reset();
}

// Ends the hub connections as a stopped server would and drops it; the next use starts one on the
// same file. The game hears of the loss at the next pump.
void TestServer::Restart() {
    if (_databaseFile.empty())
        Fail("the server keeps its database in memory, and would start with nothing");
    for (const std::shared_ptr<HubLink>& link : _hubLinks) {
        if (link->Ended)
            continue;
        // The stopped server hears of its connections no more, and what it had not yet sent is lost.
        if (link->Open && _server)
            _server->HubClosed(*link->Peer);
        // Keeps EndHubLink from reporting this peer's close to the next server, which never met
        // it.
        link->Open = false;
        link->ToGame.clear();
        if (!link->Ending)
            link->Ending = "The hub connection was lost: Connection reset by peer";
    }
    KeepEdits();
    _server.reset();
}

namespace {
constexpr int PiggyBankEventType = 21;
}

server::GameServer& TestServer::Server() {
    if (!_server) {
        // Stored before the rules below are set, as PeerRule comes back here through Handout and
        // Backend and must find a server, or it would start another without end.
        _server = std::make_unique<server::GameServer>(
            _databaseFile.empty() ? server::Database::InMemory : _databaseFile, *_clock, 1);
        // Newcomers to the world would ask the player to be friends at random; a test that wants them says so.
        PeerRule("Newcomer", "Invites", 0);
        // Nor would scripted friends send gifts, or answer one with another.
        PeerRule("Gift", "Chance", 0);
        PeerRule("Claim", "Return", 0);
        // Nor would the world's piggy bank greet every test with its first popup; a test that wants it sends it.
        Json& events = _server->Current().Data.Edit("SpecialEvents");
        // Filled aside and moved in after the loop, which is still reading the old list.
        Json kept = Json::Array();
        for (const Json& event : events.Items())
            if (event["Type"].TryInt(0) != PiggyBankEventType)
                kept.Add(event);
        events = std::move(kept);
        for (const auto& [name, file] : _editedHandouts)
            _server->Current().Data.Edit(name) = file;
        // Groups set while the database was in memory are written once to the players of the first
        // file opened after that.
        if (_groups && _groupsPending && !_databaseFile.empty()) {
            _server->Change([this](server::Backend& backend) { StoreGroups(backend); });
            _groupsPending = false;
        }
    }
    return *_server;
}

std::string TestServer::FirstUserId() {
    // The first by order of insertion, so accounts added later by KnownAccount do not take this
    // place.
    const Json row = Backend().Store.QueryOne("SELECT user_id FROM players ORDER BY rowid LIMIT 1");
    if (row.IsNull())
        Fail("the server has no player yet");
    return row["user_id"].TryString();
}
