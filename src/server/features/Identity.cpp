#include "server/features/Identity.h"

#include "engine/base/Format.h"
#include "engine/base/UrlCoding.h"
#include "server/Feature.h"
#include "server/Limits.h"
#include "server/Secrets.h"
#include "server/Users.h"
#include "server/world/World.h"

// The desktop's social network on loopback. Its accounts are those of "Network.json", each a friend there of some of
// the world's scripted people, who have accounts of their own, and those made new at a login. A login gives a token,
// of which only the fingerprint is kept; the network's answers follow the shapes of a graph service (`/graph/v9.0/me`,
// `/me/friends`, `/<id>/picture`), and its pictures, like the players' uploaded ones on the content host
// (`/userpics/<id>.jpg`), are drawn from the game's own avatar art, which the packer puts into remote/userpics/.
//
// The game's endpoints around it: the friend list upload, the report of invites, the account of a network id, the
// move of a device to the account that a login picked, the short links and the acceptance of an invite link.

namespace server {
namespace {

constexpr std::string_view GraphRoot = "/graph/v9.0/";
constexpr std::string_view AppTokenPrefix = "app";
/// A network or picture id that goes into a path: digits, letters, '-' and '_'.
constexpr size_t MaxIdLength = 64;
constexpr int64_t MaxRecipients = 50;

bool IsSafeId(std::string_view id) {
    return !id.empty() && id.size() <= MaxIdLength &&
           id.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_") ==
               std::string_view::npos;
}

/// Counts one more of what the caller does, or refuses it with 429 once their window is used up.
void Pace(Backend& backend, std::string_view what, const std::string& caller, int64_t count, int64_t seconds) {
    if (!backend.Pace.Take(what, caller, backend.Now, count, seconds))
        throw Refusal(429, Format("Too many {}: wait a while", what));
}

/// An account made at a login that goes, with its friendships, logins, secret and posts.
void DropAccount(Backend& backend, const std::string& id) {
    for (const char* sql :
         {"DELETE FROM network_friends WHERE a = ?1 OR b = ?1", "DELETE FROM network_tokens WHERE fb_id = ?1",
          "DELETE FROM network_secrets WHERE fb_id = ?1", "DELETE FROM network_posts WHERE fb_id = ?1",
          "DELETE FROM network_accounts WHERE fb_id = ?1"})
        backend.Store.Query(sql, {id});
}

/// The player who has linked the network id, by a login of it on their own device; empty when none.
std::string LinkedPlayer(Backend& backend, const std::string& fbId) {
    return backend.Store.QueryOne("SELECT user_id FROM network_links WHERE fb_id = ?", {fbId})["user_id"].TryString();
}

/// An account made at a login needs room among `Limits::MadeAccounts`: the oldest that no player has linked goes. When
/// every one is linked, none is made, and the login is refused.
void MakeRoomForAnAccount(Backend& backend) {
    const int64_t made =
        backend.Store.QueryOne("SELECT count(*) AS n FROM network_accounts WHERE kind = 3")["n"].TryLong();
    if (std::cmp_less(made, Limits::MadeAccounts))
        return;
    const Json oldest = backend.Store.QueryOne(R"(
        SELECT fb_id FROM network_accounts a WHERE kind = 3 AND NOT EXISTS (
            SELECT 1 FROM network_links l WHERE l.fb_id = a.fb_id)
        ORDER BY CAST(fb_id AS INTEGER) LIMIT 1)");
    if (oldest.IsNull())
        throw Refusal(507, Format("The network holds {} accounts made at a login, each linked to a player, and makes "
                                  "no more",
                                  Limits::MadeAccounts));
    DropAccount(backend, oldest["fb_id"].TryString());
}

Json Network(Backend& backend) {
    return backend.Data.Get("Network");
}

/// Past the last id handed out, which is kept, so that an account that goes leaves its id to nobody.
std::string NextNetworkId(Backend& backend) {
    const int64_t highest =
        backend.Store.QueryOne("SELECT max(CAST(fb_id AS INTEGER)) AS n FROM network_accounts")["n"].TryLong();
    const int64_t last = backend.Store.QueryOne("SELECT last FROM network_numbers")["last"].TryLong();
    const int64_t next = std::max({highest + 1, last + 1, Network(backend)["FirstId"].TryLong(100004200000001)});
    backend.Store.Query("UPDATE network_numbers SET last = ?", {next});
    return std::to_string(next);
}

std::string AddAccount(Backend& backend, const std::string& first, const std::string& last, const std::string& email,
                       const Json& userId, int kind) {
    const std::string id = NextNetworkId(backend);
    backend.Store.Query(R"(
        INSERT INTO network_accounts (fb_id, first_name, last_name, email, user_id, kind, created_at)
        VALUES (?, ?, ?, ?, ?, ?, ?))",
                        {id, first, last, email, userId, kind, backend.Now});
    return id;
}

void Befriend(Backend& backend, const std::string& a, const std::string& b) {
    if (a == b)
        return;
    backend.Store.Query("INSERT OR IGNORE INTO network_friends (a, b) VALUES (?1, ?2), (?2, ?1)", {a, b});
}

// What an account is.
enum Kind : int { Listed = 1, Person = 2, MadeAtLogin = 3 };

/// The accounts of "Network.json", once the world is there. Each is a friend of the listed accounts, and of a few of
/// the world's people, taken in the order of their ids.
void EnsureNetwork(Backend& backend) {
    if (!backend.Store.QueryOne("SELECT 1 FROM network_accounts LIMIT 1").IsNull())
        return;
    World::Ensure(backend);
    const Json network = Network(backend);
    std::map<std::string, std::string> ids;
    for (const Json& account : network["Accounts"].Items()) {
        const std::string& first = account["FirstName"].TryString();
        ids[first] =
            AddAccount(backend, first, account["LastName"].TryString(), account["Email"].TryString(), {}, Listed);
    }
    int64_t offset = 0;
    for (const Json& account : network["Accounts"].Items()) {
        const std::string& me = ids[account["FirstName"].TryString()];
        for (const Json& name : account["Friends"].Items())
            if (const auto other = ids.find(name.TryString()); other != ids.end())
                Befriend(backend, me, other->second);
        const int64_t count = account["People"].TryLong();
        for (const Json& person : backend.Store.Query(
                 "SELECT user_id, name FROM people ORDER BY user_id LIMIT ? OFFSET ?", {count, offset})) {
            const Json known =
                backend.Store.QueryOne("SELECT fb_id FROM network_accounts WHERE user_id = ?", {person["user_id"]});
            const std::string friendId =
                known.IsNull() ? AddAccount(backend, person["name"].TryString(), "", "", person["user_id"], Person)
                               : known["fb_id"].TryString();
            Befriend(backend, me, friendId);
        }
        offset += count;
    }
}

/// The token of a request: the bearer of "Authorization", else the address's "access_token".
std::string TokenOf(const Request& request) {
    if (const std::string bearer = request.Header("Authorization"); bearer.starts_with("Bearer "))
        return bearer.substr(7);
    if (std::string token = request.Header(Identity::TokenHeader); !token.empty())
        return token;
    const size_t at = request.Path.find("access_token=");
    if (at == std::string::npos)
        return {};
    const size_t end = request.Path.find('&', at);
    return UrlCoding::Decode(
        request.Path.substr(at + 13, end == std::string::npos ? std::string::npos : end - at - 13));
}

std::optional<std::string> NetworkIdOfToken(Backend& backend, const std::string& token) {
    if (token.empty() || token.size() > 128)
        return std::nullopt;
    const Json row =
        backend.Store.QueryOne("SELECT fb_id FROM network_tokens WHERE fingerprint = ?", {Secrets::Fingerprint(token)});
    if (row.IsNull())
        return std::nullopt;
    return row["fb_id"].TryString();
}

std::string RequireLogin(Backend& backend, const Request& request) {
    const std::optional<std::string> id = Identity::LoggedIn(backend, request);
    if (!id)
        throw Refusal(401, "The network login is missing or has ended");
    return *id;
}

bool IsAppToken(Backend& backend, const std::string& token) {
    const Json network = Network(backend);
    return token == Format("{}{}|{}", AppTokenPrefix, network["AppId"].TryString(), network["ClientToken"].TryString());
}

Json AccountRecord(const Json& row) {
    return Json::Object({{"FbId", row["fb_id"]}, {"FirstName", row["first_name"]}, {"LastName", row["last_name"]}});
}

/// The accounts that the login offers: the listed ones and those made at a login, in the order they were made. One that
/// a device holds the secret of is "Claimed", and opens only on that device.
Answer Accounts(Backend& backend, const Request&) {
    EnsureNetwork(backend);
    Json accounts = Json::Array();
    for (const Json& row : backend.Store.Query(R"(
            SELECT a.*, s.fb_id IS NOT NULL AS claimed FROM network_accounts a
            LEFT JOIN network_secrets s ON s.fb_id = a.fb_id WHERE a.kind <> ? ORDER BY CAST(a.fb_id AS INTEGER))",
                                               {Kind::Person})) {
        Json account = AccountRecord(row);
        account.Set("Claimed", row["claimed"].TryLong() != 0);
        accounts.Add(std::move(account));
    }
    return Answer::Of(Json::Object({{"Accounts", std::move(accounts)}}));
}

