/*
 * Maps the loading profile to and from JSON, and finds the setting for a loader and platform in
 * it.
 */
#include "assets/game/AssetLoadingProfile.h"

#include "engine/json/JsonMapper.h"

void PlatformAssetLoadingUrl::Map(JsonMapper& m) {
    m("Local", Local);
    m("Web", Web);
}

void PlatformAssetLoadingSetting::Map(JsonMapper& m) {
    m("Platform", Platform);
    m("Url", Url);
}

void AssetLoader::Map(JsonMapper& m) {
    m("AssetName", AssetName);
    m("Urls", Urls);
}

const PlatformAssetLoadingSetting* AssetLoadingProfile::GetLoadingSettings(std::string_view loaderName,
                                                                           std::string_view platform) const {
    // Loaders with the same name are all searched, so a second one can supply a platform that the
    // first lacks.
    for (const AssetLoader& loader : Loaders)
        for (const PlatformAssetLoadingSetting& setting : loader.Urls)
            if (loader.AssetName == loaderName && setting.Platform == platform)
                return &setting;
    return nullptr;
}

void AssetLoadingProfile::Map(JsonMapper& m) {
    m("Loaders", Loaders);
    m("ForceWeb", ForceWeb);
    m("AssetManifestBasePath", AssetManifestBasePath);
}
