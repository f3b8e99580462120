/*
 * Finds assets in a bundle by kind and name; a null bundle is logged and gives an empty result.
 */
#include "core/extensions/GenericExtensions.h"

#include "engine/assets/Bundle.h"
#include "engine/base/Log.h"

const BundleAsset* GenericExtensions::GetAsset(const Bundle* bundle, AssetKind type, std::string_view objName) {
    if (bundle)
        return bundle->Find(type, objName);
    Log::Info("Failed to load AssetBundle! AssetBundle is empty. name = {}", objName);
    return nullptr;
}

std::vector<BundleAsset> GenericExtensions::GetAssets(const Bundle* bundle, AssetKind type, std::string_view objName) {
    if (!bundle) {
        Log::Info("Failed to load AssetBundle with subasset! AssetBundle is empty. name = {}", objName);
        return {};
    }
    // The container is found by name alone, and the first of that name is used; `type` applies
    // only to its members.
    const auto asset = std::ranges::find(bundle->Assets(), objName, &BundleAsset::Name);
    auto members = asset == bundle->Assets().end() ? std::vector<BundleAsset>() : asset->Members;
    // Filters a copy, so the bundle keeps its full member list.
    std::erase_if(members, [&](const BundleAsset& member) { return member.Type != type; });
    return members;
}