/// The device that made an account, or first logged in to one of the listed, holds its secret; only the secret's
/// fingerprint is kept.
bool HasSecret(Backend& backend, const std::string& id) {
    return !backend.Store.QueryOne("SELECT 1 FROM network_secrets WHERE fb_id = ?", {id}).IsNull();
}

/// The request holds what the account's own device holds: its secret, or a token of its login.
bool HoldsAccount(Backend& backend, const Request& request, const std::string& id, const std::string& secret) {
    if (!secret.empty() && secret.size() <= 128 &&
        !backend.Store
             .QueryOne("SELECT 1 FROM network_secrets WHERE fb_id = ? AND fingerprint = ?",
                       {id, Secrets::Fingerprint(secret)})
             .IsNull())
        return true;
    return NetworkIdOfToken(backend, TokenOf(request)) == id;
}

/// {"FbId", "Secret"} logs in to that account; {"New": true} makes one, a friend of the first listed account. An
/// account that has a secret opens only with it, or with a token of its login. The answer carries the token, and, to
/// the device that makes the account or logs in to a listed one first, its secret: nothing stores either.
Answer LogIn(Backend& backend, const Request& request) {
    EnsureNetwork(backend);
    const Json body = request.BodyObject();
    std::string id;
    if (body["New"].TryBool()) {
        Pace(backend, "new accounts", request.Address, Limits::MadeAccountsPerHour, 3600);
        MakeRoomForAnAccount(backend);
        const Json names = Network(backend)["NewNames"];
        const int64_t made =
            backend.Store
                .QueryOne("SELECT count(*) AS n FROM network_accounts WHERE kind = ?", {Kind::MadeAtLogin})["n"]
                .TryLong();
        const Json name = names.Items().empty() ? Json::Array({"New", "Player"})
                                                : names.Items()[static_cast<size_t>(made) % names.Items().size()];
        id = AddAccount(backend, name.Items()[0].TryString(), name.Items()[1].TryString(), "", {}, MadeAtLogin);
        if (const Json first = backend.Store.QueryOne(
                "SELECT fb_id FROM network_accounts WHERE kind = ? ORDER BY CAST(fb_id AS INTEGER)", {Kind::Listed});
            !first.IsNull())
            Befriend(backend, id, first["fb_id"].TryString());
    } else {
        const Json row = backend.Store.QueryOne("SELECT fb_id FROM network_accounts WHERE fb_id = ? AND kind <> ?",
                                                {body["FbId"].TryString(), Kind::Person});
        if (row.IsNull())
            throw Refusal(404, "No such account");
        id = row["fb_id"].TryString();
        if (HasSecret(backend, id) && !HoldsAccount(backend, request, id, body["Secret"].TryString()))
            throw Refusal(403, "That account is another device's");
    }
    Json answer =
        Json::Object({{"user_id", id},
                      {"granted", Json::Array({"email", "user_friends", "gaming_user_picture", "gaming_profile"})}});
    if (!HasSecret(backend, id)) {
        const std::string secret = Secrets::Make();
        backend.Store.Query("INSERT INTO network_secrets (fb_id, fingerprint) VALUES (?, ?)",
                            {id, Secrets::Fingerprint(secret)});
        answer.Set("account_secret", secret);
    }
    const std::string token = Secrets::Make();
    backend.Store.Query("INSERT INTO network_tokens (fingerprint, fb_id, issued_at) VALUES (?, ?, ?)",
                        {Secrets::Fingerprint(token), id, backend.Now});
    // The account's older logins end.
    backend.Store.Query(R"(
        DELETE FROM network_tokens WHERE fb_id = ?1 AND rowid NOT IN (
            SELECT rowid FROM network_tokens WHERE fb_id = ?1 ORDER BY issued_at DESC, rowid DESC LIMIT ?2))",
                        {id, static_cast<int64_t>(Limits::TokensPerAccount)});
    answer.Set("access_token", token);
    return Answer::Of(answer);
}

