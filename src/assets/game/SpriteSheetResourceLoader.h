/*
 * Pairs a sprite with the address it was asked by, and supplies the cache's two steps: from key to
 * request, and from response to sprite.
 */
#pragma once

#include "assets/core/ResourceCacheBase.h"
#include "assets/game/SpriteSheetAddress.h"
#include "engine/render/Sprite.h"

struct SpriteSheetSprite {
    SpriteSheetAddress Address;
    SpritePtr Sprite;
};

/// The sprites that settings and tables name. They stay for the run.
class SpriteSheetResourceLoader : public ResourceCacheBase<SpriteSheetSprite, SpriteSheetAddress> {
public:
    static inline Ref<SpriteSheetResourceLoader> Instance;

    // `Instance` is unset until the service has been constructed.
    SpriteSheetResourceLoader() { Instance = this; }

private:
    std::optional<KilnResourceAddress> GetAddress(const SpriteSheetAddress& key) override;
    std::optional<SpriteSheetSprite> FillFromResponse(const IAsyncResourceResponse& response,
                                                      const SpriteSheetAddress& key) override;
};
