#pragma once

#include "assets/core/TralvoBaseLoader.h"
#include "game/spinner/reels/ReelItemType.h"

#include <map>

class ConfigManifestService;

/// The reels' symbol pictures, sharp and blurred, out of the sheets of the local bundle "ui". They stay for the run.
class UIReelItemLoader : public TralvoBaseLoader<ReelItemAsset, ReelItem> {
public:
    static constexpr const char* AssetBundleID = "ui";
    static inline Ref<UIReelItemLoader> Instance;

    UIReelItemLoader();

    /// Replaces, or adds, the sprite that stands for a picture; for all loads from now on.
    static void UpdateAssetNames(ReelItemType type, std::string assetName);
    static bool GetSpriteName(const ReelItem& key, std::string& assetName);
    /// The sheet that a key's picture comes from.
    std::string SheetOf(const ReelItem& key) const;

private:
    std::optional<ResourceBundleAddress> GetAddress(const ReelItem& key) override;
    std::optional<ReelItemAsset> FillFromResponse(const IAsyncResourceResponse& response, const ReelItem& key) override;
    static std::map<ReelItemType, std::string>& AssetNames();

    Inject<ConfigManifestService> _configManifest;
};
