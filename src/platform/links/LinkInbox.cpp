/*
 * Makes short links through the game's server and, the other way, turns an incoming short link
 * long before announcing it. Both directions wait a frame before they start and log a warning when
 * they fail. They share one form of short link, the web host followed by ShortPath, so what
 * Shorten builds is what Deliver recognises.
 */
#include "platform/links/LinkInbox.h"

#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/di/Service.h"
#include "engine/json/Json.h"
#include "engine/net/IHttpTransport.h"
#include "platform/backend/IGameHosts.h"

REGISTER_SERVICE(LinkInbox);

namespace {

constexpr std::string_view ShortPath = "/l/";

} // namespace

Async<std::optional<std::string>> LinkInbox::Shorten(std::string link) {
    co_await NextFrame();
    // Taking the error out makes only one call fail; the next goes to the server again.
    if (const std::string error = std::exchange(_failNext, {}); !error.empty()) {
        Log::Warning("Short link creation failed {}", error);
        co_return std::nullopt;
    }
    const HttpResponse answer = co_await SendHttp(this, *_transport,
                                                  {.Method = "PUT",
                                                   .Url = _hosts->GameHost() + "/api/links/short/",
                                                   .Body = Json::Object({{"Link", link}}).ToText()});
    const std::optional<Json> made = answer.Succeeded() ? Json::TryParse(answer.Body) : std::nullopt;
    if (!made || (*made)["ShortLink"].TryString().empty()) {
        Log::Warning("Short link creation failed {}", answer.Succeeded() ? "unreadable answer" : answer.Error());
        co_return std::nullopt;
    }
    // The server answers with the last part alone: "abc" becomes the web host followed by
    // "/l/abc".
    co_return _hosts->WebHost() + std::string(ShortPath) + (*made)["ShortLink"].TryString();
}

void LinkInbox::Receive(std::string url) {
    Deliver(std::move(url));
}

Async<> LinkInbox::Deliver(std::string url) {
    co_await NextFrame();
    const std::string shortBase = _hosts->WebHost() + std::string(ShortPath);
    // A link of another form skips this block and is announced unchanged.
    if (url.starts_with(shortBase)) {
        const HttpResponse answer = co_await SendHttp(this, *_transport, {.Url = url});
        const std::optional<Json> link = answer.Succeeded() ? Json::TryParse(answer.Body) : std::nullopt;
        if (!link || (*link)["Link"].TryString().empty()) {
            Log::Warning("A short link could not be opened: {}", answer.Succeeded() ? "unknown" : answer.Error());
            // A short link that cannot be resolved is dropped, and LastReceived keeps the link
            // before it.
            co_return;
        }
        url = (*link)["Link"].TryString();
    }
    // Set before the event, so that a listener that reads LastReceived finds this link.
    _lastReceived = url;
    Received.Invoke(url);
}