Answer LogOut(Backend& backend, const Request& request) {
    backend.Store.Query("DELETE FROM network_tokens WHERE fingerprint = ?", {Secrets::Fingerprint(TokenOf(request))});
    return Answer::Of(Json::Object({{"success", true}}));
}

Json Me(Backend& backend, const std::string& id) {
    const Json row = backend.Store.QueryOne("SELECT * FROM network_accounts WHERE fb_id = ?", {id});
    return Json::Object(
        {{"id", id}, {"first_name", row["first_name"]}, {"last_name", row["last_name"]}, {"email", row["email"]}});
}

Json FriendsOfAccount(Backend& backend, const std::string& id) {
    Json data = Json::Array();
    for (const Json& row : backend.Store.Query(R"(
            SELECT a.fb_id, a.first_name, a.last_name FROM network_friends f JOIN network_accounts a ON a.fb_id = f.b
            WHERE f.a = ? ORDER BY CAST(a.fb_id AS INTEGER))",
                                               {id})) {
        const std::string& last = row["last_name"].TryString();
        data.Add(Json::Object(
            {{"id", row["fb_id"]},
             {"first_name", row["first_name"]},
             {"name", last.empty() ? row["first_name"].TryString() : row["first_name"].TryString() + " " + last}}));
    }
    return Json::Object({{"data", std::move(data)}});
}

