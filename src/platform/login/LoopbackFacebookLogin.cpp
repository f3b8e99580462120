/*
 * Acts as the social network's client by talking to the game's own server. A login or an app
 * request waits a frame, fetches what it has to show and opens a prompt; its callback is kept in
 * _loginDone or _requestDone until the player answers, and is then taken out and called. Graph
 * reads and feed posts need no prompt. The token goes with the requests made through Send while
 * someone is logged in, and is stored with the accounts' secrets in the secret store, so a login
 * outlasts a restart.
 */
#include "platform/login/LoopbackFacebookLogin.h"

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/net/IHttpTransport.h"
#include "engine/system/IFileSystem.h"
#include "platform/backend/IGameHosts.h"
#include "platform/backend/ISecretStore.h"

#include <algorithm>

REGISTER_SERVICE(LoopbackFacebookLogin, IFacebookLogin);

namespace {

std::string NameOf(const Json& account) {
    const std::string& last = account["LastName"].TryString();
    // Joining without this test would leave a space at the end when there is no last name.
    return last.empty() ? account["FirstName"].TryString() : account["FirstName"].TryString() + " " + last;
}

} // namespace

void LoopbackFacebookLogin::OnInjected() {
    const std::optional<std::string> stored = _secrets->Read(TokenFile);
    if (!stored)
        return;
    const std::optional<Json> token = Json::TryParse(*stored);
    // Half a token is no use, so unless both parts are there the player starts logged out.
    if (token && !(*token)["UserId"].TryString().empty() && !(*token)["Token"].TryString().empty())
        _token = FacebookAccessToken{(*token)["UserId"].TryString(), (*token)["Token"].TryString()};
}

void LoopbackFacebookLogin::Init(std::function<void()> done) {
    _initialized = true;
    if (done)
        done();
}

// Gives the planned failure once and clears it. When none is planned, error comes back empty, by
// which callers tell this case from their own reasons to fail.
bool LoopbackFacebookLogin::TakeFailure(std::string& error) {
    error = std::exchange(_failNext, {});
    return !error.empty();
}

// The arguments come by value because the coroutine outlives the call. The Authorization header is
// left out while nobody is logged in, so the account list and the login can be asked for without a
// token.
Async<HttpResponse> LoopbackFacebookLogin::Send(std::string method, std::string path, std::string body) {
    HttpRequest request{.Method = std::move(method), .Url = _hosts->GameHost() + path, .Body = std::move(body)};
    request.Headers.Set("Content-Type", "application/json");
    if (_token)
        request.Headers.Set("Authorization", "Bearer " + _token->TokenString);
    co_return co_await SendHttp(this, *_transport, std::move(request));
}

// The permissions are ignored; the choice of account is all that the player is asked.
void LoopbackFacebookLogin::LogInWithReadPermissions(std::vector<std::string>,
                                                     std::function<void(const FacebookLoginResult&)> done) {
    AskForAccount(std::move(done));
}

Async<> LoopbackFacebookLogin::AskForAccount(std::function<void(const FacebookLoginResult&)> done) {
    co_await NextFrame();
    // TakeFailure stands first, so a planned failure is used up even when a dialog is open too.
    if (std::string error; TakeFailure(error) || _prompt) {
        done({.Error = error.empty() ? "A dialog is open already" : error});
        co_return;
    }
    const HttpResponse answer = co_await Send("GET", "/api/identity/accounts/");
    const std::optional<Json> list = answer.Succeeded() ? Json::TryParse(answer.Body) : std::nullopt;
    if (!list) {
        done({.Error = answer.Succeeded() ? "The network's answer is unreadable" : answer.Error()});
        co_return;
    }
    // An account that another device holds opens only there.
    const Json held = HeldAccounts();
    Prompt prompt{.Type = Prompt::Kind::LogIn};
    // Lists the unclaimed accounts and those whose secret is held here. If A is unclaimed, B is
    // claimed and held, and C is claimed but not held, the prompt offers A and B.
    for (const Json& account : (*list)["Accounts"].Items())
        if (!account["Claimed"].TryBool() || held.Has(account["FbId"].TryString()))
            prompt.Accounts.push_back({account["FbId"].TryString(), NameOf(account)});
    // The callback is in place before the event, so a listener may answer the prompt at once.
    _loginDone = std::move(done);
    _prompt = std::move(prompt);
    PromptChanged.Invoke();
}

void LoopbackFacebookLogin::PickAccount(std::string fbId) {
    if (!_prompt || _prompt->Type != Prompt::Kind::LogIn)
        return;
    ClosePrompt();
    Json body = Json::Object({{"FbId", fbId}});
    // An account without a held secret is sent by its id alone. The secret goes along when there
    // is one, to open an account claimed earlier.
    if (const std::string secret = HeldAccounts()[fbId].TryString(); !secret.empty())
        body.Set("Secret", secret);
    // Taking the callback out of its field leaves nothing there for a later answer to call again.
    LogInAs(std::move(body), std::exchange(_loginDone, {}));
}

