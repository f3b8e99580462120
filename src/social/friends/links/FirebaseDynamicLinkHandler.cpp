/*
 * Turns the description of a share into a link and passes incoming links on to the game. GetLong
 * joins the base, the encoded identifier and the parameters, and GetShortAsync gives that text to
 * the link service. A link that came before this object was made is only stored, without an event,
 * so late subscribers must read it themselves.
 */
#include "social/friends/links/FirebaseDynamicLinkHandler.h"

#include "engine/base/Log.h"
#include "engine/base/UrlCoding.h"
#include "engine/di/Service.h"
#include "net/requests/Api.h"
#include "platform/links/LinkInbox.h"

REGISTER_SERVICE(FirebaseDynamicLinkHandler);

void FirebaseDynamicLinkHandler::OnInjected() {
    _links->Received.Add(this, &FirebaseDynamicLinkHandler::OnDynamicLinkReceived);
    // Made when the main scene first asks for it, after a link that started the game has come.
    _linkReceived = _links->LastReceived();
}

bool FirebaseDynamicLinkHandler::IsReady() const {
    return _links->IsReady();
}

std::string FirebaseDynamicLinkHandler::BaseUrl() {
    return Api::Hosts().Web + "/s/";
}

// With the identifier "ab" and a ShareLove description without ids the result ends in
// "/s/ab&type=1".
std::optional<std::string> FirebaseDynamicLinkHandler::GetLong(const FirebaseSocialMetaData& metaData) const {
    if (!IsReady())
        return std::nullopt;
    // The parameters follow the identifier at once, with no "?".
    return BaseUrl() + UrlCoding::Encode(metaData.Identifier) + metaData.GetExtraLinkData();
}

Async<std::optional<std::string>> FirebaseDynamicLinkHandler::GetShortAsync(FirebaseSocialMetaData metaData) {
    const std::optional<std::string> link = GetLong(metaData);
    if (!link)
        co_return std::nullopt;
    std::optional<std::string> made = co_await _links->Shorten(*link);
    if (made)
        Log::Info("Generated short link {}", *made);
    co_return made;
}

void FirebaseDynamicLinkHandler::OnDynamicLinkReceived(const std::string& link) {
    // Stored before the event, so that a subscriber who asks for LinkReceived gets this link.
    _linkReceived = link;
    DynamicLinkReceived.Invoke(link);
    Log::Info("Received dynamic link {}", link);
}
