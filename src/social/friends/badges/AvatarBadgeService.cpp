/*
 * Holds the badge catalogue and answers lookups, shop tier rules and themed reel pictures from it.
 * Lookups by id go through the map, while the tier rules walk the list and compare it with the
 * badges the player owns. Reel pictures are passed on from the cache, which loads them by the
 * badge's asset number.
 */
#include "social/friends/badges/AvatarBadgeService.h"

#include "assets/game/SpriteSheetResourceLoader.h"
#include "data/GameStats.h"
#include "data/Library.h"
#include "data/profile/MeUserData.h"
#include "engine/di/Service.h"
#include "social/friends/badges/BadgeAvatarCache.h"

#include <algorithm>

REGISTER_SERVICE(AvatarBadgeSettings);
REGISTER_SERVICE(AvatarBadgeService, IAvatarBadgePictures);

AvatarBadgeSettings::AvatarBadgeSettings() {
    using enum AvatarBadgePurchaseType;
    // The id doubles as the asset number: badge 5 has tier 2 and takes its reel pictures from
    // bundle 5.
    const auto badge = [](int id, int tier, AvatarBadgePurchaseType type, const char* sprite) {
        return AvatarBadgeInfo{id, tier, id, type, {"badges", sprite}};
    };
    AvatarBadgeInfos = {badge(1, 1, Regular, "flower"), badge(2, 1, Regular, "leaf"),   badge(3, 1, Premium, "star"),
                        badge(4, 2, Regular, "heart"),  badge(5, 2, Premium, "crown"),  badge(6, 3, Regular, "gem"),
                        badge(7, 3, VIP, "trophy"),     badge(8, 4, Special, "rainbow")};
    for (const AvatarBadgeInfo& info : AvatarBadgeInfos)
        Avatars.emplace(info.ID, info);
}

// False also while the bundle is still loading, so callers draw the ordinary picture and ask again
// later. The sprite is cleared first, so no earlier picture is left in it.
bool AvatarBadgeService::TryGetSpinnerReelSprite(int reelItemType, bool isBlurred, SpritePtr& sprite) const {
    sprite = nullptr;
    const auto me = _library->Get<MeUserData>();
    AvatarBadgeInfo info;
    if (!me || !GetAvatarBadgeInfoByID(me->AvatarBadgeId, info))
        return false;
    return _reelPictures->GetAvatarSlotItem({info.AssetId, reelItemType, isBlurred}, sprite);
}

// `info` is left as it was when the id is unknown.
bool AvatarBadgeService::GetAvatarBadgeInfoByID(int id, AvatarBadgeInfo& info) const {
    const auto found = _settings->Avatars.find(id);
    if (found == _settings->Avatars.end())
        return false;
    info = found->second;
    return true;
}

bool AvatarBadgeService::TryGetAvatarBadgePicture(int id, SpriteSheetAddress& picture) const {
    AvatarBadgeInfo info;
    if (!GetAvatarBadgeInfoByID(id, info))
        return false;
    picture = info.AvatarBadgePath;
    return true;
}

SpriteSheetAddress AvatarBadgeService::GetDefaultBadgePath() const {
    return _settings->DefaultBadge;
}

bool AvatarBadgeService::GetDefaultBadgeSprite(SpritePtr& sprite) const {
    const auto loaded = _sprites->GetOrLoadSync(_settings->DefaultBadge);
    sprite = loaded ? loaded->Sprite : nullptr;
    return sprite != nullptr;
}

bool AvatarBadgeService::IsTierLocked(int tier) const {
    if (tier == 1)
        return false;
    const auto stats = _library->Get<GameStats>();
    int last = 0;
    for (const AvatarBadgeInfo& info : _settings->AvatarBadgeInfos) {
        // Any one Premium badge of the tier below is enough. Owning badge 3 (tier 1) sets `last`
        // to 1 and opens tier 2; tier 3 needs badge 5. Without stats, each tier above 1 stays
        // locked.
        if (stats && info.PurchaseType == AvatarBadgePurchaseType::Premium &&
            std::ranges::count(stats->OwnedAvatars, info.ID) > 0)
            last = info.Tier;
        if (last == tier - 1)
            return false;
    }
    return true;
}

bool AvatarBadgeService::IsDisabled(int tier) const {
    if (tier > 3)
        return false;
    const auto vip = std::ranges::find_if(_settings->AvatarBadgeInfos, [tier](const AvatarBadgeInfo& info) {
        return info.Tier == tier && info.PurchaseType == AvatarBadgePurchaseType::VIP;
    });
    // In this catalogue only tier 3 qualifies, through badge 7. It is disabled until badge 3 opens
    // tier 2, and then stays locked until badge 5 is owned.
    return vip != _settings->AvatarBadgeInfos.end() && IsTierLocked(tier - 1);
}