/// One of the pictures of remote/userpics/, always the same for an id.
Answer Picture(Backend& backend, std::string_view id) {
    const int64_t count = std::max<int64_t>(1, Network(backend)["Pictures"].TryLong(1));
    uint32_t hash = 2166136261u;
    for (const char c : id)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    std::optional<std::string> file =
        backend.Files.TryLoad(Format("remote/userpics/{}.jpg", static_cast<int64_t>(hash % count)));
    if (!file)
        throw Refusal(404, "No such picture");
    return Answer::File(std::move(*file));
}

/// "/graph/v9.0/me", "/me/friends" and "/<id>/picture".
Answer Graph(Backend& backend, const Request& request) {
    EnsureNetwork(backend);
    const std::string path = request.Path.substr(0, request.Path.find('?'));
    const std::string_view rest = std::string_view(path).substr(GraphRoot.size());
    if (rest.ends_with("/picture")) {
        const std::string_view id = rest.substr(0, rest.size() - 8);
        const std::string token = TokenOf(request);
        if (!IsAppToken(backend, token) && !NetworkIdOfToken(backend, token))
            throw Refusal(401, "The token is missing or has ended");
        if (!IsSafeId(id))
            throw Refusal(400, "That is no network id");
        return Picture(backend, id);
    }
    const std::string me = RequireLogin(backend, request);
    if (rest == "me")
        return Answer::Of(Me(backend, me));
    if (rest == "me/friends")
        return Answer::Of(FriendsOfAccount(backend, me));
    throw Refusal(404, "No such edge");
}

