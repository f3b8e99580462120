#pragma once

#include "assets/core/TralvoBaseLoader.h"
#include "data/kinds/TlEventType.h"

/// The named pictures of an event's main object storage. Any of them may be missing.
struct EventAssets {
    TlEventType Type = TlEventType::None;
    SpritePtr Ribbon;
    SpritePtr Bar;
    SpritePtr ProgressBar;
    SpritePtr BarCircle;
    SpritePtr ProgressIcon;
    SpritePtr RewardIcon;
    SpritePtr Background;
    SpritePtr Logo;
    SpritePtr Icon;
    SpritePtr RewardHeader;
    SpritePtr RewardBackground;
    SpritePtr AddiBackground;
    SpritePtr AddiHeader;
    SpritePtr AddiSmallerBackground;
    std::shared_ptr<const BundleAsset> Material;
};

/// An event type's pictures, from the "uos" bundle of `ObjectStorageAddress::EventMain`.
class EventAssetLoader final : public TralvoBaseLoader<EventAssets, TlEventType> {
public:
    static inline Ref<EventAssetLoader> Default;

    EventAssetLoader();

    /// The pictures by their names in the storage; a later object of a name replaces an earlier one.
    static EventAssets Pick(TlEventType type, const BundleAsset& storage);

private:
    std::optional<ResourceBundleAddress> GetAddress(const TlEventType& key) override;
    std::optional<EventAssets> FillFromResponse(const IAsyncResourceResponse& response,
                                                const TlEventType& key) override;
};
