/*
 * Loads each badge's bundle of reel pictures once and keeps its sprites by address. A lookup first
 * tries the ready pictures, then starts the bundle's request; the result, whether at hand at once
 * or arriving through the listener, goes through the same processing step. A failed bundle is
 * stored as null sprites, which marks it as settled.
 */
#include "social/friends/badges/BadgeAvatarCache.h"

#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/di/Service.h"

#include <algorithm>

REGISTER_SERVICE(BadgeAvatarCache);

namespace {

constexpr std::string_view Prefix = "avatar_slots_";

/// The picture names of a bundle, with the symbol and blur each shows.
constexpr std::tuple<std::string_view, int, bool> Pictures[] = {
    {"Avatar{}Bomb", 0, false},       {"Avatar{}BombMotion", 0, true},  {"Avatar{}Bomb2", 6, false},
    {"Avatar{}Bomb2Motion", 6, true}, {"Avatar{}Raid3", 3, false},      {"Avatar{}Raid3Motion", 3, true},
    {"Avatar{}Raid4", 7, false},      {"Avatar{}Raid4Motion", 7, true},
};

} // namespace

std::string BadgeAvatarCache::BundleName(int assetId) {
    return Format("{}{}", Prefix, assetId);
}

// The reverse of `BundleName`: "avatar_slots_12" gives 12.
std::optional<int> BadgeAvatarCache::AssetIdOf(const std::string& bundleName) {
    if (!bundleName.starts_with(Prefix))
        return std::nullopt;
    const std::string_view digits = std::string_view(bundleName).substr(Prefix.size());
    // The empty check is needed because `all_of` is true for no characters. Signs and other
    // suffixes are refused as well.
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return ParseInt(digits);
}

bool BadgeAvatarCache::GetAvatarSlotItem(const AvatarReelItemAddress& address, SpritePtr& sprite) {
    sprite = nullptr;
    if (std::ranges::find(AllowedReelTypes, address.ReelItemType) == std::end(AllowedReelTypes) ||
        address.AvatarID == 0)
        return false;
    // A null entry here means that the bundle or this picture was not found, so the answer is
    // false without another request.
    if (const auto ready = _readyItemRepository.find(address); ready != _readyItemRepository.end()) {
        sprite = ready->second;
        return sprite != nullptr;
    }
    // The flag is set before the request, so later lookups do not repeat it while the bundle is on
    // its way.
    if (!std::exchange(_requested[address.AvatarID], true)) {
        const StringHash key(BundleName(address.AvatarID));
        if (const auto loaded = _assetCache->IsLoadedAndSuccess(key))
            ProcessAssetBundle(address.AvatarID, &*loaded);
        else if (!_assetCache->RequestAsync(key, QueuePriority::High, this))
            // No such bundle: the ordinary pictures stay, and it is not asked for again.
            ProcessAssetBundle(address.AvatarID, nullptr);
    }
    // Looked up again, since a bundle that was already loaded has just filled the entries.
    if (const auto ready = _readyItemRepository.find(address); ready != _readyItemRepository.end())
        sprite = ready->second;
    return sprite != nullptr;
}

void BadgeAvatarCache::OnRetrieved(const AssetBundleStringHash& bundle, const StringHash& key, CacheResult result) {
    // The key's text is all that tells which badge the answer is for; a null bundle records the
    // failure.
    if (const auto assetId = AssetIdOf(key.Value()))
        ProcessAssetBundle(*assetId, result.Success ? &bundle : nullptr);
}

// Writes every address of the table, null or not. For asset 5, symbol 0 unblurred takes
// "Avatar5Bomb".
void BadgeAvatarCache::ProcessAssetBundle(int assetId, const AssetBundleStringHash* bundle) {
    for (const auto& [name, type, blurred] : Pictures)
        _readyItemRepository[{assetId, type, blurred}] =
            bundle ? bundle->GetSprite(fmt::format(fmt::runtime(name), assetId)) : nullptr;
}