/// Keeps an app request or a feed post: each account's newest, and the newest in all.
int64_t Post(Backend& backend, const std::string& account, const char* kind, const Json& body) {
    Pace(backend, "posts", account, Limits::PostsPerMinute, 60);
    backend.Store.Query("INSERT INTO network_posts (fb_id, kind, body, at) VALUES (?, ?, ?, ?)",
                        {account, kind, body, backend.Now});
    const int64_t id = backend.Store.QueryOne("SELECT last_insert_rowid() AS id")["id"].TryLong();
    backend.Store.Query(R"(
        DELETE FROM network_posts WHERE fb_id = ?1 AND id <= (
            SELECT id FROM network_posts WHERE fb_id = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2))",
                        {account, static_cast<int64_t>(Limits::PostsPerAccount)});
    backend.Store.Query(
        "DELETE FROM network_posts WHERE id <= (SELECT id FROM network_posts ORDER BY id DESC LIMIT 1 OFFSET ?)",
        {static_cast<int64_t>(Limits::KeptPosts)});
    return id;
}

/// The dialog's request to some of the account's friends there; others are left out.
Answer AppRequest(Backend& backend, const Request& request) {
    const std::string me = RequireLogin(backend, request);
    const Json body = request.BodyObject();
    Json sent = Json::Array();
    for (const Json& to : body["To"].Items()) {
        if (std::cmp_greater_equal(sent.Items().size(), MaxRecipients))
            break;
        if (!backend.Store.QueryOne("SELECT 1 FROM network_friends WHERE a = ? AND b = ?", {me, to.TryString()})
                 .IsNull())
            sent.Add(to.TryString());
    }
    return Answer::Of(Json::Object({{"request", Post(backend, me, "request", body)}, {"to", std::move(sent)}}));
}

Answer FeedPost(Backend& backend, const Request& request) {
    const std::string me = RequireLogin(backend, request);
    return Answer::Of(Json::Object({{"post_id", Post(backend, me, "feed", request.BodyObject())}}));
}

/// A player's uploaded picture on the content host.
Answer UserPicture(Backend& backend, const Request& request) {
    std::string_view name = std::string_view(request.Path).substr(0, request.Path.find('?')).substr(10);
    if (!name.ends_with(".jpg") || !IsSafeId(name.substr(0, name.size() - 4)))
        throw Refusal(400, "That is no picture id");
    return Picture(backend, name.substr(0, name.size() - 4));
}

/// The game user, real or scripted, whom a network id is; empty when none. What a save names counts for nothing.
std::string UserOfNetworkId(Backend& backend, const std::string& fbId) {
    if (const Json person = backend.Store.QueryOne("SELECT user_id FROM network_accounts WHERE fb_id = ?", {fbId});
        person["user_id"].IsString())
        return person["user_id"].TryString();
    return LinkedPlayer(backend, fbId);
}

void MakeFriends(Backend& backend, const std::string& me, const std::string& other) {
    if (other.empty() || other == me)
        return;
    backend.Store.Query(
        "UPDATE friend_links SET accepted = 1 WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id = ?1)",
        {me, other});
    if (backend.Store
            .QueryOne("SELECT 1 FROM friend_links WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND "
                      "to_id = ?1)",
                      {me, other})
            .IsNull())
        backend.Store.Query("INSERT INTO friend_links (from_id, to_id, accepted, since) VALUES (?, ?, 1, ?)",
                            {me, other, backend.Now});
}

/// The player's network friends become friends in the game, those who play it. Only those that are the login's
/// friends there count: the list itself proves nothing.
Answer UploadFriends(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    const std::string me = RequireLogin(backend, request);
    const std::optional<Json> body = Json::TryParse(request.Body);
    if (!body)
        throw Refusal(400, "The body is no JSON");
    for (const Json& entry : (*body)["Friends"].Items()) {
        const std::string& fbId = entry["FbId"].TryString();
        if (backend.Store.QueryOne("SELECT 1 FROM network_friends WHERE a = ? AND b = ?", {me, fbId}).IsNull())
            continue;
        MakeFriends(backend, player.UserId, UserOfNetworkId(backend, fbId));
    }
    return Answer::Success({});
}

