/*
 * Finds the bundles for village pictures and turns their responses into the types that the rest of
 * the village code uses. Map icons and stills become a key with one sprite, while an animation
 * bundle becomes a table of blueprint paths for a whole village. Content that a loader can't use
 * gives nullopt instead of a half-filled picture. VillageUnitResource then wraps an animation or a
 * still in one type, so that UnitedUnitLoader can rank them.
 */
#include "game/village/loading/VillageLoaders.h"

#include "assets/game/VillageIconManifest.h"
#include "data/Library.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapper.h"

#include <charconv>
#include <regex>

REGISTER_SERVICE(VillageIconLoader);
REGISTER_SERVICE(StaticVillageUnitLoader);
REGISTER_SERVICE(DynamicVillageUnitLoader);

std::string ToString(VillageLoadingStrategy strategy) {
    switch (strategy) {
    case VillageLoadingStrategy::None: return "None";
    case VillageLoadingStrategy::StaticLq: return "StaticLq";
    case VillageLoadingStrategy::StaticHq: return "StaticHq";
    case VillageLoadingStrategy::Dynamic: return "Dynamic";
    case VillageLoadingStrategy::EnemyVillage: return "EnemyVillage";
    case VillageLoadingStrategy::OwnVillage: return "OwnVillage";
    }
    // A value without a name above, such as another mix of strategies, prints as its number.
    return std::to_string(static_cast<int>(strategy));
}

// Looks for the exact upgrade, and failing that takes the highest one known for the same unit in
// the same village. With upgrades 0, 1 and 3 present, a request for 2 gets 3, not 1. When it
// returns false, address is left as it was.
bool VillageUnitDynamicImage::Get(const VillageUnitID& id, VillageAnimatedAssetAddress& address) const {
    if (const auto found = Paths.find(id); found != Paths.end()) {
        address = found->second;
        return true;
    }
    const VillageAnimatedAssetAddress* best = nullptr;
    // Comparing best->ID with the key works because ReadBundle stores the same triple in both.
    for (const auto& [key, path] : Paths)
        if (key.VillageID == id.VillageID && key.UnitID == id.UnitID && (!best || best->ID.Upgrade < key.Upgrade))
            best = &path;
    if (!best) {
        Log::Info("Failed to load {}", id.ToString());
        return false;
    }
    address = *best;
    return true;
}

VillageUnitResource VillageUnitResource::GetAnimated(const VillageUnitDynamicImage& image) {
    return {.Type = VillageUnitType::Dynamic, .Dynamic = image, .Static = {}};
}

bool VillageUnitResource::GetStatic(const VillageUnitStaticImage& image, VillageUnitResource& resource) {
    // Cleared first, so a quality that is neither high nor low leaves an empty resource and not
    // the caller's old one.
    resource = {};
    if (image.Asset.Quality == AssetQuality::High)
        resource.Type = VillageUnitType::StaticHq;
    else if (image.Asset.Quality == AssetQuality::Low)
        resource.Type = VillageUnitType::StaticLq;
    else
        return false;
    resource.Static = image;
    return true;
}

void StaticVillageUnitImageManifest::Map(JsonMapper& m) {
    m("VillageID", Asset.UnitID.VillageID);
    m("UnitID", Asset.UnitID.UnitID);
    m("Upgrade", Asset.UnitID.Upgrade);
    // The quality passes through the mapper as an int and is copied back only on reading, so
    // writing leaves the asset unchanged. The cast keeps the low eight bits: 257 would be read as
    // 1.
    int quality = static_cast<int>(Asset.Quality);
    m("QUALITY", quality);
    if (m.IsReading())
        Asset.Quality = static_cast<AssetQuality>(static_cast<uint8_t>(quality));
    // The address is mapped with the same mapper, so its fields lie beside the key's.
    Address.Map(m);
}

void VillageUnitAnimationManifest::Map(JsonMapper& m) {
    m("LEVEL", Level);
    Address.Map(m);
}

