#pragma once

#include "assets/core/WebResourceCacheBase.h"
#include "shell/records/FbImageAddress.h"
#include "shell/records/IUserPictures.h"

#include <optional>
#include <string>

class IFacebookLogin;
class PersistentFolder;
struct FacebookDataProviderSettings;
struct GameSettingsSettings;

/// Every player's picture: from the social network's graph, or for a player whose user id begins with "vv" (in any
/// case) uploaded to the content host. Each is downloaded once per picture id and size into the disk cache, named by
/// the SHA-1 of its address. Where there is none, or none yet, callers get the default avatar at once.
class FbImageLoader final : public WebResourceCacheBase<FacebookImageAsset, FbImageCacheKey>, public IUserPictures {
public:
    static constexpr int MaxUnused = 25;

    FbImageLoader() { ResourceTimeout = TimeSpan::FromSeconds(10); }

    /// Always a picture: the cached one, or the default avatar while it loads, when it failed or cannot exist.
    FacebookImageAsset GetOrRequest(const FbImageAddress& address, Listener* listener) override;
    /// The listener hears at once for an empty picture id.
    void Request(const FbImageAddress& address, Listener* listener);

    /// The download's address and cache file; nothing for an empty or malformed picture id.
    std::optional<WebRequestAddress> AddressOf(const FbImageAddress& address) const;

    bool ShouldUnload(DateTime now) override;
    bool IsLocalOrFetched(const FbImageCacheKey&) override { return false; }
    bool CanBeLoaded(const FbImageCacheKey&) override { return true; }

protected:
    std::optional<WebRequestAddress> GetAddress(const FbImageCacheKey& key) override { return AddressOf(key.Address); }
    std::optional<FacebookImageAsset> FillFromResponse(const IAsyncResourceResponse& response,
                                                       const FbImageCacheKey& key) override;

private:
    SpritePtr DefaultAvatar() const;

    Inject<IFacebookLogin> _facebook;
    Inject<PersistentFolder> _folder;
    Inject<FacebookDataProviderSettings> _settings;
    Inject<GameSettingsSettings> _gameSettings;
};
