#pragma once

#include "data/pipelines/KilnPath.h"

#include <string>
#include <vector>

struct PlatformAssetLoadingUrl {
    /// The folder of the bundles that ship with the game.
    std::string Local;
    /// The base address of the others. One without a scheme lies on the content host.
    std::string Web;

    void Map(JsonMapper& m);
};

struct PlatformAssetLoadingSetting {
    std::string Platform;
    PlatformAssetLoadingUrl Url;

    void Map(JsonMapper& m);
};

struct AssetLoader {
    std::string AssetName;
    std::vector<PlatformAssetLoadingSetting> Urls;

    void Map(JsonMapper& m);
};

/// Where each loader finds its bundles, and where their manifests lie.
struct AssetLoadingProfile {
    static constexpr const char* PRODUCTION = "production";

    std::vector<AssetLoader> Loaders;
    /// Fetch even the bundles that are marked local from the web.
    bool ForceWeb = false;
    KilnPath AssetManifestBasePath;

    /// The first that matches, or null.
    const PlatformAssetLoadingSetting* GetLoadingSettings(std::string_view loaderName, std::string_view platform) const;

    void Map(JsonMapper& m);
};

namespace AssetLoadingTools {

/// The platform whose folders hold the bundles.
constexpr std::string_view GetPlatform() {
    return "android";
}

} // namespace AssetLoadingTools