VillageIconLoader::VillageIconLoader() {
    Instance = this;
    ResourceTimeout = TimeSpan::FromSeconds(5);
}

std::optional<ResourceBundleAddress> VillageIconLoader::GetAddress(const int& level) {
    const auto row = _library->Get<VillageIconManifest, int>(level);
    // A level without a manifest row has no address.
    return row ? AddressOf(row->Address, "village_icons", AssetKind::Sprite) : std::nullopt;
}

std::optional<VillageIcon> VillageIconLoader::FillFromResponse(const IAsyncResourceResponse& response,
                                                               const int& level) {
    const BundleAsset* icon = OnlyAsset(response);
    return icon && icon->Picture ? std::optional(VillageIcon{level, icon->Picture}) : std::nullopt;
}

StaticVillageUnitLoader::StaticVillageUnitLoader() {
    Instance = this;
    ResourceTimeout = TimeSpan::FromSeconds(2);
}

std::shared_ptr<StaticVillageUnitImageManifest>
StaticVillageUnitLoader::GetManifest(const VillageUnitAsset& asset) const {
    // The lookup uses the whole asset, quality included, so the rough and sharp stills of one unit
    // have separate rows.
    return _library->Get<StaticVillageUnitImageManifest, VillageUnitAsset>(asset);
}

std::optional<VillageUnitStaticImage> StaticVillageUnitLoader::FillFromResponse(const IAsyncResourceResponse& response,
                                                                                const VillageUnitAsset& asset) {
    const BundleAsset* picture = OnlyAsset(response);
    return picture && picture->Picture ? std::optional(VillageUnitStaticImage{asset, picture->Picture}) : std::nullopt;
}

DynamicVillageUnitLoader::DynamicVillageUnitLoader() {
    Instance = this;
    ResourceTimeout = TimeSpan::FromSeconds(5);
}

// Collects the blueprint path of each unit at each upgrade from the bundle's text assets. The
// image also shares ownership of a copy of all the assets, so its copies keep them alive after the
// response has gone.
VillageUnitDynamicImage DynamicVillageUnitLoader::ReadBundle(const std::vector<BundleAsset>& assets, int level) {
    static const std::regex UpgradeData(".*upgradeData(.*).*");
    VillageUnitDynamicImage image{
        .Paths = {}, .Contents = std::make_shared<std::vector<BundleAsset>>(assets), .VillageLevel = level};
    for (const BundleAsset& asset : assets) {
        std::smatch match;
        // Only assets with text whose name contains upgradeData are read. The group catches
        // everything after that word, so "upgradeData3" yields "3".
        if (asset.Text.empty() || !std::regex_match(asset.Name, match, UpgradeData) || match.size() != 2)
            continue;
        const std::string number = match[1].str();
        int upgrade = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), upgrade);
        // The whole ending must be a number that fits an int. "upgradeData3b" stops early at the
        // b, "upgradeData" has no digits, and an overflowing number sets the error, so all three
        // are skipped.
        if (error != std::errc() || end != number.data() + number.size() || number.empty())
            continue;
        const Json text = Json::Parse(asset.Text);
        for (int unit = 0; unit < 5; ++unit) {
            // Looks under "unit0" to "unit4". A unit with an empty path gets no entry, which lets
            // Get fall back to another upgrade.
            const std::string path = text["unit" + std::to_string(unit)]["blueprint"].TryString();
            if (!path.empty())
                image.Paths[{level, unit, upgrade}] = {{level, unit, upgrade}, path};
        }
    }
    return image;
}

std::optional<VillageUnitDynamicImage>
DynamicVillageUnitLoader::FillFromResponse(const IAsyncResourceResponse& response, const int& level) {
    // A response of another type gives nullopt, but an empty list still gives an image, one
    // without paths.
    const auto* assets = response.As<std::vector<BundleAsset>>();
    return assets ? std::optional(ReadBundle(*assets, level)) : std::nullopt;
}