void LoopbackFacebookLogin::PickNewAccount() {
    if (!_prompt || _prompt->Type != Prompt::Kind::LogIn)
        return;
    ClosePrompt();
    LogInAs(Json::Object({{"New", true}}), std::exchange(_loginDone, {}));
}

// Turns the server's answer into the current token. Nothing is stored, and an earlier login stays
// as it was, unless the answer holds an access token.
Async<> LoopbackFacebookLogin::LogInAs(Json body, std::function<void(const FacebookLoginResult&)> done) {
    const HttpResponse answer = co_await Send("PUT", "/api/identity/login/", body.ToText());
    std::optional<Json> login = answer.Succeeded() ? Json::TryParse(answer.Body) : std::nullopt;
    if (!login || (*login)["access_token"].TryString().empty()) {
        done({.Error = answer.Succeeded() ? "The network's answer is unreadable" : answer.Error()});
        co_return;
    }
    FacebookAccessToken token{(*login)["user_id"].TryString(), (*login)["access_token"].TryString()};
    if (const std::string secret = (*login)["account_secret"].TryString(); !secret.empty()) {
        // Taken out of the answer here, because the rest of it goes to the caller as RawResult.
        login->Remove("account_secret");
        Json held = HeldAccounts();
        // Filed under the user id, which has to match the FbId that AskForAccount and PickAccount
        // look up. Secrets of other accounts are kept, since the whole set is read, extended and
        // written back.
        held.Set(token.UserId, secret);
        try {
            _secrets->Write(AccountsFile, held.ToText());
        } catch (const FileError&) {
            // The login goes on, but a claimed account whose secret was not saved is left out of
            // later prompts. The warning leaves out the details, as do those for the token.
            Log::Warning("The network account's secret could not be saved");
        }
    }
    try {
        _secrets->Write(TokenFile, Json::Object({{"UserId", token.UserId}, {"Token", token.TokenString}}).ToText());
    } catch (const FileError&) {
        // The login holds for this run.
        Log::Warning("The network login could not be saved");
    }
    // Set before the callback runs, which therefore finds the user logged in already.
    _token = std::move(token);
    done({.RawResult = login->ToText()});
}

// Reads the store each time and gives an empty object when nothing is stored or it cannot be
// parsed, so callers can look up and add without a test.
Json LoopbackFacebookLogin::HeldAccounts() {
    const std::optional<std::string> stored = _secrets->Read(AccountsFile);
    std::optional<Json> held = stored ? Json::TryParse(*stored) : std::nullopt;
    return held && held->IsObject() ? std::move(*held) : Json::Object();
}

void LoopbackFacebookLogin::Confirm() {
    if (!_prompt || _prompt->Type != Prompt::Kind::AppRequest)
        return;
    Json to = Json::Array();
    // The recipients are read from the prompt, so the body must be complete before ClosePrompt
    // discards it.
    for (const Account& account : _prompt->Accounts)
        to.Add(account.FbId);
    Json body = Json::Object({{"Title", _prompt->Title}, {"Message", _prompt->Message}, {"To", std::move(to)}});
    ClosePrompt();
    SendRequest(std::move(body), std::exchange(_requestDone, {}));
}

void LoopbackFacebookLogin::Cancel() {
    if (!_prompt)
        return;
    // Copied first, because ClosePrompt destroys the prompt that says which callback is waiting.
    const Prompt::Kind kind = _prompt->Type;
    ClosePrompt();
    if (kind == Prompt::Kind::LogIn) {
        // The field is emptied before the call, so the callback is free to start another login.
        if (auto done = std::exchange(_loginDone, {}))
            done({.RawResult = R"({"cancelled":true})", .Cancelled = true});
    } else if (auto done = std::exchange(_requestDone, {})) {
        done({.Cancelled = true, .RawResult = R"({"cancelled":true})"});
    }
}

void LoopbackFacebookLogin::ClosePrompt() {
    // Cleared before the event, so listeners see that no prompt is open.
    _prompt.reset();
    PromptChanged.Invoke();
}

void LoopbackFacebookLogin::GraphGet(std::string path, std::function<void(const FacebookGraphResult&)> done) {
    Graph(std::move(path), std::move(done));
}

Async<> LoopbackFacebookLogin::Graph(std::string path, std::function<void(const FacebookGraphResult&)> done) {
    co_await NextFrame();
    if (std::string error; TakeFailure(error) || !_token) {
        done({.Error = error.empty() ? "Nobody is logged in" : error});
        co_return;
    }
    // The path follows the version directly and so must begin with a slash:
    // "/me?fields=first_name" is asked for as "/graph/v9.0/me?fields=first_name".
    const HttpResponse answer = co_await Send("GET", "/graph/v9.0" + path);
    std::optional<Json> result = answer.Succeeded() ? Json::TryParse(answer.Body) : std::nullopt;
    // An answer that parses but is no object, such as a bare list, is reported as unreadable.
    if (!result || !result->IsObject()) {
        done({.Error = answer.Succeeded() ? "The network's answer is unreadable" : answer.Error()});
        co_return;
    }
    done({.Result = std::move(result)});
}

