#pragma once

#include "assets/game/SpriteSheetAddress.h"
#include "engine/base/Enum.h"
#include "engine/di/Inject.h"
#include "engine/render/Sprite.h"
#include "shell/players/IAvatarBadgePictures.h"

#include <unordered_map>
#include <vector>

class Library;
class BadgeAvatarCache;
class SpriteSheetResourceLoader;

NAMED_ENUM(AvatarBadgePurchaseType, None = 0, Regular, Premium, VIP, Special);

/// One badge that a player can wear on their frame.
struct AvatarBadgeInfo {
    int ID = 0;
    /// From 1; 4 is shown as the VIP tier.
    int Tier = 1;
    /// The number of its bundle of reel pictures.
    int AssetId = 0;
    AvatarBadgePurchaseType PurchaseType = AvatarBadgePurchaseType::None;
    SpriteSheetAddress AvatarBadgePath;

    bool operator==(const AvatarBadgeInfo&) const = default;
};

/// The player has chosen another badge.
struct AvatarChangedSignal {};

/// A badge as the trade shop offers it.
struct AvatarBadge {
    AvatarBadgePurchaseType Type = AvatarBadgePurchaseType::None;
    int ID = 0;
};

/// The catalogue of badges, in the shop's order and by rising tier.
struct AvatarBadgeSettings {
    AvatarBadgeSettings();

    std::vector<AvatarBadgeInfo> AvatarBadgeInfos;
    SpriteSheetAddress DefaultBadge{"badges", "badge_default"};
    /// The infos by `ID`, built from the list.
    std::unordered_map<int, AvatarBadgeInfo> Avatars;
};

/// Answers which badge a player wears, and the tier rules of the badge shop.
class AvatarBadgeService final : public IAvatarBadgePictures {
public:
    bool GetAvatarBadgeInfoByID(int id, AvatarBadgeInfo& info) const;
    bool TryGetAvatarBadgePicture(int id, SpriteSheetAddress& picture) const override;
    SpriteSheetAddress GetDefaultBadgePath() const;
    bool GetDefaultBadgeSprite(SpritePtr& sprite) const;
    /// A tier opens once the player owns a Premium badge of the tier below it; tier 1 is always open.
    bool IsTierLocked(int tier) const;
    /// A tier up to 3 that holds a VIP badge is disabled while the tier below it is locked.
    bool IsDisabled(int tier) const;
    /// The picture of a reel symbol (by its number) in the theme of the player's own badge, once its bundle is there.
    bool TryGetSpinnerReelSprite(int reelItemType, bool isBlurred, SpritePtr& sprite) const;

private:
    Inject<AvatarBadgeSettings> _settings;
    Inject<Library> _library;
    Inject<SpriteSheetResourceLoader> _sprites;
    Inject<BadgeAvatarCache> _reelPictures;
};
