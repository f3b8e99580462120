#pragma once

#include "assets/core/TralvoBaseLoader.h"
#include "assets/game/AssetBundleStringHash.h"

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

    std::unordered_map<StringHash, std::shared_ptr<ResourceBundleAddressUrl>> _manifest;
};