void LoopbackFacebookLogin::AppRequest(std::string message, std::vector<std::string> to, int maxRecipients,
                                       std::string title, std::function<void(const FacebookAppRequestResult&)> done) {
    AskToSend(std::move(message), std::move(to), maxRecipients, std::move(title), std::move(done));
}

Async<> LoopbackFacebookLogin::AskToSend(std::string message, std::vector<std::string> to, int maxRecipients,
                                         std::string title, std::function<void(const FacebookAppRequestResult&)> done) {
    co_await NextFrame();
    if (std::string error; TakeFailure(error) || !_token || _prompt) {
        // A planned failure is named first, then an open dialog, and a missing login last.
        if (done)
            done({.Error = !error.empty() ? error : _prompt ? "A dialog is open already" : "Nobody is logged in"});
        co_return;
    }
    // Without recipients the request goes to the friends there, as many as it may.
    Prompt prompt{.Type = Prompt::Kind::AppRequest, .Title = std::move(title), .Message = std::move(message)};
    const HttpResponse answer = co_await Send("GET", "/graph/v9.0/me/friends");
    const std::optional<Json> friends = answer.Succeeded() ? Json::TryParse(answer.Body) : std::nullopt;
    // If the friends cannot be read, the loop has nothing to walk and the prompt opens without
    // recipients.
    for (const Json& person : friends ? (*friends)["data"].Items() : std::span<const Json>()) {
        const std::string& id = person["id"].TryString();
        // Ids in `to` that are not among the friends drop out. With friends A, B and C, an empty
        // `to` and a limit of 2, the prompt holds A and B; a limit of zero or less admits nobody.
        // cmp_less compares the unsigned size with the signed limit correctly, where a plain <
        // would turn -1 into a huge number.
        if ((to.empty() || std::ranges::find(to, id) != to.end()) &&
            std::cmp_less(prompt.Accounts.size(), maxRecipients))
            prompt.Accounts.push_back({id, person["name"].TryString()});
    }
    _requestDone = std::move(done);
    _prompt = std::move(prompt);
    PromptChanged.Invoke();
}

Async<> LoopbackFacebookLogin::SendRequest(Json body, std::function<void(const FacebookAppRequestResult&)> done) {
    const HttpResponse answer = co_await Send("PUT", "/api/identity/apprequests/", body.ToText());
    const std::optional<Json> sent = answer.Succeeded() ? Json::TryParse(answer.Body) : std::nullopt;
    // Tested only after sending, so a request without a callback still goes out.
    if (!done)
        co_return;
    if (!sent) {
        done({.Error = answer.Succeeded() ? "The network's answer is unreadable" : answer.Error()});
        co_return;
    }
    FacebookAppRequestResult result{.RawResult = answer.Body};
    // Reports the recipients that the server names, which need not be those that were asked for.
    for (const Json& id : (*sent)["to"].Items())
        result.To.push_back(id.TryString());
    done(result);
}

void LoopbackFacebookLogin::FeedShare(FacebookFeedShare share, std::function<void(const FacebookShareResult&)> done) {
    Post(std::move(share), std::move(done));
}

Async<> LoopbackFacebookLogin::Post(FacebookFeedShare share, std::function<void(const FacebookShareResult&)> done) {
    co_await NextFrame();
    std::string error;
    if (TakeFailure(error) || !_token) {
        if (done)
            done({.Error = error.empty() ? "Nobody is logged in" : error});
        co_return;
    }
    // The server's field names differ from the struct's: LinkName is sent as "Name".
    const Json body = Json::Object({{"Link", share.Link},
                                    {"Name", share.LinkName},
                                    {"Caption", share.Caption},
                                    {"Description", share.Description},
                                    {"Picture", share.Picture}});
    const HttpResponse answer = co_await Send("PUT", "/api/identity/feed/", body.ToText());
    const std::optional<Json> post = answer.Succeeded() ? Json::TryParse(answer.Body) : std::nullopt;
    if (done)
        done(post ? FacebookShareResult{.PostId = Format("{}", (*post)["post_id"].TryLong())}
                  : FacebookShareResult{.Error = answer.Error()});
}

void LoopbackFacebookLogin::LogAppEvent(std::string name, std::map<std::string, std::string>) {
    // The desktop's network keeps no log of app events.
    Log::Info("App event {}", name);
}

void LoopbackFacebookLogin::LogOut() {
    if (!_token)
        return;
    // The token is taken out first, so the player is logged out here at once, whatever the server
    // answers. The secrets in AccountsFile stay, so the same accounts can be opened again.
    Forget(std::exchange(_token, std::nullopt)->TokenString);
    _secrets->Remove(TokenFile);
}

// Builds its own request instead of using Send, which reads _token, and that is already empty by
// now. The answer is not looked at.
Async<> LoopbackFacebookLogin::Forget(std::string token) {
    HttpRequest request{.Method = "PUT", .Url = _hosts->GameHost() + "/api/identity/logout/", .Body = "{}"};
    request.Headers.Set("Authorization", "Bearer " + token);
    co_await SendHttp(this, *_transport, std::move(request));
}
