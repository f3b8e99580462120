/*
 * Loads an event type's pictures in two steps that the base loader drives. GetAddress turns the
 * type into a bundle address through the manifest row of its main storage, and FillFromResponse
 * hands the storage that arrives to Pick, which sorts its members into the fields by name.
 */
#include "events/core/EventAssetLoader.h"

#include "assets/game/AssetManifests.h"
#include "data/Library.h"

REGISTER_SERVICE(EventAssetLoader);

EventAssetLoader::EventAssetLoader() {
    Default = this;
    ResourceTimeout = TimeSpan::FromSeconds(10);
}

EventAssets EventAssetLoader::Pick(TlEventType type, const BundleAsset& storage) {
    EventAssets assets{.Type = type};
    // Ties each member name to the field that it fills, so a new picture needs both a field and a
    // row here. Members with other names are skipped.
    const std::pair<std::string_view, SpritePtr EventAssets::*> sprites[] = {
        {"ribbon", &EventAssets::Ribbon},
        {"bar", &EventAssets::Bar},
        {"progress_bar", &EventAssets::ProgressBar},
        {"bar_circle", &EventAssets::BarCircle},
        {"progress_icon", &EventAssets::ProgressIcon},
        {"reward_icon", &EventAssets::RewardIcon},
        {"bg", &EventAssets::Background},
        {"logo", &EventAssets::Logo},
        {"icon", &EventAssets::Icon},
        {"reward_header", &EventAssets::RewardHeader},
        {"reward_bg", &EventAssets::RewardBackground},
        {"addi_bg", &EventAssets::AddiBackground},
        {"addi_header", &EventAssets::AddiHeader},
        {"addi_small_bg", &EventAssets::AddiSmallerBackground},
    };
    for (const BundleAsset& member : storage.Members) {
        if (member.Name == "material") {
            // The copy gives the assets their own material, independent of the storage. A member
            // of the wrong kind empties the field, even if an earlier one had filled it.
            assets.Material = member.Type == AssetKind::Material ? std::make_shared<BundleAsset>(member) : nullptr;
            continue;
        }
        for (const auto& [name, field] : sprites) {
            if (member.Name == name)
                assets.*field = member.Type == AssetKind::Sprite ? member.Picture : nullptr;
        }
    }
    return assets;
}

std::optional<ResourceBundleAddress> EventAssetLoader::GetAddress(const TlEventType& key) {
    const auto row = _library->Get<ObjectStorageManifest, ObjectStorageAddress>(ObjectStorageAddress::EventMain(key));
    return row ? AddressOf(row->Address, "uos", AssetKind::ObjectStorage) : std::nullopt;
}

std::optional<EventAssets> EventAssetLoader::FillFromResponse(const IAsyncResourceResponse& response,
                                                              const TlEventType& key) {
    const BundleAsset* storage = OnlyAsset(response);
    // Another kind of asset counts as a failed load, but a storage with none of the known names
    // still gives a record, with empty pictures.
    if (!storage || storage->Type != AssetKind::ObjectStorage)
        return std::nullopt;
    return Pick(key, *storage);
}
