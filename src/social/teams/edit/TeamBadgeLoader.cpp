/*
 * Resolves a badge number by its place in a list fetched once from the visual settings, then loads
 * that entry's sprite synchronously. The public lookups fill the list themselves, so they work
 * before Initialize has run. The two overrides serve the base loader's own route, from a key to an
 * address and from a response to an icon.
 */
#include "social/teams/edit/TeamBadgeLoader.h"

#include "assets/game/AssetLoadingProfile.h"
#include "assets/game/SpriteSheetResourceLoader.h"
#include "assets/game/VillageIconManifest.h"
#include "data/Library.h"

REGISTER_SERVICE(TeamBadgeLoader);

TeamBadgeLoader::TeamBadgeLoader() {
    Instance = this;
    ResourceTimeout = TimeSpan::FromSeconds(5);
}

void TeamBadgeLoader::Initialize() {
    const auto profile = _library->Get<AssetLoadingProfile>();
    ForceWeb = profile && profile->ForceWeb;
    FillBadges();
    Initialized = true;
}

int TeamBadgeLoader::GetBadgeCount() {
    FillBadges();
    return static_cast<int>(_badges.size());
}

bool TeamBadgeLoader::GetSpriteFromID(int id, SpritePtr& sprite) {
    FillBadges();
    // With 12 badges, 0 to 11 pass, while -1 and 12 are refused.
    if (id < 0 || id >= static_cast<int>(_badges.size()))
        return false;
    const auto loaded = _spriteSheetResourceLoader->GetOrLoadSync(_badges[id].Icon);
    if (!loaded || !loaded->Sprite)
        return false;
    // Written on success alone; after false the caller's sprite is unchanged.
    sprite = loaded->Sprite;
    return true;
}

void TeamBadgeLoader::FillBadges() {
    // An empty result is not kept as final: the next call asks again.
    if (_badges.empty())
        _badges = _teamsVisual->GetOrderedBadges();
}

std::optional<ResourceBundleAddress> TeamBadgeLoader::GetAddress(const int& key) {
    if (!Initialized)
        Initialize();
    const auto row = _library->Get<VillageIconManifest, int>(key);
    return row ? AddressOf(row->Address, "village_icons", AssetKind::Sprite) : std::nullopt;
}

std::optional<TeamBadgeIcon> TeamBadgeLoader::FillFromResponse(const IAsyncResourceResponse& response, const int& key) {
    const BundleAsset* icon = OnlyAsset(response);
    return icon && icon->Type == AssetKind::Sprite && icon->Picture ? std::optional(TeamBadgeIcon{key, icon->Picture})
                                                                    : std::nullopt;
}
