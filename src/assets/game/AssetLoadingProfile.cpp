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

void AssetLoadingProfile::Map(JsonMapper& m) {
    m("Loaders", Loaders);
    m("ForceWeb", ForceWeb);
    m("AssetManifestBasePath", AssetManifestBasePath);
}
