/*
 * Finds assets and sprites in one open bundle, preferring the bundle's own sprites to those packed
 * in its first atlas.
 */
#include "assets/game/AssetBundleStringHash.h"

#include "core/extensions/GenericExtensions.h"

const BundleAsset* AssetBundleStringHash::GetAsset(AssetKind type, std::string_view name) const {
    return GenericExtensions::GetAsset(Value.get(), type, name);
}

SpritePtr AssetBundleStringHash::GetSprite() const {
    if (const BundleAsset* sprite = GetAsset(AssetKind::Sprite))
        return sprite->Picture;
    const BundleAsset* atlas = GetAsset(AssetKind::Atlas);
    // An atlas may have no members, and `front()` must not be called on an empty list.
    return atlas && !atlas->Members.empty() ? atlas->Members.front().Picture : nullptr;
}

SpritePtr AssetBundleStringHash::GetSprite(std::string_view name) const {
    const BundleAsset* sprite = nullptr;
    // Asks whether the bundle has any sprite at all, not the named one. A bundle with its own
    // sprites therefore gives null for an unknown name, without trying the atlas.
    if (GetAsset(AssetKind::Sprite))
        sprite = GetAsset(AssetKind::Sprite, name);
    else if (const BundleAsset* atlas = GetAsset(AssetKind::Atlas))
        sprite = atlas->FindMember(AssetKind::Sprite, name);
    return sprite ? sprite->Picture : nullptr;
}
