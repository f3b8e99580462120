/*
 * Turns a theme's object storage into two sets of pictures, one for the tournament windows and one
 * for the side badge. Both loaders take the same path: GetAddress finds the storage row of the
 * theme and makes an address from it, and FillFromResponse checks what came back and hands it to
 * Pick. Pick matches the storage's members by name and leaves a field empty when no member fits.
 * It is static and touches no loader state, so it works on any storage it is given.
 */
#include "competition/tournament/window/TournamentPictures.h"

#include "assets/game/AssetManifests.h"
#include "assets/game/ObjectStorageAddress.h"
#include "data/Library.h"

REGISTER_SERVICE(TournamentAssetLoader);
REGISTER_SERVICE(TournamentBadgeLoader);

namespace {

// Pairs a member name with the field it fills, as a pointer to member, so one function can serve
// both asset structs.
template <class TAssets>
using SpriteFields = std::initializer_list<std::pair<std::string_view, SpritePtr TAssets::*>>;

template <class TAssets>
void PickSprites(const BundleAsset& member, TAssets& assets, SpriteFields<TAssets> fields) {
    // A name outside the table is skipped. A match of the wrong kind writes null, so a sprite
    // "board" followed by a material "board" leaves the field empty.
    for (const auto& [name, field] : fields)
        if (member.Name == name)
            assets.*field = member.Type == AssetKind::Sprite ? member.Picture : nullptr;
}

/// Both caches read the theme's one storage, each for its own pictures.
std::shared_ptr<const ObjectStorageManifest> ThemeRow(const Library& library, TournamentThemeType theme) {
    // The row may be null; both GetAddress methods test for that.
    return library.Get<ObjectStorageManifest, ObjectStorageAddress>(ObjectStorageAddress::TournamentMain(theme));
}

} // namespace

TournamentAssetLoader::TournamentAssetLoader() {
    // Default is static, so constructing another loader of this class would replace the one stored
    // here.
    Default = this;
    ResourceTimeout = TimeSpan::FromSeconds(10);
}

TournamentAssets TournamentAssetLoader::Pick(TournamentThemeType type, const BundleAsset& storage) {
    using A = TournamentAssets;
    // The type is set before any member is read, so even an empty storage gives a result that
    // names its theme.
    TournamentAssets assets{.Type = type};
    for (const BundleAsset& member : storage.Members) {
        PickSprites<A>(member, assets,
                       {{"bg_bot", &A::BackgroundBot},
                        {"bg_top", &A::BackgroundTop},
                        {"bg_base", &A::BaseBackground},
                        {"icon_pts", &A::PointsIcon},
                        {"icon_key", &A::KeyIcon},
                        {"board", &A::Board},
                        {"header", &A::Header},
                        {"logo_main", &A::MainLogo},
                        {"ribbon", &A::Ribbon},
                        {"bar", &A::Bar},
                        {"progress_bar", &A::ProgressBar},
                        {"info_header", &A::InfoHeader},
                        {"entry_round", &A::EntryRound},
                        {"entry_bg", &A::EntryBackground},
                        {"bonus_event_icon", &A::BonusEventIcon},
                        {"bonus_bar_header", &A::BonusBarHeader},
                        {"bonus_bar_bg", &A::BonusBarBg}});
        // The material is copied into its own shared object, since `member` is only a reference
        // into the storage. Any other kind gives null here, which clears the field if the name
        // matches below.
        const auto material = member.Type == AssetKind::Material ? std::make_shared<BundleAsset>(member) : nullptr;
        if (member.Name == "particle_key_mat")
            assets.ParticleKey = material;
        if (member.Name == "particle_points_mat")
            assets.ParticlePoints = material;
    }
    return assets;
}

std::optional<ResourceBundleAddress> TournamentAssetLoader::GetAddress(const TournamentThemeType& key) {
    // Without a row for the theme there is no address, and the result is empty.
    const auto row = ThemeRow(*_library, key);
    return row ? AddressOf(row->Address, "uos", AssetKind::ObjectStorage) : std::nullopt;
}

std::optional<TournamentAssets> TournamentAssetLoader::FillFromResponse(const IAsyncResourceResponse& response,
                                                                        const TournamentThemeType& key) {
    const BundleAsset* storage = OnlyAsset(response);
    // The kind is checked before Pick reads the members; a missing or different asset gives no
    // pictures at all instead of an empty set.
    if (!storage || storage->Type != AssetKind::ObjectStorage)
        return std::nullopt;
    return Pick(key, *storage);
}

TournamentBadgeLoader::TournamentBadgeLoader() {
    Default = this;
    ResourceTimeout = TimeSpan::FromSeconds(10);
}

TournamentBadgeAssets TournamentBadgeLoader::Pick(TournamentThemeType type, const BundleAsset& storage) {
    using A = TournamentBadgeAssets;
    // The names differ from the main table even for a field of the same name: BonusEventIcon is
    // "icon_bonus" here and "bonus_event_icon" there.
    TournamentBadgeAssets assets{.Type = type};
    for (const BundleAsset& member : storage.Members)
        PickSprites<A>(member, assets,
                       {{"icon_locked", &A::LockedIcon},
                        {"bg", &A::Background},
                        {"icon_normal", &A::BadgeIcon},
                        {"icon_place", &A::PlaceIcon},
                        {"icon_bonus", &A::BonusEventIcon}});
    return assets;
}

std::optional<ResourceBundleAddress> TournamentBadgeLoader::GetAddress(const TournamentThemeType& key) {
    // Row and arguments are the same as in the main loader, so one theme leads both to the same
    // address.
    const auto row = ThemeRow(*_library, key);
    return row ? AddressOf(row->Address, "uos", AssetKind::ObjectStorage) : std::nullopt;
}

std::optional<TournamentBadgeAssets> TournamentBadgeLoader::FillFromResponse(const IAsyncResourceResponse& response,
                                                                             const TournamentThemeType& key) {
    const BundleAsset* storage = OnlyAsset(response);
    if (!storage || storage->Type != AssetKind::ObjectStorage)
        return std::nullopt;
    return Pick(key, *storage);
}