Answer ReportInvites(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    const std::string me = RequireLogin(backend, request);
    const Json body = request.BodyObject();
    for (const Json& invite : body["Invites"].Items())
        if (IsSafeId(invite["FbId"].TryString()))
            backend.Store.Query(R"(
                INSERT OR IGNORE INTO network_invites (user_id, fb_id, invited, reason, at) VALUES (?, ?, ?, ?, ?))",
                                {player.UserId, me, invite["FbId"].TryString(), body["Reason"].TryLong(), backend.Now});
    backend.Store.Query(R"(
        DELETE FROM network_invites WHERE user_id = ?1 AND rowid NOT IN (
            SELECT rowid FROM network_invites WHERE user_id = ?1 ORDER BY at DESC, rowid DESC LIMIT ?2))",
                        {player.UserId, static_cast<int64_t>(Limits::InvitesPerPlayer)});
    return Answer::Success({});
}

/// Moves the request's device to the player who has linked the login's network id, as the player chose that account.
/// The device's player before is set aside without a device; a login of its own network id brings it back.
Answer SwitchAccount(Backend& backend, const Request& request) {
    const std::string me = RequireLogin(backend, request);
    const std::string target = LinkedPlayer(backend, me);
    if (target.empty())
        throw Refusal(404, "No player has linked this account");
    const std::string device = request.Header("X-Spinner-MpId");
    if (device.empty())
        throw Refusal(401, "A device id is required");
    Players::MoveDevice(backend, device, target);
    return Answer::Success(Json::Object({{"UserId", target}}));
}

// Short links stand for the long links of invitations and requests, on the web host: "/l/<code>".
constexpr size_t MaxLinkLength = 1024;

Answer MakeShortLink(Backend& backend, const Request& request) {
    const Json body = request.BodyObject();
    const std::string& link = body["Link"].TryString();
    if (link.empty() || link.size() > MaxLinkLength)
        throw Refusal(400, "A link is required");
    Pace(backend, "short links", request.Address, Limits::ShortLinksPerMinute, 60);
    const std::string code = Secrets::Make().substr(0, 10);
    backend.Store.Query("INSERT INTO short_links (code, link, made_at) VALUES (?, ?, ?)", {code, link, backend.Now});
    backend.Store.Query(
        "DELETE FROM short_links WHERE rowid <= (SELECT rowid FROM short_links ORDER BY rowid DESC LIMIT 1 OFFSET ?)",
        {static_cast<int64_t>(Limits::ShortLinks)});
    return Answer::Of(Json::Object({{"ShortLink", code}}));
}

Answer OpenShortLink(Backend& backend, const Request& request) {
    const std::string code = request.Path.substr(3, request.Path.find('?') - 3);
    const Json row = backend.Store.QueryOne("SELECT link FROM short_links WHERE code = ?", {code});
    if (row.IsNull())
        throw Refusal(404, "No such link");
    return Answer::Of(Json::Object({{"Link", row["link"]}}));
}

/// The inviter's identifier is the path segment after "/s/", up to the first parameter.
std::string IdentifierOf(std::string_view link) {
    const size_t at = link.find("/s/");
    if (at == std::string_view::npos)
        return {};
    const std::string_view rest = link.substr(at + 3);
    return UrlCoding::Decode(rest.substr(0, rest.find_first_of("&?")));
}

