/*
 * Runs one polling loop that registers the device when it holds no token and otherwise fetches its
 * messages, with a wait between rounds. A return to the foreground fetches outside the loop, and
 * `_fetching` keeps the two from overlapping. `_token` decides what the loop does next: `Register`
 * fills it, and `Fetch` empties it when the server answers 404. `Stop` only clears a flag, which
 * the loop reads after its current wait.
 */
#include "platform/notifications/LocalServerPushMessaging.h"

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/host/Lifecycle.h"
#include "engine/json/Json.h"
#include "engine/net/IHttpTransport.h"
#include "platform/backend/IDeviceIdentity.h"
#include "platform/backend/IGameHosts.h"
#include "platform/backend/ISecretStore.h"

REGISTER_SERVICE(LocalServerPushMessaging, IPushMessaging);

void LocalServerPushMessaging::Start() {
    if (std::exchange(_started, true))
        return;
    _lifecycle->FocusChanged.Add(this, [this](bool focused) {
        if (focused && _started && !_token.empty())
            Fetch();
    });
    // After a `Stop`, the old loop may still be waiting. A `Start` before it wakes lets that loop
    // carry on, where a second one would double the polling.
    if (!_running)
        Run();
}

void LocalServerPushMessaging::Stop() {
    _started = false;
    _lifecycle->FocusChanged.Remove(this);
}

void LocalServerPushMessaging::RequestPermission(std::function<void(bool)> done) {
    Answer(std::move(done));
}

Async<> LocalServerPushMessaging::Answer(std::function<void(bool)> done) {
    // The answer comes a frame later, so `done` does not run inside the caller's
    // `RequestPermission`.
    co_await NextFrame();
    done(true);
}

// A device that has its token says so at once; a new one asks for it a while after the start, as a phone's push
// service does, and so do the fetches. One whose token the server no longer knows asks for a new one.
Async<> LocalServerPushMessaging::Run() {
    _running = true;
    if (const std::optional<std::string> saved = _secrets->Read(TokenFile); saved && !saved->empty()) {
        _token = *saved;
        TokenReceived.Invoke(_token);
    }
    if (_token.empty())
        co_await Delay(PollSeconds);
    while (_started) {
        if (!_token.empty()) {
            co_await Fetch();
        } else if (co_await Register()) {
            // Raised before the loop turns to `Fetch`, so listeners hear the token ahead of the
            // first messages.
            TokenReceived.Invoke(_token);
            // The first fetch follows the registration at once.
            continue;
        }
        co_await Delay(PollSeconds);
    }
    _running = false;
}

Async<bool> LocalServerPushMessaging::Register() {
    const HttpResponse answer = co_await Send("/api/push/register/", "{}");
    // A failed request, an unreadable body and a missing token all end as an empty token, and
    // share the branch below. The loop then tries again after its wait.
    const std::optional<Json> body = answer.Succeeded() ? Json::TryParse(answer.Body) : std::nullopt;
    const std::string token = body ? (*body)["Token"].TryString() : std::string();
    if (token.empty()) {
        Log::Warning("Push :: the device could not register: {}", answer.Succeeded() ? "no token" : answer.Error());
        co_return false;
    }
    _token = token;
    _secrets->Write(TokenFile, _token);
    co_return true;
}

Async<> LocalServerPushMessaging::Fetch() {
    if (std::exchange(_fetching, true))
        co_return;
    const HttpResponse answer = co_await Send("/api/push/receive/", Json::Object({{"Token", _token}}).ToText());
    // Cleared before the answer is examined, so that none of the returns below can leave later
    // fetches blocked.
    _fetching = false;
    if (answer.Status == 404) {
        Log::Warning("Push :: the server no longer knows the device's token");
        // Both copies go: the empty member makes the loop register on its next round, and the
        // removed secret keeps a restart from taking up the dead token. Other failures keep the
        // token.
        _token.clear();
        _secrets->Remove(TokenFile);
        co_return;
    }
    const std::optional<Json> body = answer.Succeeded() ? Json::TryParse(answer.Body) : std::nullopt;
    if (!body) {
        Log::Warning("Push :: no messages could be fetched: {}", answer.Succeeded() ? "unreadable" : answer.Error());
        co_return;
    }
    for (const Json& item : (*body)["Messages"].Items()) {
        PushMessage message{item["Title"].TryString(), item["Body"].TryString(), {}};
        for (const JsonMember& member : item["Data"].Members())
            message.Data[member.Key] = member.Value.TryString("");
        MessageReceived.Invoke(message);
    }
}

Async<HttpResponse> LocalServerPushMessaging::Send(std::string path, std::string body) {
    // The flag is used up by one exchange, which fails without reaching the transport.
    if (std::exchange(_failNext, false)) {
        co_await NextFrame();
        co_return HttpResponse::Failure("The push service is unavailable");
    }
    HttpRequest request{.Method = "PUT", .Url = _hosts->GameHost() + path, .Body = std::move(body)};
    // The device's own registration, which names it by its secret, is kept for it whatever others register.
    for (const auto& [name, value] : _identity->Headers())
        request.Headers.Set(name, value);
    request.Headers.Set("Content-Type", "application/json");
    // Copied because the request is moved away in the next step, while `Answered` needs the
    // headers that this answer belongs to.
    const HttpHeaders sent = request.Headers;
    HttpResponse answer = co_await SendHttp(this, *_transport, std::move(request));
    _identity->Answered(answer, sent);
    co_return answer;
}
