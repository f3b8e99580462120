/*
 * Registers the loaders for the building event's backgrounds, buildings, info window buildings and
 * supplies, and ties their keys to storage addresses. The background and building loaders
 * translate between key and address and pick the named sprites out of the loaded objects. The
 * other two instead fill a list of entries in Initialize, each with one function that makes an
 * address and one that reads the key back. Both directions must agree, or a picture could not be
 * traced back to the key it was asked for.
 */
#include "events/buildingevent/art/BuildingEventArtLoaders.h"

#include "assets/core/ResourceRefcountService.h"
#include "assets/game/AnonymousResourceLoader.h"

REGISTER_SERVICE(BuildingEventBackgroundLoader);
REGISTER_SERVICE(BuildingEventBuildingLoader);
REGISTER_SERVICE(BuildingEventBuildingInfoLoader);
REGISTER_SERVICE(BuildingEventSupplyLoader);

// Each joins the sweep of unused assets, after the picture caches of the village and the game's own objects, and the
// building's and the background's serve their kinds to holders of mixed lists.
REGISTER_SWEPT_CACHE(BuildingEventBuildingLoader, 120);
REGISTER_SWEPT_CACHE(BuildingEventBackgroundLoader, 130);
REGISTER_SWEPT_CACHE(BuildingEventBuildingInfoLoader, 140);
REGISTER_SWEPT_CACHE(BuildingEventSupplyLoader, 150);
REGISTER_ASSET_TYPE_CACHE(AssetType::BuildingEventBuilding, BuildingEventBuildingLoader);
REGISTER_ASSET_TYPE_CACHE(AssetType::BuildingEventBackground, BuildingEventBackgroundLoader);

// Backgrounds.

BuildingEventBackgroundLoader::BuildingEventBackgroundLoader() {
    Instance = this;
    ResourceTimeout = TimeSpan::FromSeconds(5);
}

ObjectStorageAddress BuildingEventBackgroundLoader::AddressOf(const BuildingEventBackground& key,
                                                              AssetQuality quality) const {
    return ObjectStorageAddress::BuildingEventLocationBackground({key, quality});
}

std::pair<BuildingEventBackground, AssetQuality>
BuildingEventBackgroundLoader::KeyOfAddress(const ObjectStorageAddress& address) const {
    // Undoes AddressOf. It does not look at the address's type itself, unlike InfoKey below.
    const BuildingEventBackgroundQuality key = address.ToBackground();
    return {key.Address, key.Quality};
}

std::optional<BuildingEventBackgroundAsset> BuildingEventBackgroundLoader::PictureOf(const KilnObjects& objects,
                                                                                     const BuildingEventBackground& key,
                                                                                     AssetQuality quality) const {
    const BundleAsset* top = SpriteOf(objects, "top");
    const BundleAsset* bottom = SpriteOf(objects, "bot");
    // A background needs both halves; with only one of them found there is no picture at all.
    if (!top || !bottom)
        return std::nullopt;
    return BuildingEventBackgroundAsset{key, top->Picture, bottom->Picture, quality};
}

// Buildings.

BuildingEventBuildingLoader::BuildingEventBuildingLoader() {
    Instance = this;
    ResourceTimeout = TimeSpan::FromSeconds(5);
}

ObjectStorageAddress BuildingEventBuildingLoader::AddressOf(const BuildingEventBuildingVisual& key,
                                                            AssetQuality quality) const {
    return ObjectStorageAddress::BuildingEventBuilding({key, quality});
}

std::pair<BuildingEventBuildingVisual, AssetQuality>
BuildingEventBuildingLoader::KeyOfAddress(const ObjectStorageAddress& address) const {
    const BuildingEventBuildingQuality key = address.ToBuilding();
    return {key.Building, key.Quality};
}

std::optional<BuildingEventBuildingAsset> BuildingEventBuildingLoader::PictureOf(const KilnObjects& objects,
                                                                                 const BuildingEventBuildingVisual& key,
                                                                                 AssetQuality quality) const {
    const BundleAsset* image = SpriteOf(objects, "image");
    // The sprite must be named "image" in the loaded objects; otherwise the result is empty.
    return image ? std::optional(BuildingEventBuildingAsset{key, quality, image->Picture}) : std::nullopt;
}

// The info windows' buildings and the supplies.

namespace {

// The quality is a template argument, so each quality has a plain function of its own whose
// pointer an entry can take without carrying any state.
template <AssetQuality Quality>
ObjectStorageAddress InfoAddress(const BuildingEventBuildingVisual& key) {
    return ObjectStorageAddress::BuildingEventInfoBuilding({key, Quality});
}

template <AssetQuality Quality>
std::optional<BuildingEventBuildingVisual> InfoKey(const ObjectStorageAddress& address) {
    // The type is tested first because ordinary buildings use the same key and quality structure,
    // and their addresses must not be taken for those of the info windows.
    if (address.Type != ObjectStorageType::BuildingEventInfoBuilding)
        return std::nullopt;
    const BuildingEventBuildingQuality key = address.ToBuilding();
    // Each entry recognises only its own quality: the address of a High picture gives nothing in
    // the function for Low.
    return key.Quality == Quality ? std::optional(key.Building) : std::nullopt;
}

ObjectStorageAddress SupplyAddress(const BuildingEventSupply& key) {
    return ObjectStorageAddress::BuildingEventSupply(key);
}

std::optional<BuildingEventSupply> SupplyKey(const ObjectStorageAddress& address) {
    if (address.Type != ObjectStorageType::BuildingEventSupply)
        return std::nullopt;
    // Target and tier make up the whole key. Supplies have no quality in it, which is why a single
    // entry is enough for them.
    return BuildingEventSupply{address.Target, address.Tier};
}

} // namespace

BuildingEventBuildingInfoLoader::BuildingEventBuildingInfoLoader() {
    Instance = this;
    ResourceTimeout = TimeSpan::FromSeconds(5);
}

void BuildingEventBuildingInfoLoader::Initialize() {
    // Starts from an empty list, so a repeated call does not add the entries twice.
    Priorities.clear();
    // The rough picture, then the sharp one.
    auto low = std::make_unique<Entry>(*this, *_loader, &InfoAddress<AssetQuality::Low>, &InfoKey<AssetQuality::Low>);
    auto high =
        std::make_unique<Entry>(*this, *_loader, &InfoAddress<AssetQuality::High>, &InfoKey<AssetQuality::High>);
    // The plain pointers are taken before the moves, which leave `low` and `high` empty. They stay
    // valid only while the list keeps the entries, so they must be set again whenever it is
    // rebuilt.
    LqLoader = low.get();
    HqLoader = high.get();
    Priorities.push_back(std::move(low));
    Priorities.push_back(std::move(high));
}

BuildingEventSupplyLoader::BuildingEventSupplyLoader() {
    Instance = this;
    // Twice the five seconds that the other loaders here use.
    ResourceTimeout = TimeSpan::FromSeconds(10);
}

void BuildingEventSupplyLoader::Initialize() {
    Priorities.clear();
    auto high = std::make_unique<Entry>(*this, *_loader, &SupplyAddress, &SupplyKey);
    // Only the sharp loader is set; there is no rough picture of a supply to show first.
    HqLoader = high.get();
    Priorities.push_back(std::move(high));
}