/// A player opened an invite link. A new player, the first time, becomes a friend of the one who invited them.
Answer AcceptLink(Backend& backend, const Request& request) {
    const Player player = Players::Require(backend, request);
    const Json body = request.BodyObject();
    const bool newUser = body["NewUser"].TryBool();
    const std::string inviter = Users::Find(backend, IdentifierOf(body["Link"].TryString()));
    const bool firstTime =
        backend.Store.QueryOne("SELECT 1 FROM link_accepts WHERE user_id = ? AND counted = 1", {player.UserId})
            .IsNull();
    const bool counted = newUser && firstTime && !inviter.empty() && inviter != player.UserId;
    backend.Store.Query(R"(
        INSERT INTO link_accepts (user_id, inviter, new_user, reason, counted, at) VALUES (?, ?, ?, ?, ?, ?))",
                        {player.UserId, inviter, newUser, body["InvReason"].TryLong(), counted, backend.Now});
    // The player's newest, and the one that counted.
    backend.Store.Query(R"(
        DELETE FROM link_accepts WHERE user_id = ?1 AND counted = 0 AND id NOT IN (
            SELECT id FROM link_accepts WHERE user_id = ?1 ORDER BY id DESC LIMIT ?2))",
                        {player.UserId, static_cast<int64_t>(Limits::LinkAcceptsPerPlayer)});
    if (counted)
        MakeFriends(backend, inviter, player.UserId);
    if (inviter.empty())
        return Answer::Of(Json::Object({{"Success", false}, {"Message", "No player made that link"}, {"Code", 404}}));
    return Answer::Of(
        Json::Object({{"Success", counted}, {"Message", counted ? "" : "Not a new player"}, {"Code", 0}}));
}

Json DeepLinkOf(Backend&, const Player& player) {
    return player.UserId;
}

void ClockStep(Backend& backend) {
    EnsureNetwork(backend);
}

/// Older servers took the network id that a save names as the player's link, and could hand out an id again. Once,
/// an id of an account that one save names is linked to that player. One that several name goes to the one of them
/// that a switch set aside, which has no device to link it again; else to none, until its player's own upload with a
/// login of it. The ids handed out are counted on from the highest that an account, a secret or a login still holds.
void KeepLinksOfSaves(Backend& backend) {
    if (!backend.Store.QueryOne("SELECT 1 FROM network_numbers").IsNull())
        return;
    backend.Store.Query(R"(
        WITH named AS (
            SELECT json_extract(profile, '$.UserData.FbId') AS fb_id, user_id,
                   length(device_id) > ?1 OR substr(device_id, 1, 5) = 'left:' AS aside
            FROM players WHERE json_extract(profile, '$.UserData.FbId') IN (
                SELECT fb_id FROM network_accounts WHERE kind <> ?2))
        INSERT OR IGNORE INTO network_links (fb_id, user_id, linked_at)
        SELECT fb_id, user_id, ?3 FROM named AS n
        WHERE (SELECT count(*) FROM named AS m WHERE m.fb_id = n.fb_id) = 1
           OR (aside AND (SELECT count(*) FROM named AS m WHERE m.fb_id = n.fb_id AND m.aside) = 1))",
                        {static_cast<int64_t>(Players::MaxDeviceIdLength), Kind::Person, backend.Now});
    backend.Store.Query(R"(
        INSERT INTO network_numbers (last) SELECT coalesce(max(n), 0) FROM (
            SELECT max(CAST(fb_id AS INTEGER)) AS n FROM network_accounts
            UNION ALL SELECT max(CAST(fb_id AS INTEGER)) FROM network_secrets
            UNION ALL SELECT max(CAST(fb_id AS INTEGER)) FROM network_tokens))");
    // What an account that went left behind.
    for (const char* table : {"network_secrets", "network_tokens"})
        backend.Store.Query(
            Format("DELETE FROM {} WHERE fb_id NOT IN (SELECT fb_id FROM network_accounts)", table).c_str());
}

