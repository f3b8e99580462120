#pragma once

#include "assets/holders/ObjectStorageArt.h"
#include "engine/di/Inject.h"

#include <string>
#include <vector>

class AnonymousResourceLoader;
class Container;
class IBuildingEventArt;
class IconLoader;
class KilnObjectLoader;
class Library;

/// Knows the keyed pictures that whole features need, and loads the icons at the start. Every key that it hands out has
/// been shown to its cache, so `AnonymousResourceLoader` can load it. The features list their own art
/// (`ObjectStorageArt`).
class KilnObjectStorageReferenceHolder {
public:
    void LoadAll();
    /// Loaded or failed.
    bool IsAllLoaded() const { return GetNotLoaded().empty(); }
    /// The descriptions of the icons that are still loading.
    std::vector<std::string> GetNotLoaded() const;

    /// The art of the offers' popups, and that of their cards in the shop.
    ObjectStorageArt::Keys GetSpecialOffers() const { return Gather(ObjectStorageArt::Set::SpecialOffers); }
    ObjectStorageArt::Keys GetSpecialOffersShop() const { return Gather(ObjectStorageArt::Set::SpecialOffersShop); }

    /// The main picture of every tournament in the table, then the title and main picture of every event.
    ObjectStorageArt::Keys GetUos() const { return Gather(ObjectStorageArt::Set::Uos); }

    /// The first saved building-event location that is not completed; 0 when all are, or there are none.
    int GetCurrentLocation() const;
    /// The pictures of one building-event location: its buildings as built, the event's art and the backdrop, each
    /// shown to its cache, and appended to `buffer` if one is given. True.
    bool GetBuildingEventAssets(int village, int theme, std::vector<HashedAssetKey>* buffer) const;
    /// The map's picture of every saved building-event location, each shown to its cache. True.
    bool GetBuildingEventMapAssets(std::vector<HashedAssetKey>* buffer) const;

private:
    std::vector<HashedAssetKey> GetIcons() const;
    /// The map, and the location that the player is at.
    void GetBuildingEventAssets(ObjectStorageArt::Keys& set) const;
    bool BuildEventActive() const;
    HashedAssetKey Register(const ObjectStorageAddress& address) const;
    ObjectStorageArt::Keys Gather(ObjectStorageArt::Set set) const;

    Inject<AnonymousResourceLoader> _anonLoader;
    Inject<Container> _container;
    InjectOptional<IBuildingEventArt> _buildingEvent;
    Inject<IconLoader> _iconLoader;
    Inject<KilnObjectLoader> _objectLoader;
    Inject<Library> _library;
};
