#pragma once

#include "engine/async/Async.h"
#include "engine/base/Event.h"
#include "engine/di/Inject.h"
#include "social/friends/links/FirebaseSocialMetaData.h"

#include <optional>
#include <string>

class LinkInbox;

/// Builds the links that players share and hands on the links that open the game. A link is the share base, the
/// sharer's identifier and the parameters of its description; the link service makes it short.
class FirebaseDynamicLinkHandler final : public Owner {
public:
    void OnInjected();

    bool IsReady() const;
    /// The game's web host and "/s/".
    static std::string BaseUrl();
    /// Nothing before the service is ready.
    std::optional<std::string> GetLong(const FirebaseSocialMetaData& metaData) const;
    /// Nothing when the service is not ready, or the short link failed.
    Async<std::optional<std::string>> GetShortAsync(FirebaseSocialMetaData metaData);

    /// The last link that opened the game, empty before the first.
    const std::string& LinkReceived() const { return _linkReceived; }
    Event<const std::string&> DynamicLinkReceived;

private:
    void OnDynamicLinkReceived(const std::string& link);

    Inject<LinkInbox> _links;
    std::string _linkReceived;
};
