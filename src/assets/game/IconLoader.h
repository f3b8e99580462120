#pragma once

#include "assets/core/TralvoBaseLoader.h"
#include "assets/game/IconAsset.h"

struct IconAssetResource {
    IconAsset Asset;
    SpritePtr Sprite;
};

/// Currency and shop icons, one to a bundle of the "icons" manifest. They stay for the run.
class IconLoader : public TralvoBaseLoader<IconAssetResource, IconAsset> {
public:
    static inline Ref<IconLoader> Instance;

    IconLoader() { Instance = this; }

private:
    std::optional<ResourceBundleAddress> GetAddress(const IconAsset& key) override;
    std::optional<IconAssetResource> FillFromResponse(const IAsyncResourceResponse& response,
                                                      const IconAsset& key) override;
};
