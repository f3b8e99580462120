#include "tests/support/TestServer.h"

#include "engine/base/Format.h"
#include "server/GameServer.h"
#include "server/Players.h"
#include "server/features/DataEdits.h"
#include "server/world/Peers.h"
#include "server/world/World.h"

#include <functional>
#include <limits>

namespace {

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
    std::shared_ptr<const IClock> _clock;
    TimeSpan _due;
    HttpResponse _response;
};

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
    if (damage == Truncated)
        return body.empty() ? "{\"" : body.substr(0, body.size() / 2);
    if (damage == WrongShape)
        return R"([1, "two", {"three": 3}])";
    if (damage == Oversized)
        return body + std::string(largest + 1 - std::min(body.size(), largest), ' ');

    const auto json = Json::TryParse(body);
    if (!json || !json->IsObject())
        return R"({"Result": [1, 2], "Success": "yes", "Status": {}})";
    if (damage == WrongTypes) {
        Json changed = Json::Object();
        for (const JsonMember& member : json->Members())
            changed.Set(member.Key, Retyped(member.Value));
        return changed.ToText();
    }
    return WithLeaves(*json, damage == WrongLeaves ? Retyped : Huge).ToText();
}

std::string PathOfUrl(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t start = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return start == std::string::npos ? "/" : url.substr(start);
}

} // namespace

class TestServer::Clock final : public IClock {
public:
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

TestServer::~TestServer() = default;

std::unique_ptr<IHttpTransfer> TestServer::Start(HttpRequest request) {
    server::Request arrived{
        request.Method, PathOfUrl(request.Url), {request.Headers.begin(), request.Headers.end()}, request.Body};
    const Trouble trouble = TroubleOf(arrived);
    HttpResponse response = Exchanged(std::move(arrived), trouble);
    if (trouble.Spoiled)
        response.Body = Damaged(std::move(response.Body), *trouble.Spoiled, request.MaxAnswerBytes);
    if (response.Body.size() > request.MaxAnswerBytes)
        response = HttpResponse::Failure("The answer is too large");
    if (trouble.DelaySeconds > request.TimeLimitSeconds)
        response = HttpResponse::Failure("Timeout was reached");
    return std::make_unique<PendingAnswer>(_deviceClock, std::min(trouble.DelaySeconds, request.TimeLimitSeconds),
                                           std::move(response));
}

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
            sum.BackAt = trouble.BackAt;
        }
    }
    return sum;
}

HttpResponse TestServer::Exchanged(server::Request request, const Trouble& trouble) {
    Exchange& exchange = _exchanges.emplace_back(Exchange{std::move(request)});
    if (trouble.Disconnected)
        return HttpResponse::Failure("Could not connect to server");

    server::Answer answer =
        trouble.Status != 0 ? Server().Reject(trouble.Status, "Forced") : Server().Handle(exchange.Request);
    exchange.Status = answer.Status;
    HttpResponse response{.Status = answer.Status, .Body = std::move(answer.Body)};
    for (const auto& [name, value] : answer.Headers)
        response.Headers.Set(name, value);
    if (trouble.BackAt)
        response.Headers.Set("X-Spinner-RestoringServiceAt", std::to_string(trouble.BackAt->ToUnixTimestamp()));
    return response;
}

void TestServer::MoveClock(TimeSpan span) {
    _clock->Origin += span;
}

DateTime TestServer::Now() const {
    return _clock->UtcNow();
}

void TestServer::Delay(double seconds, std::string path) {
    _troubles.push_back({.Path = std::move(path), .DelaySeconds = seconds});
}

void TestServer::DropAnswers(std::string path) {
    Delay(std::numeric_limits<double>::infinity(), std::move(path));
}

void TestServer::Disconnect(std::string path) {
    _troubles.push_back({.Path = std::move(path), .Disconnected = true});
}

void TestServer::Force(int status, std::string path) {
    _troubles.push_back({.Path = std::move(path), .Status = status});
}

void TestServer::Spoil(Damage damage, std::string path) {
    _troubles.push_back({.Path = std::move(path), .Spoiled = damage});
}

void TestServer::BeginMaintenance(TimeSpan announced) {
    _troubles.push_back({.Path = "/api/", .Status = 503, .BackAt = Now() + announced});
}

void TestServer::Recover() {
    _troubles.clear();
}

void TestServer::DemandVersion(std::string version) {
    Handout("Service").Set("MinVersion", std::move(version));
}

Json& TestServer::Handout(const std::string& name) {
    return Backend().Data.Edit(name);
}

void TestServer::SetGroups(const std::vector<std::string>& groups) {
    Json names = Json::Array();
    Json& experiments = Handout("Service").Set("Experiments", Json::Array());
    for (const std::string& group : groups) {
        names.Add(group);
        experiments.Add(Json::Object({{group, 1}}));
    }
    Backend().Store.Query("UPDATE players SET ab_groups = ?", {names});
}

void TestServer::EditCurrency(int type, int64_t amount) {
    server::DataEdits::AddCurrency(Backend(), FirstUserId(), type, amount);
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
        server::Peers::Make(backend, mates.front(), "Chat", Json::Object({{"Text", text}}));
    });
}

void TestServer::PeerRule(const std::string& move, const std::string& key, Json value) {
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

void TestServer::NameFirstPerson(const std::string& name) {
    Change([&](server::Backend& backend) {
        server::World::Ensure(backend);
        backend.Store.Query("UPDATE people SET name = ? WHERE user_id = (SELECT min(user_id) FROM people)", {name});
    });
}

void TestServer::AskFirstPlayer(const std::string& userId) {
    Change([&](server::Backend& backend) {
        backend.Store.Query("INSERT OR IGNORE INTO friend_links (from_id, to_id, since) VALUES (?, ?, ?)",
                            {userId, FirstUserId(), backend.Now});
    });
}

void TestServer::Change(const std::function<void(server::Backend&)>& change) {
    Server().Change(change);
}

std::vector<server::Request> TestServer::Requests(std::string_view method, std::string_view path) const {
    std::vector<server::Request> requests;
    for (const Exchange& exchange : _exchanges) {
        if (exchange.Request.Method == method && exchange.Request.Path.find(path) != std::string::npos)
            requests.push_back(exchange.Request);
    }
    return requests;
}

std::vector<Json> TestServer::Telemetry(std::string_view key) {
    std::vector<Json> events;
    for (const Json& row : Backend().Store.Query(
             "SELECT event FROM telemetry WHERE ?1 IN ('', json_extract(event, '$.Key')) ORDER BY id", {key}))
        events.push_back(Json::Parse(row["event"].TryString()));
    return events;
}

server::Backend& TestServer::Backend() {
    return Server().Current();
}

server::GameServer& TestServer::Server() {
    if (!_server) {
        _server = std::make_unique<server::GameServer>(server::Database::InMemory, *_clock, 1);
        // Newcomers to the world would ask the player to be friends at random; a test that wants them says so.
        PeerRule("Newcomer", "Invites", 0);
    }
    return *_server;
}

std::string TestServer::FirstUserId() {
    const Json row = Backend().Store.QueryOne("SELECT user_id FROM players ORDER BY rowid LIMIT 1");
    if (row.IsNull())
        Fail("the server has no player yet");
    return row["user_id"].TryString();
}
