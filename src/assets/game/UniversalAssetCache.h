#pragma once

#include "assets/core/TralvoBaseLoader.h"
#include "assets/game/AssetBundleStringHash.h"

#include <memory>
#include <vector>

struct ResourceBundleAddressUrl;

using IUniversalListener = ISpriteListener<AssetBundleStringHash, StringHash>;

/// Any bundle of the universal manifest, by name.
class UniversalAssetCache : public TralvoBaseLoader<AssetBundleStringHash, StringHash> {
public:
    static inline Ref<UniversalAssetCache> Default;

    UniversalAssetCache();

private:
    std::optional<ResourceBundleAddress> GetAddress(const StringHash& key) override;
    std::optional<AssetBundleStringHash> FillFromResponse(const IAsyncResourceResponse& response,
                                                          const StringHash& key) override;

    /// The manifest's rows by their address, sorted, of two with one address the earlier first: read at the first
    /// lookup and kept for the game's life, without a copy of each address beside its row.
    std::vector<std::shared_ptr<ResourceBundleAddressUrl>> _manifest;
};
