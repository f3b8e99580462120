#pragma once

#include "assets/game/HashedAssetKey.h"
#include "engine/di/Inject.h"

class AnonymousResourceLoader;
class IconLoader;
class Library;

/// Knows the keyed pictures that whole features need, and loads the icons at the start. Every key that it hands out has
/// been shown to its cache, so `AnonymousResourceLoader` can load it.
class KilnObjectStorageReferenceHolder {
public:
    void LoadAll();
    /// Loaded or failed.
    bool IsAllLoaded() const { return GetNotLoaded().empty(); }
    /// The descriptions of the icons that are still loading.
    std::vector<std::string> GetNotLoaded() const;

    // TODO(shop): `GetActivePopupOffers`, `GetActiveOutOfItemOffer`, and the collectors of the offers' art,
    // `GetSpecialOffers` and `GetSpecialOffersShop`
    // TODO(competition): `GetUos`, the collector of the tournaments' and events' art
    // TODO(buildingevent): `GetCurrentLocation`, `BuildEventActive`, and the collectors `GetBuildingEventAssets` and
    // `GetBuildingEventMapAssets`

private:
    std::vector<HashedAssetKey> GetIcons() const;

    Inject<AnonymousResourceLoader> _anonLoader;
    Inject<IconLoader> _iconLoader;
    Inject<Library> _library;
};
