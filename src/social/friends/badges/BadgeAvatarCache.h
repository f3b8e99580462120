#pragma once

#include "assets/game/UniversalAssetCache.h"
#include "engine/di/Inject.h"
#include "engine/render/Sprite.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

/// One reel picture in the theme of a badge: the badge's bundle number, the reel symbol (by its number) and whether
/// it is the blurred picture of a turning reel.
struct AvatarReelItemAddress {
    int AvatarID = 0;
    int ReelItemType = 0;
    bool Blurred = false;

    auto operator<=>(const AvatarReelItemAddress&) const = default;
};

/// The slot machine's attack and raid symbols in the theme of the player's badge, from the bundles
/// "avatar_slots_N". A bundle is asked for the first time one of its pictures is; until it is there, and for good
/// when it fails, the reels draw their ordinary pictures.
class BadgeAvatarCache : public Owner, public IUniversalListener {
public:
    /// The reel symbols that have themed pictures: attack, double attack, raid and double raid.
    static constexpr int AllowedReelTypes[] = {0, 6, 3, 7};

    bool GetAvatarSlotItem(const AvatarReelItemAddress& address, SpritePtr& sprite);
    void OnRetrieved(const AssetBundleStringHash& bundle, const StringHash& key, CacheResult result) override;

    static std::string BundleName(int assetId);
    static std::optional<int> AssetIdOf(const std::string& bundleName);

private:
    void ProcessAssetBundle(int assetId, const AssetBundleStringHash* bundle);

    Inject<UniversalAssetCache> _assetCache;
    std::map<AvatarReelItemAddress, SpritePtr> _readyItemRepository;
    std::map<int, bool> _requested;
};