constexpr const char* IdentityTables = R"(
    CREATE TABLE IF NOT EXISTS network_accounts (
        fb_id TEXT PRIMARY KEY,
        first_name TEXT NOT NULL,
        last_name TEXT NOT NULL,
        email TEXT NOT NULL,
        user_id TEXT,
        kind INTEGER NOT NULL,
        created_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS network_friends (
        a TEXT NOT NULL,
        b TEXT NOT NULL,
        PRIMARY KEY (a, b));
    CREATE TABLE IF NOT EXISTS network_secrets (
        fb_id TEXT PRIMARY KEY,
        fingerprint TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS network_tokens (
        fingerprint TEXT PRIMARY KEY,
        fb_id TEXT NOT NULL,
        issued_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS network_links (
        fb_id TEXT PRIMARY KEY,
        user_id TEXT NOT NULL UNIQUE,
        linked_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS network_numbers (last INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS network_posts (
        id INTEGER PRIMARY KEY,
        fb_id TEXT NOT NULL,
        kind TEXT NOT NULL,
        body TEXT NOT NULL,
        at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS network_invites (
        user_id TEXT NOT NULL,
        fb_id TEXT NOT NULL,
        invited TEXT NOT NULL,
        reason INTEGER NOT NULL,
        at INTEGER NOT NULL,
        PRIMARY KEY (user_id, invited));
    CREATE TABLE IF NOT EXISTS short_links (
        code TEXT PRIMARY KEY,
        link TEXT NOT NULL,
        made_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS link_accepts (
        id INTEGER PRIMARY KEY,
        user_id TEXT NOT NULL,
        inviter TEXT NOT NULL,
        new_user INTEGER NOT NULL,
        reason INTEGER NOT NULL,
        counted INTEGER NOT NULL,
        at INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS network_friends_back ON network_friends (b);
    CREATE INDEX IF NOT EXISTS network_tokens_of_account ON network_tokens (fb_id);
    CREATE INDEX IF NOT EXISTS network_posts_of_account ON network_posts (fb_id, id);
    CREATE INDEX IF NOT EXISTS link_accepts_of_player ON link_accepts (user_id))";

} // namespace

std::optional<std::string> Identity::LoggedIn(Backend& backend, const Request& request) {
    return NetworkIdOfToken(backend, TokenOf(request));
}

std::optional<Player> Identity::AccountOf(Backend& backend, const Request& request) {
    const std::string fbId = request.Header("X-Spinner-FbId");
    if (LoggedIn(backend, request) != fbId)
        throw Refusal(403, "Log in to that account first");
    return Players::Find(backend, LinkedPlayer(backend, fbId));
}

void Identity::LinkUpload(Backend& backend, const Request& request, const Player& player, const Json& profile) {
    const std::string& named = profile["UserData"]["FbId"].TryString();
    if (named.empty() || LoggedIn(backend, request) != named)
        return;
    // An id that a player has linked stays theirs, whoever else logs in to it.
    if (!backend.Store.QueryOne("SELECT 1 FROM network_links WHERE fb_id = ?", {named}).IsNull())
        return;
    backend.Store.Query("DELETE FROM network_links WHERE user_id = ?", {player.UserId});
    backend.Store.Query("INSERT INTO network_links (fb_id, user_id, linked_at) VALUES (?, ?, ?)",
                        {named, player.UserId, backend.Now});
}

REGISTER_SERVER_FEATURE(.Tables = IdentityTables,
                        .Routes = {{"GET", "/api/identity/accounts/", Accounts},
                                   {"PUT", "/api/identity/login/", LogIn},
                                   {"PUT", "/api/identity/logout/", LogOut},
                                   {"PUT", "/api/identity/apprequests/", AppRequest, Limits::PostBytes},
                                   {"PUT", "/api/identity/feed/", FeedPost, Limits::PostBytes},
                                   {"GET", "/graph/v9.0/*", Graph},
                                   {"GET", "/userpics/*", UserPicture},
                                   {"PUT", "/api/friends/facebook/upload/", UploadFriends, 256 * 1024},
                                   {"PUT", "/api/friends/facebook/invite/", ReportInvites},
                                   {"PUT", "/api/identity/switch/", SwitchAccount},
                                   {"PUT", "/api/links/short/", MakeShortLink},
                                   {"GET", "/l/*", OpenShortLink},
                                   {"PUT", "/api/firebase/accept/", AcceptLink}},
                        .Sections = {{"DeepLink", DeepLinkOf}}, .OnStart = KeepLinksOfSaves, .OnClock = ClockStep);

} // namespace server
