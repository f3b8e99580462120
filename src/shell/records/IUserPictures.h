#pragma once

#include "assets/core/CacheContracts.h"
#include "shell/records/FbImageAddress.h"

/// The players' pictures, as the views of players ask for them. The picture loader answers it.
class IUserPictures {
public:
    virtual ~IUserPictures() = default;
    /// Always a picture: the cached one, or the default avatar while it loads, when it failed or cannot exist.
    virtual FacebookImageAsset GetOrRequest(const FbImageAddress& address,
                                            ISpriteListener<FacebookImageAsset, FbImageCacheKey>* listener) = 0;
};
