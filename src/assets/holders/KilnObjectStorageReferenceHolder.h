#pragma once

#include "assets/game/HashedAssetKey.h"
#include "commerce/offers/SpecialOfferData.h"
#include "engine/di/Inject.h"

#include <unordered_set>

class AnonymousResourceLoader;
class IconLoader;
class KilnObjectLoader;
class Library;
class SpecialOfferBgLoader;

/// Knows the keyed pictures that whole features need, and loads the icons at the start. Every key that it hands out has
/// been shown to its cache, so `AnonymousResourceLoader` can load it.
class KilnObjectStorageReferenceHolder {
public:
    void LoadAll();
    /// Loaded or failed.
    bool IsAllLoaded() const { return GetNotLoaded().empty(); }
    /// The descriptions of the icons that are still loading.
    std::vector<std::string> GetNotLoaded() const;

    using Offer = std::shared_ptr<SpecialOfferData>;
    std::vector<Offer> GetActivePopupOffers() const;
    /// The first of that place, active or not; null if there is none.
    Offer GetActiveOutOfItemOffer(SpecialOfferData::DisplayType type) const;
    /// The art of the offers' popups, and that of their cards in the shop.
    std::unordered_set<HashedAssetKey> GetSpecialOffers() const;
    std::unordered_set<HashedAssetKey> GetSpecialOffersShop() const;

    /// The main picture of every tournament in the table, then the title and main picture of every event.
    std::unordered_set<HashedAssetKey> GetUos() const;
    // TODO(buildingevent): `GetCurrentLocation`, `BuildEventActive`, and the collectors `GetBuildingEventAssets` and
    // `GetBuildingEventMapAssets`

private:
    std::vector<HashedAssetKey> GetIcons() const;
    HashedAssetKey KeyOf(const ObjectStorageAddress& address) const;

    Inject<AnonymousResourceLoader> _anonLoader;
    Inject<IconLoader> _iconLoader;
    Inject<KilnObjectLoader> _objectLoader;
    Inject<SpecialOfferBgLoader> _backgroundLoader;
    Inject<Library> _library;
};
