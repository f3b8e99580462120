#pragma once

#include "data/pipelines/KilnPath.h"

#include <string>
#include <vector>

struct PlatformAssetLoadingUrl {
    /// The folder of the bundles that ship with the game.
    std::string Local;
    /// The base address of the others.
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

    void Map(JsonMapper& m);
};
